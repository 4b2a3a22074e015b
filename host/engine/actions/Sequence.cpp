/*
 * Maps overall progress onto a list of actions: init() lays their durations end to end, and
 * update() turns t into seconds and drives whichever action is current. The position is kept in
 * current_ and currentStarted_ between updates, so startWithTarget() resets both before a run. A
 * null target_ in the middle of an update means the sequence was stopped from inside, and the loop
 * ends there.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        // Durations 1, 0 and 1 give starts 0, 1 and 1 and a total of 2; at t = 0.5 the first two
        // end and the third begins at 0.
        starts_.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : actions_) copies.push_back(action->clone());
    return createWithActions(copies);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction& action = *actions_[current_];
        const double start = starts_[current_];
        // At t = 1 nothing waits, so rounding in the float duration cannot leave a last action
        // unrun.
        if (now < start && t < 1) return;
        if (!currentStarted_) {
            currentStarted_ = true;
            action.startWithTarget(target_);
        }
        const double length = action.getDuration();
        const bool ends = t >= 1 || now >= start + length;
        const double local = ends || length <= 0 ? 1.0 : (now - start) / length;
        action.update(static_cast<float>(local));
        if (!ends || !target_) return;
        action.stop();
        currentStarted_ = false;
        ++current_;
    }
}

} // namespace engine
