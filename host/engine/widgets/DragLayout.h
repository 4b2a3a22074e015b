#pragma once
// A panel that the finger drags, on itself or on any widget inside it: the base of scroll and page views.
// Touches on the panel and those that its descendants take come to the same three steps; once a drag
// passes the threshold, a descendant's press ends as cancelled.
#include "engine/widgets/DragTracker.h"
#include "engine/widgets/Layout.h"

namespace engine::ui {

class DragLayout : public Layout {
public:
    bool init() override;

    bool isDragging() const { return drag_.isDragging(); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void interceptTouchEvent(E_TouchEventType phase, Widget* sender, Touch& touch) override;
    void onEnter() override;

protected:
    // A touch went down on the panel or inside it.
    virtual void handlePress(const Vec2& location);
    // The touch moved past the threshold: `delta` is its last step.
    virtual void handleDrag(const Vec2& delta) = 0;
    // The touch ended; `dragged` tells whether it had passed the threshold.
    virtual void handleRelease(bool dragged) = 0;

    DragTracker drag_{MOVE_THRESHOLD};

private:
    void handleMove(Touch& touch, Widget* sender);
    void finish();
};

} // namespace engine::ui
