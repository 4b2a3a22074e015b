/*
 * Passes a wrapper's start and stop on to its inner action, with a flag that pairs each inner stop
 * with a start.
 */
#include "engine/actions/ActionWrapper.h"

#include <cassert>

namespace engine {

bool ActionWrapper::initWithInner(FiniteTimeAction* inner, float duration) {
    assert(inner && "wrapping a null action");
    if (!inner) return false;
    inner_ = inner;
    return initWithDuration(duration);
}

void ActionWrapper::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startInner();
}

void ActionWrapper::stop() {
    stopInner();
    ActionInterval::stop();
}

void ActionWrapper::startInner() {
    innerRunning_ = true;
    inner_->startWithTarget(target_);
}

void ActionWrapper::stopInner() {
    // A finished cycle may have stopped the inner action already; it must not be stopped twice.
    if (!innerRunning_) return;
    innerRunning_ = false;
    inner_->stop();
}

} // namespace engine
