// The status display's hit points: the gauge that follows the ratio, the value tinted by the hit-point
// state, the frame that blinks while hit points are low, the hit shake, the heal glow and the tutorial frame.
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/BattleNames.h"

namespace reversi::scene::battle::parts {

using namespace status;

namespace {
constexpr float GAUGE_DELAY = 0.2f;
constexpr float GAUGE_SECONDS = 0.6f;
constexpr float GAUGE_RATE = 3;
constexpr float VALUE_TINT_SECONDS = 1;
constexpr float BLINK_SECONDS = 1;
constexpr float BLINK_REST = 2;
constexpr float SHAKE_STEP = 1.0f / 60;
constexpr float SHAKE_TINT_BACK = 1.0f / 3;
const engine::Color3B WHITE{255, 255, 255};
const engine::Color3B BLINK_RED{255, 0, 0};
const engine::Color3B BLINK_YELLOW{255, 255, 0};
// Both columns add up to zero, so a sprite that runs all ten moves ends where it began, wherever
// that was.
const engine::Vec2 SHAKE_MOVES[] = {{-20, -30}, {25, 60},  {-5, -30}, {-10, -20}, {20, 30},
                                    {-10, -10}, {10, -10}, {-10, 10}, {-5, 5},    {5, -5}};

// The gauge's move to the ratio: after a wait, eased out.
engine::Action* createFollow(float scaleY, float ratio) {
    // EaseOut with a rate above 1 starts fast and slows towards the target. Only the horizontal
    // scale changes; the vertical one is passed through as it is.
    return engine::Sequence::create(
        engine::DelayTime::create(GAUGE_DELAY),
        engine::EaseOut::create(engine::ScaleTo::create(GAUGE_SECONDS, ratio, scaleY), GAUGE_RATE));
}

engine::Action* createBlink(const engine::Color3B& color) {
    // One round takes four seconds: one to the colour, one back to white, two at rest.
    return engine::RepeatForever::create(engine::Sequence::create(engine::TintTo::create(BLINK_SECONDS, color),
                                                                  engine::TintTo::create(BLINK_SECONDS, WHITE),
                                                                  engine::DelayTime::create(BLINK_REST)));
}

// The shake of one sprite: ten moves that add up to nothing, with a red flash.
engine::Spawn* createShakeManHPAction() {
    std::vector<engine::FiniteTimeAction*> moves;
    // Each move and the pause after it take a sixtieth of a second, so the ten pairs last 20/60, a
    // third of a second. The flash beside them lasts one step longer.
    for (const engine::Vec2& move : SHAKE_MOVES) {
        moves.push_back(engine::MoveBy::create(SHAKE_STEP, move));
        moves.push_back(engine::DelayTime::create(SHAKE_STEP));
    }
    auto* tint = engine::Sequence::create(engine::TintTo::create(SHAKE_STEP, BLINK_RED),
                                          engine::TintTo::create(SHAKE_TINT_BACK, WHITE));
    auto* shake = engine::Spawn::create(engine::Sequence::createWithActions(moves), tint);
    // The same value as Battle's ShakeAction, which is private to the class and cannot be named in
    // this free function.
    shake->setTag(1);
    return shake;
}
} // namespace

void Battle::obtainHitPoint(Object* player) {
    if (!player) return;
    const int32_t hp = player->GetHp(false);
    // One reading of the hit points feeds both gauge and label, so the two agree.
    shownHP_ = hp;
    updateHPGauge(player, gauge_.get(), gaugeFade_.get(), static_cast<unsigned>(hp));
    updateHPValue(player, hpValue_.get(), static_cast<unsigned>(hp), player);
    updateHPFrame(player->CheckHitPointStateDistinction());
}

void Battle::updateHPGauge(const Object* player, engine::Sprite* gauge, engine::Sprite* gaugeFade, unsigned hp) {
    if (!player || !gauge || !gaugeFade) return;
    const int32_t maximum = player->GetMaxHp(false);
    // 30 of 120 hit points give 0.25. A maximum of zero or less gives an empty gauge instead of a
    // division by zero.
    const float ratio = maximum > 0 ? static_cast<float>(hp) / static_cast<float>(maximum) : 0;
    gauge->stopAllActions();
    // A rise is animated, while a fall is shown at once. The fade bar lies under the gauge and
    // follows later in both cases, so after a drop from 0.8 to 0.5 the stretch between them stays
    // visible until it catches up.
    if (gauge->getScaleX() < ratio)
        gauge->runAction(createFollow(gauge->getScaleY(), ratio));
    else
        gauge->setScaleX(ratio);
    // The earlier follow is stopped first, otherwise two scalings would pull at the same bar.
    gaugeFade->stopAllActions();
    gaugeFade->runAction(createFollow(gaugeFade->getScaleY(), ratio));
}

void Battle::updateHPValue(const Object* player, engine::Label* label, unsigned hp, Object* colourPlayer) {
    if (!player || !label) return;
    // The text changes at once and only the colour takes time. The numbers come from player, the
    // colour from colourPlayer when there is one.
    label->setString(fmt::format("{}/{}", hp, player->GetMaxHp(false)));
    const Object* coloured = colourPlayer ? colourPlayer : player;
    label->stopAllActions();
    label->runAction(
        engine::TintTo::create(VALUE_TINT_SECONDS, colorOfHitPointState(coloured->CheckHitPointStateDistinction())));
}

void Battle::updateHPFrame(int32_t state) {
    // The same state keeps its blink going.
    if (state == lastHitPointState_ || !frame_) return;
    lastHitPointState_ = state;
    // The blink repeats forever, so it has to be stopped by its tag before another starts. Other
    // actions on the frame run on.
    frame_->stopActionByTag(BlinkAction);
    if (state == Object::HitPointLow || state == Object::HitPointFew) {
        engine::Action* blink = createBlink(state == Object::HitPointLow ? BLINK_RED : BLINK_YELLOW);
        blink->setTag(BlinkAction);
        frame_->runAction(blink);
    } else {
        // A stopped blink leaves the frame at whatever tint it had reached, so white is set
        // outright.
        frame_->setColor(WHITE);
    }
}

std::vector<engine::Sprite*> Battle::getShakingSpritesWhenAttacked() const {
    return {frame_.get(), frameBack_.get(), gauge_.get(), gaugeFade_.get()};
}

void Battle::runShakeManHPAnimation(float delay) {
    for (engine::Sprite* sprite : getShakingSpritesWhenAttacked()) {
        if (!sprite) continue;
        // An action drives one target, so each sprite gets its own. The moves are the same for
        // all, which keeps the parts aligned while they shake.
        engine::Spawn* shake = createShakeManHPAction();
        if (delay > 0) {
            auto* delayed = engine::Sequence::create(engine::DelayTime::create(delay), shake);
            // The sprite runs the outer sequence, so that one needs the tag. Without a delay the
            // shake runs directly under the tag it already carries.
            delayed->setTag(ShakeAction);
            sprite->runAction(delayed);
        } else {
            sprite->runAction(shake);
        }
    }
}

void Battle::runHealManHpAnimation(float) {
    if (!scene_) return;
    // The display keeps no reference to the glow; once added, the node belongs to the scene. The
    // float parameter has no effect.
    if (engine::Node* glow = lib::extension::util::readCCBIOnce(HEAL_DIRECTORY, "accumulate_1.ccbi"))
        scene_->addChild(glow, HEAL_Z);
}

void Battle::emphasizeHPAnimation() {
    // Removing the earlier frame first keeps a repeated call from stacking two of them.
    detachEmphasizeHPAnimation();
    tutorialEmphasis_ = lib::extension::util::readCCBI(TUTORIAL_DIRECTORY, "hp_gauge.ccbi");
    if (tutorialEmphasis_ && scene_) scene_->addChild(tutorialEmphasis_.get(), TUTORIAL_Z);
}

void Battle::detachEmphasizeHPAnimation() {
    if (tutorialEmphasis_) tutorialEmphasis_->removeFromParent();
    tutorialEmphasis_ = nullptr;
}

} // namespace reversi::scene::battle::parts
