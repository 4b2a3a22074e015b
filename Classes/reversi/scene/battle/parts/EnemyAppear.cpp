// The enemy's entrance: its waiting frames, picture and shadow fading in, and the parts shown at its end.
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "reversi/scene/battle/parts/enemy/ConditionIconCom.h"

namespace reversi::scene::battle::parts {

namespace {

constexpr int MAX_CACHED_FRAMES = 10;
// The fade passes half opacity after 1/3 s and needs SETTLE_SECONDS more to become full, so an
// entrance lasts about 0.48 s, while the stretch back to normal size is already over at 1/3 s.
constexpr float APPEAR_SECONDS = 1.0f / 3;
constexpr float SETTLE_SECONDS = 0.15f;
constexpr uint8_t HALF_OPAQUE = 127;
constexpr float APPEAR_RATE = 2;
constexpr float GHOST_SCALE_X = 0.8f;
constexpr float GHOST_SCALE_Y = 1.2f;
constexpr float RING_START = 30;
constexpr float RING_END = 120;
// One ring cycle is turn plus rest, about 0.72 s. The glows wait for the turn and fade during the
// rest, so both constants must stay shared for ring and glows to keep in step.
constexpr float RING_TURN_SECONDS = 0.38333333f;
constexpr float RING_REST_SECONDS = 1.0f / 3;

// The index is padded to two digits: master id 57 with index 3 gives "unit/57_03.png".
std::string waitingFrame(const std::string& masterId, int index) {
    return fmt::format("unit/{}_{:02}.png", masterId, index);
}

// A missing frame yields a blank sprite instead of null, which lets appearEnemy use the picture
// and shadow without testing them.
engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// Builds a new action on each call, because the ghost, the picture and the shadow each need their
// own instance to run.
engine::ActionInterval* fadeIn() {
    return engine::Sequence::create(engine::FadeTo::create(APPEAR_SECONDS, HALF_OPAQUE),
                                    engine::FadeTo::create(SETTLE_SECONDS, 255));
}

} // namespace

// Stops at the first gap: with _01, _02 and _04 in the cache the result is 2. Zero means that no
// waiting picture was found.
int Enemy::countWaitingFrames(const std::string& masterId) {
    auto& cache = engine::SpriteFrameCache::getInstance();
    int count = 0;
    while (cache.findSpriteFrame(waitingFrame(masterId, count + 1))) ++count;
    return count;
}

void Enemy::appearScheduleEnemy(float dt) {
    (void)dt;
    appearEnemy(getFrontMasterId(), getEnemySize());
}

// Order matters here: old frames leave the cache before the sheet is loaded, the count needs the
// loaded sheet, and the position must be set before the entrance starts, since the ghost copies
// it.
void Enemy::appearEnemy(const std::string& masterId, uint32_t size) {
    removeEnemy();
    auto& cache = engine::SpriteFrameCache::getInstance();
    // Drops frames cached under the same names, so that the pictures come from the sheet loaded
    // next.
    for (int i = 1; i <= MAX_CACHED_FRAMES; ++i) cache.removeSpriteFrameByName(waitingFrame(masterId, i));
    cache.addSpriteFramesWithFile(fmt::format("unit/{}/waiting.plist", masterId));
    frameCount = countWaitingFrames(masterId);
    enemySprite = frameSprite(waitingFrame(masterId, 1));
    shadowSprite = frameSprite(fmt::format("shadow/{}.png", size));
    enemySprite->setUserObject(nullptr);
    // The name carries the master id to attachEnemySpriteFrameAnimation, which rebuilds the frame
    // names from it once the entrance is over.
    enemySprite->setName(masterId);
    if (parentScene) {
        // With the default base depth of 100 the picture lies at 101, just above its shadow at
        // 100.
        parentScene->addChild(enemySprite.get(), baseDepth + 1);
        parentScene->addChild(shadowSprite.get(), baseDepth);
    }
    updatePosition(positionX, size);
    runEnemyActionAppear();
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/enemy_appear");
}

// Lays a short-lived copy, the ghost, over the picture and runs the same stretch and fade on both.
// No member holds the ghost; it removes itself when its action ends.
void Enemy::runEnemyActionAppear() {
    using namespace engine;
    Sprite* ghost = Sprite::createWithSpriteFrame(enemySprite->getSpriteFrame());
    if (!ghost) ghost = Sprite::create();
    ghost->setPosition(enemySprite->getPosition());
    if (parentScene) parentScene->addChild(ghost, enemySprite->getLocalZOrder());
    // The fades start from the current opacity, so all three must be invisible before their
    // actions run.
    for (Node* node : std::initializer_list<Node*>{ghost, enemySprite.get(), shadowSprite.get()}) node->setOpacity(0);
    for (Node* node : std::initializer_list<Node*>{ghost, enemySprite.get()}) {
        node->setScaleX(GHOST_SCALE_X);
        node->setScaleY(GHOST_SCALE_Y);
    }
    ghost->runAction(
        Sequence::create(EaseOut::create(Spawn::create(ScaleTo::create(APPEAR_SECONDS, 1), fadeIn()), APPEAR_RATE),
                         RemoveSelf::create()));
    updateHPGaugeAndElement();
    // The action belongs to the sprite and may outlive this view, so it holds only a weak
    // reference and does nothing if the view is gone.
    WeakPtr<Enemy> self(this);
    enemySprite->runAction(
        Sequence::create(EaseOut::create(Spawn::create(ScaleTo::create(APPEAR_SECONDS, 1), fadeIn()), APPEAR_RATE),
                         CallFunc::create([self] {
                             if (Enemy* alive = self.get()) alive->onAppearEnemyFinish();
                         })));
    // The shadow fades in with the others but is not stretched.
    shadowSprite->runAction(EaseOut::create(fadeIn(), APPEAR_RATE));
}

// Loops the waiting frames at FRAME_SECONDS each, so four frames repeat every 0.8 s. Without a
// picture or counted frames the sprite simply stays still.
void Enemy::attachEnemySpriteFrameAnimation() {
    if (!enemySprite || frameCount == 0) return;
    const std::string masterId = enemySprite->getName();
    auto& cache = engine::SpriteFrameCache::getInstance();
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= frameCount; ++i)
        if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(waitingFrame(masterId, i))) frames.push_back(frame);
    if (frames.empty()) return;
    auto* animation = engine::Animation::createWithSpriteFrames(frames, FRAME_SECONDS);
    enemySprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Reached through the picture's own action, so hasAppeared_ is set when the fade has finished and
