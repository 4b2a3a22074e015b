// The enemy's hit points, hit reactions, attack flash and defeat.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr float GAUGE_DELAY = 0.2f;
// Together with GAUGE_DELAY, a gauge change takes 0.8 s, which is also when HitPointShown is
// posted.
constexpr float GAUGE_SECONDS = 0.6f;
constexpr float GAUGE_RATE = 3;
constexpr float SHAKE_STEP = 1.0f / 60;
constexpr float TINT_BACK_SECONDS = 1.0f / 3;
constexpr int DEFEAT_TAG_PICTURE = 1;
// The offsets add up to zero on both axes, so the picture ends where it began. Any edit must keep
// that sum, or each hit would shift the enemy a little. Seven steps with their pauses last 14/60
// s.
const engine::Vec2 SHAKE[] = {{-10, 20}, {20, -30}, {-10, 10}, {10, 10}, {-10, -10}, {-5, -5}, {5, 5}};

} // namespace

void Enemy::obtainHitPoint() {
    if (enemyObject) obtainHitPoint(enemyObject->GetHp(false), false);
}

// The value is stored even when updateHPGauge returns early for a defeated enemy or an unchanged
// number.
void Enemy::obtainHitPoint(int32_t hp, bool notify) {
    hitPoint = hp;
    updateHPGauge(hp, notify);
}

void Enemy::obtainDamage(int32_t amount) {
    // A negative shownHitPoint means that nothing has been shown yet, so counting starts from the
    // battle object's value.
    const int64_t shown = shownHitPoint < 0 ? (enemyObject ? enemyObject->GetHp(false) : 0) : shownHitPoint;
    // Hits shown one by one never take the gauge below what the battle left: an enemy revived by its guts
    // keeps the hit point it came back with.
    const int64_t floor = enemyObject ? std::max(0, enemyObject->GetHp(false)) : 0;
    // Example with the battle object at 1: from 500 shown, a hit of 300 gives 200, and another 300
    // gives -100, which is raised to 1. The subtraction is done in 64 bits and narrowed only after
    // the floor is applied.
    obtainHitPoint(static_cast<int32_t>(std::max(shown - amount, floor)), false);
}

// On a loss the main bar jumps to the new value and the fade bar shrinks after it; on a gain both
// grow together.
void Enemy::updateHPGauge(int32_t hp, bool notify) {
    using namespace engine;
    // Returning here also skips the HitPointShown post, even when notify is set.
    if (isDead_ || hp == shownHitPoint) return;
    // Recorded before the sprites are checked, so the shown value stays current for a view without
    // gauge bars.
    shownHitPoint = hp;
    const int32_t max = enemyObject ? enemyObject->GetMaxHp(false) : 0;
    // The ratio is used directly as the horizontal scale: 300 of 1200 gives 0.25. A maximum of
    // zero, or no battle object, gives an empty bar instead of a division by zero.
    const float ratio = max > 0 ? static_cast<float>(hp) / static_cast<float>(max) : 0.0f;
    if (!gaugeBar || !gaugeFadeBar) return;
    const float fadeY = gaugeFadeBar->getScaleY();
    if (gaugeBar->getScaleX() < ratio) {
        gaugeBar->stopAllActions();
        gaugeBar->runAction(Sequence::create(
            DelayTime::create(GAUGE_DELAY), EaseOut::create(ScaleTo::create(GAUGE_SECONDS, ratio, fadeY), GAUGE_RATE)));
    } else {
        gaugeBar->stopAllActions();
        gaugeBar->setScaleX(ratio);
    }
    // This also cancels a HitPointShown still waiting in the previous run, so of several quick
    // changes only the last can report.
    gaugeFadeBar->stopAllActions();
    engine::WeakPtr<Enemy> self(this);
    gaugeFadeBar->runAction(Sequence::create(DelayTime::create(GAUGE_DELAY),
                                             EaseOut::create(ScaleTo::create(GAUGE_SECONDS, ratio, fadeY), GAUGE_RATE),
                                             notify ? CallFunc::create([self, hp] {
                                                 if (Enemy* alive = self.get())
                                                     alive->post(E_NotificationId::HitPointShown, 0, hp);
                                             })
                                                    : nullptr));
}

// Runs atStart first, then the shake and the red tint side by side. The tint takes 1/3 s to return
// to white and so outlasts the shake.
engine::Action* Enemy::createEnemyDamageAction(engine::Callback<void()> atStart) {
    using namespace engine;
    std::vector<FiniteTimeAction*> shake;
    for (const Vec2& step : SHAKE) {
        shake.push_back(MoveBy::create(SHAKE_STEP, step));
        shake.push_back(DelayTime::create(SHAKE_STEP));
    }
    auto* tint = Sequence::create(TintTo::create(0, 255, 0, 0), TintTo::create(TINT_BACK_SECONDS, 255, 255, 255));
    return Sequence::create(atStart ? CallFunc::create(std::move(atStart)) : nullptr,
                            Spawn::create(tint, Sequence::createWithActions(shake)));
}

