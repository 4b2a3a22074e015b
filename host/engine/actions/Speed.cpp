/*
 * Passes start, stop and steps on to an inner action, with the time of each step multiplied by the
 * speed: at speed 2, a step of 0.1 seconds moves it on by 0.2.
 */
#include "engine/actions/Speed.h"

#include <cassert>

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) { return makeAutoreleased<Speed>(action, speed); }

bool Speed::init(ActionInterval* action, float speed) {
    assert(action && "speeding up a null action");
    if (!action) return false;
    inner_ = action;
    speed_ = speed;
    return true;
}

Speed* Speed::clone() const { return create(inner_->clone(), speed_); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // Code run by the inner step may release this action; the extra reference keeps it and inner_
    // alive until the step returns.
    RefPtr<Action> keep(this);
    inner_->step(dt * speed_);
}

} // namespace engine
