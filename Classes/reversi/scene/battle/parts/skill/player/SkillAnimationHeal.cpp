/*
 * Plays the healing skill in one pass: run() hangs an effect on the dock items through clips_,
 * adds the scene effect, shows the recovered amount and plays the sound. The end arrives later
 * through the callback handed to the clips, which removes them all and finishes the skill. If no
 * clip was made, the skill finishes at once, with no number or sound.
 */
#include "reversi/scene/battle/parts/skill/player/SkillAnimationHeal.h"

#include "engine/render/ClippingNode.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill::player {

namespace {
constexpr int kHealFolder = 15;

// Only ResultDamage entries count: two of them with 120 and 80 beside another action with 50 give
// 200. A null result gives 0.
int64_t recoveryOf(const reversi::battle::compute::skill::ResultBattle* result) {
    int64_t sum = 0;
    if (!result) return sum;
    for (const auto& entry : result->GetActions())
        if (dynamic_cast<const reversi::battle::compute::skill::action::ResultDamage*>(entry.get()))
            sum += entry->recovery;
    return sum;
}
} // namespace

void SkillAnimationHeal::run() {
    EffectStage* effects = stage();
    const std::string directory = effectDirectory("skill", kHealFolder);
    const engine::Callback<void()> done(this, &SkillAnimationHeal::onFirstEffectEnd);
    for (engine::Node* item : effects->dockItems()) {
        engine::ClippingNode* clip = clips_.add(item, directory, "2.ccbi", done);
        if (!clip) continue;
        const engine::Size size = item->getContentSize();
        // The clip becomes a child of the item, so its centre is in the item's own space: a 100 x
        // 80 item gives (50, 40).
        clip->setPosition({size.width / 2, size.height / 2});
        item->addChild(clip);
    }
    if (clips_.empty()) {
        finish();
        return;
    }
    // Played without an end callback, so its length does not decide when the skill ends.
    if (engine::Node* glow = playOnce(directory, "1.ccbi", nullptr)) effects->layer()->addChild(glow, SkillZEffect);
    effects->attachRecoveryToMan(recoveryOf(effects->skillResult()));
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/cure");
}

void SkillAnimationHeal::onFirstEffectEnd() {
    clips_.removeAll();
    finish();
}

} // namespace reversi::scene::battle::parts::skill::player
