/*
 * Plays a buff effect inside the silhouette of each enemy the skill reached. The subclasses only
 * choose the file; the run clips it to the targets, and the end of the first effect takes all
 * clips down and ends the skill.
 */
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationEnhance.h"

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"
#include "reversi/scene/battle/parts/skill/SkillTargets.h"

namespace reversi::scene::battle::parts::skill::enemy {

namespace {
constexpr int kEnemySkillFolder = 1;
}

std::vector<int> SkillAnimationEnhanceUpBase::getTargetEnemiesNumberOfGroup() const {
    return aliveEnemyNumbers(ownersOf(stage()->skillResult()), true);
}

std::string SkillAnimationEnhanceUpBase::getCCBIRootPath() const {
    return effectDirectory("skill_enemy", kEnemySkillFolder);
}

void SkillAnimationEnhanceUpBase::run() {
    EffectStage* effects = stage();
    const engine::Callback<void()> done(this, &SkillAnimationEnhanceUpBase::onFirstEffectEnd);
    for (int number : getTargetEnemiesNumberOfGroup()) {
        engine::Sprite* enemy = effects->enemySprite(number);
        // A number without a sprite, or a sprite without a picture, yields no clip and is passed
        // over.
        if (engine::ClippingNode* clip = clips_.add(enemy, getCCBIRootPath(), getCCBIFileName(), done))
            placeOver(enemy, clip, effects->layer());
    }
    // No clip means that no effect will call back, so the skill has to end here.
    if (clips_.empty()) {
        finish();
        return;
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/skill_up");
}

void SkillAnimationEnhanceUpBase::onFirstEffectEnd() {
    // Takes down clips whose effects may still be playing; those carry no callback, so this runs
    // for the first one only.
    clips_.removeAll();
    finish();
}

} // namespace reversi::scene::battle::parts::skill::enemy
