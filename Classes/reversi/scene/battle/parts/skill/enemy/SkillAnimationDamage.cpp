/*
 * Flies an element's sphere from the invoking enemy to the player's gauge and shows the damage
 * there when it lands. The run starts the flight and returns; the arrival callback in the action
 * sequence shows the number and ends the skill.
 */
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationDamage.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill::enemy {

void SkillAnimationDamageBase::run() {
    EffectStage* effects = stage();
    const auto* result = effects->skillResult();
    // Without an entry there is no number to show: the skill simply ends.
    if (!result || result->GetActions().empty()) {
        finish();
        return;
    }
    engine::Node* sphere = createSphereNode(getElement(), true);
    engine::Sprite* enemy = invokingEnemy();
    const engine::Vec2 target = effects->centreForKey("gauge_bar_man");
    // Without an enemy picture the sphere starts on the gauge itself: it only grows there, but the
    // arrival still comes after the same 1/6 s.
    sphere->setPosition(enemy ? centreOn(enemy, effects->layer()) : target);
    effects->layer()->addChild(sphere, SkillZEnemyShot);
    // The order counts: move and growth run together, then the arrival is reported, then the
    // sphere leaves. The callback is weak, so the flight does not keep this animation alive.
    sphere->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(kFlightTime, target),
                              engine::ScaleTo::create(kFlightTime, kArrivalScale)),
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &SkillAnimationDamageBase::onArrive)),
        engine::RemoveSelf::create()));
}

void SkillAnimationDamageBase::onArrive() {
    EffectStage* effects = stage();
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/damage_02");
    const auto* result = effects->skillResult();
    // The result is read afresh on landing; if it holds no entry by then, the number is left out
    // and the skill still ends.
    if (result && !result->GetActions().empty()) effects->attachDamageToMan(result->GetActions().front()->value);
    finish();
}

} // namespace reversi::scene::battle::parts::skill::enemy
