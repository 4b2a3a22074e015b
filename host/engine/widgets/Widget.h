#pragma once
// The base of every widget: a node that takes touches from the touch group hosting its tree, tells its
// listener of the four phases and keeps the points where the touch began, moved and ended. A release
// outside the widget is reported as cancelled; movement below the jitter threshold is not reported at all.
#include <string>

#include "engine/core/Callback.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/widgets/DragTracker.h"

namespace engine::ui {

// The numbers are what game code compares against.
enum class E_TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

enum class E_BrightStyle { None, Normal, Highlight };

class Widget : public Node {
public:
    using TouchEventListener = Callback<void(Ref*, E_TouchEventType)>;

    // A touch must travel this far from where it began before it counts as moved.
    static constexpr float MOVE_THRESHOLD = DRAG_THRESHOLD;

    static Widget* create();
    bool init() override;

    void addTouchEventListener(TouchEventListener listener) { touchListener_ = std::move(listener); }
    const TouchEventListener& getTouchEventListener() const { return touchListener_; }

    // Only visible, enabled, touch-enabled widgets under visible, enabled ancestors take touches.
    // Brightness is apart: a disabled widget keeps its face until told otherwise.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // Bright widgets show their normal or highlighted face; not bright, their disabled face.
    void setBrightStyle(E_BrightStyle style);
    E_BrightStyle getBrightStyle() const { return brightStyle_; }
    void setFocused(bool focused);
    bool isFocused() const { return focused_; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }
    // Whether the running touch has passed the jitter threshold.
    bool isTouchMoved() const { return moved_; }

    // The anchor point in world space.
    Vec2 getWorldPosition() const;
    // Whether the world point lies on the widget's content rectangle.
    virtual bool hitTest(const Vec2& world) const;
    // Whether every clipping ancestor contains the world point, so clipped-away parts take no touch.
    bool isClippingParentContainsPoint(const Vec2& world) const;
    virtual bool isClippingEnabled() const { return false; }

    // The node that draws the widget's face (a sprite, a label), for tint, blend and texture rectangles.
    virtual Node* getVirtualRenderer() { return this; }

    // The touch phases, sent by the touch group. Began answers whether the widget takes the touch.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);
    // A descendant took a touch: containers such as scroll views watch it to scroll and to cancel it.
    virtual void interceptTouchEvent(E_TouchEventType phase, Widget* sender, Touch& touch);

    // A deep copy with names, tags, properties, listeners and widget children.
    Widget* clone() const;
    // The widget children, in order of arrival (internal renderers are not widgets).
    std::vector<Widget*> getWidgetChildren() const;

    const char* typeName() const override { return "Widget"; }

protected:
    // Press-state hooks for faces: called when the widget turns normal, pressed or disabled.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}

    // Cloning: a fresh widget of the same type, then its own properties, then its children.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model);
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);

    void sendTouchEvent(E_TouchEventType phase);
    // Passes a phase to every widget ancestor's `interceptTouchEvent`.
    void propagateToAncestors(E_TouchEventType phase, Touch& touch);

    TouchEventListener touchListener_;
    Vec2 touchBegan_{0, 0};
    Vec2 touchMoved_{0, 0};
    Vec2 touchEnded_{0, 0};
    E_BrightStyle brightStyle_ = E_BrightStyle::None;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool focused_ = false;
    bool highlighted_ = false;
    bool moved_ = false;
};

} // namespace engine::ui
