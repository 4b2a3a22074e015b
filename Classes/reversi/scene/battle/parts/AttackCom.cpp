// The computer's attack: one sphere from the attacking enemy to the player's hit-point gauge.
#include "engine/actions/Actions.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Attack.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::parts {

namespace {
constexpr float COM_SPHERE_DELAY = 1.0f / 60;
}

// Needs a running normal mode with a finished flip result. Without one nothing is played and
// neither the start nor the finish is notified.
void Attack::runAttackAnimationCom() {
    using reversi::battle::mode::Normal;
    Normal* mode = stage_.manage ? stage_.manage->GetRunningNormalMode() : nullptr;
    auto* compute =
        mode ? dynamic_cast<reversi::battle::compute::battle::CellFlipFinish*>(mode->GetCompute(Normal::CellFlipFinish))
             : nullptr;
    if (compute && compute->GetResult()) runAttackAnimationCom(*compute->GetResult());
}

// Stores the element, the damage and the enemy's view in fields, because the sphere starts later
// from a timer and the result isn't passed on to it.
void Attack::runAttackAnimationCom(const ResultBattleFinish& result) {
    notifyNormalAttackStartCom();
    // The first combo's unit is the attacker; the result's own unit steps in when the list is
    // empty or that entry has none.
    Unit* attacker = result.comboList.empty() ? result.unit : result.comboList.front().unit;
    if (!attacker) attacker = result.unit;
    comElement_ = attacker ? attacker->GetElement() : 0;
    comTotalDamage_ = result.totalDamage;
    // Cleared first, so an attacker without an owner doesn't start from the enemy of the previous
    // attack.
    enemyView_ = nullptr;
    if (attacker && attacker->GetOwner())
        enemyView_ = findEnemy(static_cast<int32_t>(attacker->GetOwner()->GetNumberOfGroup()));
    // A bare node on the scene carries the delay and removes itself after the launch.
    auto* timer = engine::Node::create();
    getScene()->addChild(timer);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(COM_SPHERE_DELAY),
                                              engine::CallFunc::create(this, &Attack::launchComSphere),
                                              engine::RemoveSelf::create()));
}

void Attack::launchComSphere() {
    // Without an enemy view the sphere starts at the origin, so it still lands and the attack
    // still finishes.
    const engine::Vec2 from = enemyView_ ? enemyView_->getHomePosition() : engine::Vec2();
    const engine::Vec2 to = lib::extension::util::getCenterPositionForKeyByLayout("gauge_bar_man", stage_.layout);
    // No data goes with the sphere; onComLanded reads the damage from the field.
    attachAttackedEffect(comElement_, from, to, Z_ATTACKED_SPHERE, Landed(this, &Attack::onComLanded), nullptr);
}

// With a single sphere, this one landing ends the attack. The damage is put on the player before
// the finish is notified, so listeners find it already attached.
void Attack::onComLanded(engine::Node* sphere, void* data) {
    (void)sphere;
    (void)data;
    if (stage_.damage) stage_.damage->attachDamageToMan(static_cast<int>(comTotalDamage_));
    notifyNormalAttackFinishCom();
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/damage_01");
}

} // namespace reversi::scene::battle::parts