// not when appearEnemy is called.
void Enemy::onAppearEnemyFinish() {
    attachEnemySpriteFrameAnimation();
    hasAppeared_ = true;
    setVisible(true);
}

// Picks gauge art by size and element: size 2 with element 3 uses "hp/2/gauge3.png" and
// "hp/2/bg.png". A part that does not exist, or whose frame is not cached, is left as it is.
void Enemy::updateHPGaugeAndElement() {
    const uint32_t size = getEnemySize();
    const int element = getElement();
    const std::pair<engine::Sprite*, std::string> frames[] = {
        {gaugeBar.get(), fmt::format("hp/{}/gauge{}.png", size, element)},
        {gaugeBackground.get(), fmt::format("hp/{}/bg.png", size)},
        {gaugeFadeBar.get(), fmt::format("hp/{}/gauge_fade{}.png", size, element)},
        {gaugeFrame.get(), fmt::format("hp/{}/frame.png", size)},
        {attributeIcon.get(), fmt::format("hp/attribute/icon{}.png", element)},
    };
    auto& cache = engine::SpriteFrameCache::getInstance();
    for (const auto& [sprite, name] : frames)
        if (sprite)
            if (engine::SpriteFrame* frame = cache.getSpriteFrameByName(name)) sprite->setSpriteFrame(frame);
}

void Enemy::addTargetAnimation() {
    using namespace engine;
    if (!lockOnRing) return;
    // The zero-length rotation puts the ring back to 30 degrees, so every round shows the same
    // quarter turn to 120 before the rest.
    lockOnRing->runAction(RepeatForever::create(Sequence::create(
        RotateTo::create(0, RING_START), EaseOut::create(RotateTo::create(RING_TURN_SECONDS, RING_END), 2),
        DelayTime::create(RING_REST_SECONDS))));
    const Vec2 centre(lockOnRing->getContentSize().width / 2, lockOnRing->getContentSize().height / 2);
    // Depth also selects the effect: the glow at 2 grows to double size while fading, the one at 1
    // only fades.
    for (int depth : {2, 1}) {
        Sprite* glow = Sprite::createWithSpriteFrame(lockOnRing->getSpriteFrame());
        if (!glow) continue;
        glow->setPosition(centre);
        glow->setRotation(RING_END);
        glow->setBlendFunc(BlendFunc::ADDITIVE);
        lockOnRing->addChild(glow, depth);
        FiniteTimeAction* grow = depth == 2 ? ScaleTo::create(RING_REST_SECONDS, 2) : nullptr;
        FiniteTimeAction* out =
            EaseOut::create(grow ? static_cast<ActionInterval*>(Spawn::create(grow, FadeOut::create(RING_REST_SECONDS)))
                                 : static_cast<ActionInterval*>(FadeOut::create(RING_REST_SECONDS)),
                            1);
        // Opacity and scale are restored while the glow is hidden; otherwise the second round
        // would begin with the faded, enlarged glow left by the first.
        glow->runAction(
            RepeatForever::create(Sequence::create(Hide::create(), FadeTo::create(0, 255), ScaleTo::create(0, 1),
                                                   DelayTime::create(RING_TURN_SECONDS), Show::create(), out)));
    }
}

} // namespace reversi::scene::battle::parts
