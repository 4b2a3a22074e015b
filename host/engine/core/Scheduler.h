#pragma once
// Per-frame updates and timers for any reference-counted object, nodes or not. Every entry keeps its
// target alive until it is unscheduled. Entries added during a tick first run on the next tick; an entry
// may unschedule itself, others, or all of its target, and release its target, inside its own callback.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Types.h"

namespace engine {

class Scheduler {
public:
    using Tick = Callback<void(float)>;

    // System entries such as the action manager run before every game update.
    static constexpr int PRIORITY_SYSTEM = -2147483647 - 1;

    // One per-frame update per target; lower priority runs first, ties in order of scheduling.
    void scheduleUpdate(Ref* target, int priority, Tick tick, bool paused = false);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(Ref* target) const;

    // A timer under `key`: first run after `delay`, then every `interval` (0: every frame), `repeat` more
    // times (REPEAT_FOREVER for ever). Scheduling an existing key updates its interval instead.
    void schedule(Ref* target, const std::string& key, Tick tick, float interval, unsigned repeat = REPEAT_FOREVER,
                  float delay = 0, bool paused = false);
    void scheduleOnce(Ref* target, const std::string& key, Tick tick, float delay, bool paused = false);
    // Always a timer of its own, even while others of the same target are pending.
    void performLater(Ref* target, float delay, Tick tick, bool paused = false);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(Ref* target, const std::string& key) const;

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Scales every delta handed to updates, timers and so actions and timelines (slow motion).
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);
    std::size_t entryCount() const { return updates_.size() + timers_.size(); }

private:
    struct UpdateEntry {
        RefPtr<Ref> target;
        Tick tick;
        int priority = 0;
        uint64_t order = 0;
        bool dead = false;
    };
    struct TimerEntry {
        RefPtr<Ref> target;
        std::string key;
        Tick tick;
        float interval = 0;
        float delay = 0;
        float elapsed = 0;
        unsigned repeat = 0;
        unsigned runs = 0;
        bool started = false;
        bool dead = false;
        bool fresh = true;
    };

    TimerEntry* findTimer(Ref* target, const std::string& key);
    const TimerEntry* findTimer(Ref* target, const std::string& key) const;
    void addTimer(Ref* target, const std::string& key, Tick tick, float interval, unsigned repeat, float delay,
                  bool paused);
    bool paused(Ref* target) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    void fireTimer(TimerEntry& timer, float dt);
    void sweep();

    // Entries live behind pointers so that they stay put while callbacks add more during a tick.
    std::vector<std::unique_ptr<UpdateEntry>> updates_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    // Weak, so that a paused target may die and a new object at its address starts unpaused.
    std::unordered_map<const Ref*, WeakPtr<Ref>> paused_;
    std::size_t pausedSweepAt_ = 0;
    uint64_t nextOrder_ = 0;
    uint64_t nextAnonymous_ = 0;
    float timeScale_ = 1.0f;
    bool ticking_ = false;
    bool dirty_ = false;
};

} // namespace engine
