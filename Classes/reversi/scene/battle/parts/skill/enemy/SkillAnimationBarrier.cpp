/*
 * Shows an effect on each cell that the skill result marks with a barrier, then has the stage put
 * the lasting barrier pictures there. The run collects the cells first and starts one effect per
 * cell; a countdown shared by their end callbacks finds the last one, which deploys the barriers
 * and reports the end.
 */
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBarrier.h"

#include "engine/scene/Node.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill::enemy {

namespace {
constexpr int kBarrierFolder = 21;
}

void SkillAnimationBarrier::run() {
    EffectStage* effects = stage();
    if (const auto* result = effects->skillResult())
        for (const auto& entry : result->GetActions()) {
            const auto* cell =
                dynamic_cast<const reversi::battle::compute::skill::action::cell::ResultCellAction*>(entry.get());
            if (cell && cell->effectType == kBarrierEffect) cells_.push_back(cell->point);
        }
    // Without a cell no effect would ever call back, so the end is reported here.
    if (cells_.empty()) {
        finish();
        return;
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/cansel_back");
    const std::string directory = effectDirectory("skill_enemy", kBarrierFolder);
    // Set to the full number before the first effect starts, as each end takes one off.
    running_ = static_cast<int>(cells_.size());
    for (const Point& cell : cells_) {
        engine::Node* effect =
            playOnce(directory, "1.ccbi", engine::Callback<void()>::weak(this, &SkillAnimationBarrier::onEffectEnd));
        // No node to place, but playOnce still calls the end on the next frame, so the countdown
        // stays right.
        if (!effect) continue;
        effect->setPosition(effects->cellScreenPoint(cell, true));
        effects->layer()->addChild(effect, SkillZEffect);
    }
}

void SkillAnimationBarrier::onEffectEnd() {
    // With three cells the first two ends leave 2 and 1 and return; the third goes on.
    if (--running_ > 0) return;
    EffectStage* effects = stage();
    for (const Point& cell : cells_) effects->deployPutSkillEffect(cell, kBarrierEffect);
    finish();
}

} // namespace reversi::scene::battle::parts::skill::enemy
