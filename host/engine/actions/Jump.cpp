/*
 * Moves a node along a straight line with parabolic hops on top. Each update first shifts the
 * start point by whatever else moved the node since the last update, then sets a position worked
 * out from that start, so other moves are kept.
 */
#include "engine/actions/Jump.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, Vec2 change, float height, int jumps) {
    return makeAutoreleased<JumpBy>(duration, change, height, jumps);
}

bool JumpBy::init(float duration, Vec2 change, float height, int jumps) {
    change_ = change;
    height_ = height;
    jumps_ = std::max(jumps, 1);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, change_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Each hop is a parabola over its share of the time: 4h * f * (1 - f) peaks at h halfway.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // With 2 jumps and height 40, t = 0.125 gives hop 0.25 and a rise of 30.
    const float rise = t >= 1 ? 0 : 4 * height_ * hop * (1 - hop);
    start_ += target_->getPosition() - previous_;
    target_->setPosition(start_ + change_ * t + Vec2(0, rise));
    // Read back from the node, so that only later changes count as outside moves.
    previous_ = target_->getPosition();
}

JumpTo* JumpTo::create(float duration, Vec2 end, float height, int jumps) {
    JumpTo* action = makeAutoreleased<JumpTo>(duration, Vec2(0, 0), height, jumps);
    if (action) action->end_ = end;
    return action;
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    // Must come first: it sets start_, from which the change is measured.
    JumpBy::startWithTarget(target);
    change_ = end_ - start_;
}

} // namespace engine
