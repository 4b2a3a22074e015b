/*
 * Shows a level's fill by sliding a mask over a fill sprite that stands still. add puts units in
 * pending_, and nextProcess starts a segment that reaches at most to the end of the level.
 * startIncreaseAction moves those units into current_ before the animation runs, so current_ can
 * be ahead of the visible bar. The handler at the segment's end either returns to Idle or, after a
 * full level, starts the next segment itself.
 */
#include "lib/extension/gauge/CustomGauge.h"

#include <cassert>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"

namespace lib::extension {

using engine::Sprite;

namespace {

constexpr int FILL_ACTION_TAG = 0;
// Long enough to finish any segment in one step.
constexpr float FAST_FORWARD_SECONDS = 10'000'000;
constexpr int Z_BACK = 1;
constexpr int Z_FILL = 2;
constexpr int Z_FRONT = 3;

// The part of `value` within its level.
float withinLevel(double value) { return static_cast<float>(std::fmod(value, CustomGauge::UNITS_PER_LEVEL)); }

} // namespace

CustomGauge* CustomGauge::create(Sprite* front, Sprite* fill, Sprite* back, float start, float maximum) {
    return engine::makeAutoreleased<CustomGauge>(front, fill, back, start, maximum);
}

bool CustomGauge::init(Sprite* front, Sprite* fill, Sprite* back, float start, float maximum) {
    if (!Node::init() || !front || !fill || !back) return false;
    start_ = current_ = start;
    maximum_ = maximum;
    // The mask must exist before it is positioned, as showFill uses both mask_ and maskStart_.
    initMaskNode(fill);
    initMaskNodePosition();
    addChild(back, Z_BACK);
    addChild(clipper_.get(), Z_FILL);
    addChild(front, Z_FRONT);
    return true;
}

void CustomGauge::initMaskNode(Sprite* fill) {
    mask_ = Sprite::createWithSpriteFrame(fill->getSpriteFrame());
    if (!mask_) mask_ = Sprite::createWithTexture(fill->getTexture());
    // A fill whose picture is missing still gets a mask: the gauge then shows nothing but keeps counting.
    if (!mask_) mask_ = Sprite::create();
    clipper_ = engine::ClippingNode::create(mask_.get());
    clipper_->addChild(fill);
    // With the same anchor as the fill, equal positions mean that the mask covers it.
    mask_->setAnchorPoint(fill->getAnchorPoint());
    // One width left of the fill, where the mask covers none of it: 0 units.
    maskStart_ = fill->getPosition() - engine::Vec2(maskWidth(), 0);
}

void CustomGauge::initMaskNodePosition() { showFill(withinLevel(current_)); }

float CustomGauge::maskWidth() const { return mask_->getContentSize().width; }

// For a width of 200, 25 units put the mask 50 to the right of maskStart_.
void CustomGauge::showFill(float units) {
    mask_->setPosition(maskStart_ + engine::Vec2(units * maskWidth() / UNITS_PER_LEVEL, 0));
}

void CustomGauge::resetCallbacks() {
    finishNormal_ = nullptr;
    gaugeMax_ = nullptr;
    finishMaxFully_ = nullptr;
}

void CustomGauge::setSpeed(float unitsPerSecond) {
    // The speed divides the segment length in startIncreaseAction.
    assert(unitsPerSecond > 0);
    speed_ = unitsPerSecond;
}

void CustomGauge::add(float amount) {
    if (amount == 0) return;
    // Takes the full amount even when the queue below is capped; forceFinish applies the maximum
    // on its own. With a maximum of 250, current_ 200 and pending_ 20, adding 50 leaves 50 queued.
    totalAdded_ += amount;
    if (current_ + pending_ + amount > maximum_)
        pending_ = maximum_ - current_;
    else
        pending_ += amount;
}

int CustomGauge::nextProcess() {
    switch (status_) {
    case Idle:
        if (pending_ <= 0) return Nothing;
        status_ = Filling;
        startIncreaseAction();
        return Started;
    case Filling: fastForward(); return FastForwarded;
    default: return Other;
    }
}

void CustomGauge::startIncreaseAction() {
    // At current_ 180 the room is 20; with 50 queued, this segment takes 20 and leaves 30 for the
    // next.
    const float room = UNITS_PER_LEVEL - withinLevel(current_);
    const float before = pending_;
    const float step = room <= pending_ ? room : pending_;
    pending_ -= step;
    current_ += step;
    void (CustomGauge::*handler)() = &CustomGauge::onFinishNormal;
    // Tested first, because a maximum at a level's end also fills that level, and the bar must
    // then stay full and not start over.
    if (current_ == maximum_)
        handler = &CustomGauge::onFinishGaugeMaxFully;
    else if (room <= before)
        handler = &CustomGauge::onGaugeMax;
    // The length sets the duration, so the average speed is constant: 20 units at 400 per second
    // take 0.05 seconds.
    auto* move = engine::MoveBy::create(step / speed_, engine::Vec2(step * maskWidth() / UNITS_PER_LEVEL, 0));
    auto* fill = engine::Sequence::create(engine::EaseExponentialOut::create(move),
                                          engine::CallFunc::create(engine::Callback<void()>::weak(this, handler)));
    // fastForward finds the running segment by this tag.
    fill->setTag(FILL_ACTION_TAG);
    mask_->runAction(fill);
}

void CustomGauge::fastForward() {
    if (engine::Action* running = mask_->getActionByTag(FILL_ACTION_TAG)) {
        // The segment's end handler runs inside step and may start a new action on the same mask,
        // so a reference keeps this one alive until step returns.
        engine::RefPtr<engine::Action> keep(running);
        running->step(FAST_FORWARD_SECONDS);
    }
}

void CustomGauge::onFinishNormal() {
    finishNormal_();
    // Idle is set after the listener returns, so the status still reads Filling during the call.
    status_ = Idle;
}

void CustomGauge::onFinishGaugeMaxFully() {
    finishMaxFully_();
    status_ = Idle;
}

void CustomGauge::onGaugeMax() {
    gaugeMax_();
    // Empties the bar for the next level. status_ stays Filling, so the chain goes on without
    // nextProcess. If the queue is used up, a segment of length 0 follows and ends in
    // onFinishNormal.
    mask_->setPosition(maskStart_);
    startIncreaseAction();
}

void CustomGauge::forceFinish() {
    // Also discards the callback at the end of the sequence, so no handler runs.
    mask_->stopAllActions();
    // The final value is what the gauge started from plus everything added, whatever has been animated.
    const double target = static_cast<double>(start_) + totalAdded_;
    // The maximum needs its own case: withinLevel(300) is 0, which would show an empty bar.
    const float fill = target >= maximum_ ? UNITS_PER_LEVEL : withinLevel(target);
    showFill(fill);
    status_ = Idle;
}

void CustomGauge::reset() {
    current_ = start_ = 0;
    mask_->setPosition(maskStart_);
}

float CustomGauge::getCurrentPercent() const {
    // The reverse of showFill, read from the mask, so it follows the animation while current_ does
    // not.
    return (mask_->getPositionX() - maskStart_.x) / maskWidth() * UNITS_PER_LEVEL;
}

} // namespace lib::extension