// Uses up one of the hits counted in toDamageNum. With three set on the last enemy of the group,
// the calls post Damaged, Damaged and LastDamaged; on another enemy the third only shakes the
// picture and posts nothing.
void Enemy::runDamagedAction() {
    const int pending = toDamageNum;
    toDamageNum = pending - 1;
    if (pending == 0) return;
    const bool last = pending == 1;
    if (last && !isLastAttackedOfGroup_) {
        if (enemySprite) enemySprite->runAction(createEnemyDamageAction(nullptr));
        return;
    }
    const E_NotificationId kind = last ? E_NotificationId::LastDamaged : E_NotificationId::Damaged;
    engine::WeakPtr<Enemy> self(this);
    auto atStart = [self, kind] {
        // The post waits on its own scene node, not in the sprite's action, because the delay of 1
        // s is longer than the hit reaction.
        if (Enemy* alive = self.get()) alive->postLater(HIT_POST_SECONDS, kind);
    };
    if (enemySprite)
        enemySprite->runAction(createEnemyDamageAction(atStart));
    else
        atStart();
}

// Unlike runDamagedAction, this posts as soon as the reaction starts, passes the damage value
// along and leaves toDamageNum alone.
void Enemy::damaged(int32_t value) {
    engine::WeakPtr<Enemy> self(this);
    auto atStart = [self, value] {
        if (Enemy* alive = self.get()) alive->post(E_NotificationId::Damaged, value);
    };
    if (enemySprite)
        enemySprite->runAction(createEnemyDamageAction(atStart));
    else
        atStart();
}

// The callback is timed by a scene node, so it comes after 1 s whether or not there is a picture
// to shake. With no scene it is not called.
void Enemy::runDamagedActionBySkill(engine::Callback<void()> callback) {
    if (enemySprite) enemySprite->runAction(createEnemyDamageAction(nullptr));
    if (!parentScene) return;
    auto* timer = engine::Node::create();
    parentScene->addChild(timer);
    timers_.emplace_back(timer);
    timer->runAction(engine::Sequence::create(engine::DelayTime::create(HIT_POST_SECONDS),
                                              engine::CallFunc::create(std::move(callback)),
                                              engine::RemoveSelf::create()));
}

// Four black flashes of 4/60 s, with 2/60 s between them, take 22/60 s. No pause follows the last
// one, so the call runs as soon as the picture is white again.
engine::Action* Enemy::createEnemyAttackAdvanceAction(engine::FiniteTimeAction* call) {
    using namespace engine;
    std::vector<FiniteTimeAction*> flashes;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) flashes.push_back(DelayTime::create(1.0f / 30));
        flashes.push_back(TintTo::create(1.0f / 60, 0, 0, 0));
        flashes.push_back(DelayTime::create(1.0f / 30));
        flashes.push_back(TintTo::create(1.0f / 60, 255, 255, 255));
    }
    if (call) flashes.push_back(call);
    return Sequence::createWithActions(flashes);
}

void Enemy::runEnemyAttackAdvanceAnimation(engine::Action* call) {
    // An action that is not finite cannot end a sequence; the cast turns it into null and only the
    // flashes play.
    auto* finite = dynamic_cast<engine::FiniteTimeAction*>(call);
    if (enemySprite)
        enemySprite->runAction(createEnemyAttackAdvanceAction(finite));
    else if (finite && parentScene)
        parentScene->runAction(finite);
}

bool Enemy::attachDeadAnimation() { return attachEnemyDead(Completion(this, &Enemy::onDefeatPlayed), nullptr); }

// Dead marks the end of the defeat, while attachEnemyDead posts Defeated at its start.
void Enemy::onDefeatPlayed(engine::Node* node, void* data) {
    (void)node;
    (void)data;
    post(E_NotificationId::Dead);
}

bool Enemy::attachEnemyDead(Completion completion, void* data) {
    if (isDead_ && !enemySprite) return false;
    // Set even when there is no picture and the result is false. From here on updateHPGauge
    // ignores new values.
    isDead_ = true;
    if (!enemySprite) return false;
    engine::Node* defeat = lib::extension::util::readCCBIOnceND("battle/production/enemy_defeated/Published-iOS/",
                                                                "1.ccbi", completion, data);
    if (defeat && parentScene) {
        // Position and current frame are copied from the living picture, so this must come before
        // removeEnemy.
        defeat->setPosition(enemySprite->getPosition());
        if (auto* picture = dynamic_cast<engine::Sprite*>(defeat->getChildByTag(DEFEAT_TAG_PICTURE)))
            picture->setSpriteFrame(enemySprite->getSpriteFrame());
        parentScene->addChild(defeat, baseDepth + 5);
    }
    post(E_NotificationId::Defeated);
    removeEnemy();
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/enemy_defeated");
    // Nothing to play: the defeat ends on the next frame, so that every caller has seen it start first.
    if (!defeat && parentScene) {
        auto* timer = engine::Node::create();
        parentScene->addChild(timer);
        // The completion receives a null node on this path, so it must not rely on one;
        // onDefeatPlayed ignores both arguments.
        timer->runAction(engine::Sequence::create(
            engine::DelayTime::create(0), engine::CallFunc::create([completion, data] { completion(nullptr, data); }),
            engine::RemoveSelf::create()));
    }
    return true;
}

} // namespace reversi::scene::battle::parts
