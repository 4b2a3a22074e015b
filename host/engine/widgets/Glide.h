#pragma once
// A timed move from one point to another, stepped by the frame's delta: the animated offsets of scroll
// views. Attenuated glides slow down towards the end.
#include <algorithm>
#include <cassert>

#include "engine/core/Types.h"

namespace engine::ui {

class Glide {
public:
    void start(const Vec2& from, const Vec2& to, float duration, bool attenuated = false) {
        from_ = from;
        to_ = to;
        duration_ = duration;
        elapsed_ = 0;
        attenuated_ = attenuated;
        active_ = duration > 0;
    }
    void stop() { active_ = false; }
    bool isActive() const { return active_; }

    // The position after `dt` more seconds; the glide ends when it reaches its target.
    Vec2 step(float dt) {
        assert(duration_ > 0 && "stepping a glide that never started");
        elapsed_ += dt;
        const float t = std::min(1.0f, elapsed_ / duration_);
        if (t >= 1) active_ = false;
        const float eased = attenuated_ ? 1 - (1 - t) * (1 - t) : t;
        return from_ + (to_ - from_) * eased;
    }

private:
    Vec2 from_{0, 0}, to_{0, 0};
    float duration_ = 0;
    float elapsed_ = 0;
    bool attenuated_ = false;
    bool active_ = false;
};

} // namespace engine::ui
