/*
 * Runs an inner action over and over, a set number of times or without end. Repeat works out from
 * overall progress how many cycles are due and completes the missing ones; RepeatForever steps the
 * inner action by time and carries the excess into the next cycle. Both check target_ after
 * running the inner action, since a call in it may stop the repeat.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) { return makeAutoreleased<Repeat>(action, times); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    times_ = std::max(times, 1u);
    const double duration = action ? static_cast<double>(action->getDuration()) * times_ : 0;
    return initWithInner(action, static_cast<float>(duration));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), static_cast<unsigned>(times_)); }

void Repeat::startWithTarget(Node* target) {
    cycle_ = 0;
    ActionWrapper::startWithTarget(target);
}

void Repeat::update(float t) {
    const bool finished = t >= 1;
    // With 3 times, t = 0.5 gives 1.5: one whole cycle, then the next at 0.5.
    const double cycles = finished ? static_cast<double>(times_) : std::max(0.0, static_cast<double>(t) * times_);
    const uint64_t whole = std::min(static_cast<uint64_t>(cycles), times_);
    while (cycle_ < whole) {
        if (!innerRunning_) startInner();
        inner_->update(1);
        // A call inside may have stopped the repeat; stopping also stopped the inner action.
        if (!target_) return;
        stopInner();
        ++cycle_;
        // Skips ahead after a long step, leaving at most MAX_CYCLES_PER_UPDATE cycles to run.
        if (whole - cycle_ > MAX_CYCLES_PER_UPDATE) cycle_ = whole - MAX_CYCLES_PER_UPDATE;
    }
    if (cycle_ >= times_ || !target_) return;
    if (!innerRunning_) startInner();
    inner_->update(static_cast<float>(cycles - static_cast<double>(cycle_)));
}

RepeatForever* RepeatForever::create(ActionInterval* action) { return makeAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) { return initWithInner(action, 0); }

RepeatForever* RepeatForever::clone() const { return create(getInnerAction()->clone()); }

void RepeatForever::step(float dt) {
    if (!target_) return;
    // A call during the step may release the last other reference to this action.
    RefPtr<Action> keep(this);
    ActionInterval& inner = *getInnerAction();
    inner.step(dt);
    const float length = inner.getDuration();
    uint64_t cycles = 0;
    while (target_ && inner.isDone()) {
        // Taken before the restart: a 2 s cycle at 2.5 s passes 0.5 s on.
        float overflow = inner.getElapsed() - length;
        stopInner();
        startInner();
        // A cycle of no duration runs once per step.
        if (length <= 0) return;
        // Past the limit the excess is cut to under one cycle, so the loop soon ends.
        if (++cycles >= Repeat::MAX_CYCLES_PER_UPDATE) overflow = std::fmod(overflow, length);
        inner.step(overflow);
    }
}

} // namespace engine
