/*
 * Marks the cells to be flipped, plays a picture over the chosen cell, then flips the discs.
 * Control runs as a timed chain: run, effectStep a third of a second later, turnOverStep 0.3 s
 * after that. The chain ends in finishingStep, reached both when the last started flip ends and
 * from a one second timer. trigger_ is set in run and must keep its value until then, because
 * finishingStep takes the aura off that same cell.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ClippingNode.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/orm/MUnitBattleEffect.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBoard.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::parts::skill::player {

namespace {
constexpr uint32_t kAreaScope = 51;
constexpr int kAroundFolder = 17;
constexpr float kEffectDelay = 1.0f / 3.0f;
constexpr float kTurnOverDelay = 0.3f;
} // namespace

std::string SkillAnimationAround::fileOf(uint32_t scopeValue) {
    switch (scopeValue) {
    case 1: return "plus.ccbi";
    case 2: return "x.ccbi";
    case 3: return "around8.ccbi";
    default: return "";
    }
}

void SkillAnimationAround::run() {
    EffectStage* effects = stage();
    for (const Point& cell : turnOverCells()) effects->setCellEmphasis(cell, true);
    const auto* result = effects->skillResult();
    trigger_ = result ? result->triggerPoint : Point();
    effects->setCellAura(trigger_, true);
    after(kEffectDelay, engine::Callback<void()>::weak(this, &SkillAnimationAround::effectStep));
}

void SkillAnimationAround::effectStep() {
    EffectStage* effects = stage();
    buildBoardClip();
    const lib::orm::MUnitBattleEffect* area = nullptr;
    if (const unit::MasterSkill* skill = effects->practiceTopUnitSkill()) {
        // The first effect that is both a turn-over and of the area scope wins. With no skill or
        // no match, area stays null, the value becomes 0 and fileOf gives an empty name.
        const auto list = skill->GetBattleUnitEffectList();
        const auto found = std::find_if(list.begin(), list.end(), [](const lib::orm::MUnitBattleEffect* effect) {
            return effect && effect->getEffectType() == kTurnOverEffect && effect->getTargetScopeType() == kAreaScope;
        });
        if (found != list.end()) area = *found;
    }
    const uint32_t value = area ? area->getTargetScopeValue() : 0;
    const std::string file = fileOf(value);
    if (file.empty()) {
        // No picture for this area: the discs still turn and the skill still ends.
        engine::log::debug("[SkillAnimationAround] Invalid target_scope_value: {}", value);
    } else {
        const auto* practice = effects->practicePlayer();
        // The picture goes to the practicing player's selected point; the result's trigger point
        // stands in when there is no such player.
        const Point chosen = practice ? practice->GetSelectPoint() : trigger_;
        if (engine::Node* effect = playOnce(effectDirectory("skill", kAroundFolder), file, nullptr)) {
            effect->setPosition(effects->cellPosition(chosen));
            effect->setScale(effects->boardScale());
            boardClip()->addChild(effect);
        }
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/skill_range");
    after(kTurnOverDelay, engine::Callback<void()>::weak(this, &SkillAnimationAround::turnOverStep));
    // With no cells to flip no turn-over ever reports, so this timer is what ends the skill then.
    // When both paths arrive, finishing_ keeps the finish from being scheduled twice.
    after(kFinishDelay, [this] { finishingStep(trigger_); });
}

void SkillAnimationAround::turnOverStep() {
    EffectStage* effects = stage();
    std::vector<Point> cells = turnOverCells();
    std::vector<Point> raised = cells;
    // Cells are raised row by row, so (5,2) comes before (1,3). The flips below keep the result's
    // order instead, which makes the first entry the one that carries the slow motion.
    std::sort(raised.begin(), raised.end(),
              [](const Point& a, const Point& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const Point& cell : raised) effects->changeCellOrder(cell, SkillZEffect);
    for (const Point& cell : cells) startTurnOver(cell, 0);
}

void SkillAnimationAround::onAllTurnOversEnded() { finishingStep(trigger_); }

} // namespace reversi::scene::battle::parts::skill::player
