/*
 * Runs per-frame callbacks and timers from two lists, updates first and then timers, once per
 * `update`. Outside a tick, entries are put in or taken out at once. While a tick runs, removal
 * only marks an entry dead and additions go to the end, so that the running loops can keep their
 * indices; `sweep` then takes out the dead and sorts the updates again. Pausing leaves the entries
 * in place and is kept in a table apart, looked up by target before each call.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
constexpr std::size_t PAUSED_SWEEP_MIN = 64;

// Entries of equal priority keep the order they were scheduled in: priorities 5, 0, 5 run as
// second, first, third.
struct ByPriority {
    template <class Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    }
};
} // namespace

void Scheduler::scheduleUpdate(Ref* target, int priority, Tick tick, bool paused) {
    for (auto& entry : updates_) {
        if (!entry->dead && entry->target.get() == target) {
            // The entry keeps its place until the next sweep sorts the list; its pause state and
            // its rank among equals stay as they were.
            entry->priority = priority;
            entry->tick = std::move(tick);
            dirty_ = true;
            return;
        }
    }
    if (paused) pauseTarget(target);
    auto entry = std::make_unique<UpdateEntry>(UpdateEntry{target, std::move(tick), priority, nextOrder_++, false});
    if (ticking_) {
        // Appended, so that the running pass keeps its indices; the sweep puts it in its place.
        updates_.push_back(std::move(entry));
        dirty_ = true;
    } else {
        auto at = std::upper_bound(updates_.begin(), updates_.end(), entry, ByPriority{});
        updates_.insert(at, std::move(entry));
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto& entry : updates_) {
        if (entry->target.get() == target && !entry->dead) {
            entry->dead = true;
            dirty_ = true;
        }
    }
    // During a tick the entry must outlive its own callback, so it is only marked and stays in the
    // list until the sweep.
    if (!ticking_) sweep();
}

bool Scheduler::isUpdateScheduled(Ref* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const auto& entry) { return !entry->dead && entry->target.get() == target; });
}

Scheduler::TimerEntry* Scheduler::findTimer(Ref* target, const std::string& key) {
    for (auto& timer : timers_)
        if (!timer->dead && timer->target.get() == target && timer->key == key) return timer.get();
    return nullptr;
}

const Scheduler::TimerEntry* Scheduler::findTimer(Ref* target, const std::string& key) const {
    return const_cast<Scheduler*>(this)->findTimer(target, key);
}

// Looks for no duplicate: a caller that needs one timer per key must check first, as `schedule`
// does.
void Scheduler::addTimer(Ref* target, const std::string& key, Tick tick, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (paused) pauseTarget(target);
    auto timer = std::make_unique<TimerEntry>();
    timer->target = target;
    timer->key = key;
    timer->tick = std::move(tick);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->fresh = ticking_;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Ref* target, const std::string& key, Tick tick, float interval, unsigned repeat, float delay,
                         bool paused) {
    if (TimerEntry* existing = findTimer(target, key)) {
        // Elapsed time, first delay and runs already made are kept, so this does not start the
        // timer afresh; the new `repeat`, `delay` and `paused` are ignored.
        existing->interval = interval;
        existing->tick = std::move(tick);
        return;
    }
    addTimer(target, key, std::move(tick), interval, repeat, delay, paused);
}

void Scheduler::scheduleOnce(Ref* target, const std::string& key, Tick tick, float delay, bool paused) {
    schedule(target, key, std::move(tick), 0, 0, delay, paused);
}

void Scheduler::performLater(Ref* target, float delay, Tick tick, bool paused) {
    // The counter gives each call its own key, so the lookup for an existing timer is skipped.
    addTimer(target, "\x01later#" + std::to_string(nextAnonymous_++), std::move(tick), 0, 0, delay, paused);
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    if (TimerEntry* timer = findTimer(target, key)) {
        timer->dead = true;
        dirty_ = true;
    }
    if (!ticking_) sweep();
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const { return findTimer(target, key) != nullptr; }

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& entry : updates_)
        if (entry->target.get() == target) entry->dead = true;
    for (auto& timer : timers_)
        if (timer->target.get() == target) timer->dead = true;
    paused_.erase(target);
    dirty_ = true;
    if (!ticking_) sweep();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : updates_) entry->dead = true;
    for (auto& timer : timers_) timer->dead = true;
    paused_.clear();
    dirty_ = true;
    if (!ticking_) sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    if (!target) return;
    // Marks of targets that died are dropped whenever the table has doubled since the last time.
    if (paused_.size() >= pausedSweepAt_) {
        // A dead target's weak handle reads null and no longer matches its key. With 40 marks left
        // the next pass comes at 80 entries, with 10 left at 64.
        std::erase_if(paused_, [](const auto& entry) { return entry.second.get() != entry.first; });
        pausedSweepAt_ = std::max(PAUSED_SWEEP_MIN, paused_.size() * 2);
    }
    paused_[target] = WeakPtr<Ref>(target);
}

void Scheduler::resumeTarget(Ref* target) { paused_.erase(target); }

bool Scheduler::isTargetPaused(Ref* target) const { return paused(target); }

bool Scheduler::paused(Ref* target) const {
    if (paused_.empty()) return false;
    auto found = paused_.find(target);
    return found != paused_.end() && found->second.get() == target;
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    ticking_ = true;
    runUpdates(dt);
    runTimers(dt);
    ticking_ = false;
    sweep();
}

void Scheduler::runUpdates(float dt) {
    // Fixed before the loop, so updates that callbacks append wait for the next tick.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        UpdateEntry& entry = *updates_[i];
        if (entry.dead || paused(entry.target.get())) continue;
        entry.tick(dt);
    }
}

void Scheduler::runTimers(float dt) {
    for (auto& timer : timers_) timer->fresh = false;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimerEntry& timer = *timers_[i];
        if (timer.dead || timer.fresh || paused(timer.target.get())) continue;
        fireTimer(timer, dt);
    }
}

void Scheduler::fireTimer(TimerEntry& timer, float dt) {
    timer.elapsed += dt;
    // The first run waits for the delay, later ones for the interval. Time beyond it is dropped:
    // with an interval of 0.5, a tick of 1.2 makes one call, handed 1.2, and the next wait starts
    // from 0.
    const float due = timer.started ? timer.interval : timer.delay;
    if (timer.elapsed < due) return;
    const float elapsed = timer.elapsed;
    timer.elapsed = 0;
    timer.started = true;
    // `repeat` counts the runs after the first: with 2, `runs` is 0, 1, then 2 at this test, so
    // the third run is the last.
    if (timer.repeat != REPEAT_FOREVER && timer.runs++ >= timer.repeat) {
        // Ended before the call, so that the callback may schedule the same key anew.
        timer.dead = true;
        dirty_ = true;
    }
    timer.tick(elapsed);
}

void Scheduler::sweep() {
    if (!dirty_) return;
    // Cleared first, since releasing a target at the end may mark entries and sweep again.
    dirty_ = false;
    // Dead entries leave the lists before their targets are released: a destructor may schedule anew.
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    std::vector<std::unique_ptr<TimerEntry>> deadTimers;
    auto firstDeadUpdate = std::stable_partition(updates_.begin(), updates_.end(), [](auto& e) { return !e->dead; });
    std::move(firstDeadUpdate, updates_.end(), std::back_inserter(deadUpdates));
    updates_.erase(firstDeadUpdate, updates_.end());
    std::stable_sort(updates_.begin(), updates_.end(), ByPriority{});
    auto firstDeadTimer = std::stable_partition(timers_.begin(), timers_.end(), [](auto& e) { return !e->dead; });
    std::move(firstDeadTimer, timers_.end(), std::back_inserter(deadTimers));
    timers_.erase(firstDeadTimer, timers_.end());
}

} // namespace engine
