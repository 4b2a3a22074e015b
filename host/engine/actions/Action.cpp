#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/core/RefPtr.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    stepped_ = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    stepped_ = false;
}

bool ActionInterval::isDone() const { return stepped_ && elapsed_ >= duration_; }

void ActionInterval::step(float dt) {
    // A done action stays at its end: stepping it again, by hand or by the manager, changes nothing. Nor
    // does a step from inside its own step, which would run the same call again without end.
    if (isDone() || inStep_) return;
    // A callback inside may remove this action from its node, which may hold the last reference.
    RefPtr<Action> keep(this);
    inStep_ = true;
    stepped_ = true;
    elapsed_ += std::max(dt, 0.0f);
    const double progress = duration_ > 0 ? std::min(elapsed_ / duration_, 1.0) : 1.0;
    update(static_cast<float>(progress));
    inStep_ = false;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    if (done_) return;
    RefPtr<Action> keep(this);
    done_ = true;
    update(1);
}

} // namespace engine
