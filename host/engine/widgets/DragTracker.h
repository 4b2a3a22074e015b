#pragma once
// Tells a drag from a tap: a touch counts as dragging once it has travelled the threshold from its start.
#include <glm/geometric.hpp>

#include "engine/core/Types.h"

namespace engine::ui {

// How far a touch must travel from where it began before it counts as moved: jitter stays a tap.
inline constexpr float DRAG_THRESHOLD = 10.0f;

class DragTracker {
public:
    explicit DragTracker(float threshold) : threshold_(threshold) {}

    void begin(const Vec2& location) {
        start_ = location;
        dragging_ = false;
    }
    // Whether the touch at `location` is dragging; once it is, it stays so until the next begin.
    bool move(const Vec2& location) {
        if (!dragging_ && glm::distance(location, start_) >= threshold_) dragging_ = true;
        return dragging_;
    }
    void end() { dragging_ = false; }
    bool isDragging() const { return dragging_; }
    const Vec2& start() const { return start_; }

private:
    float threshold_;
    Vec2 start_{0, 0};
    bool dragging_ = false;
};

} // namespace engine::ui
