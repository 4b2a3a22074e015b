/*
 * Drives several actions from one clock: update() turns t into seconds and gives each part its own
 * progress over its own duration. The running flag of a part is set at the start and cleared when
 * it ends, so a part that is over gets neither further updates nor a second stop.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        parts_.push_back({action, false});
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Part& part : parts_) copies.push_back(part.action->clone());
    return createWithActions(copies);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Part& part : parts_) {
        part.running = true;
        part.action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (Part& part : parts_) {
        if (!part.running) continue;
        // Cleared before the call, so that a stop() made from inside the action passes over this
        // part.
        part.running = false;
        part.action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    for (Part& part : parts_) {
        // A call among the parts may stop the spawn, or remove its node.
        if (!target_) return;
        if (!part.running) continue;
        const double length = part.action->getDuration();
        const bool ends = t >= 1 || now >= length;
        // With durations 1 and 2, t = 0.5 is second 1: the first part gets 1.0 and ends, the
        // second gets 0.5.
        part.action->update(static_cast<float>(ends || length <= 0 ? 1.0 : now / length));
        // The update just made may have stopped the whole spawn, and this part with it; hence the
        // second look at both.
        if (ends && part.running && target_) {
            part.running = false;
            part.action->stop();
        }
    }
}

} // namespace engine
