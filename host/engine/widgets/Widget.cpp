/*
 * Turns touch phases into pressed state and callbacks, and makes deep copies of widgets. A touch
 * that begins on the widget sets focus and highlight, climbs the parents through
 * interceptTouchEvent and then reaches the listener; the later phases take the same path. The
 * highlight picks the face through setBrightStyle, unless the widget is not bright. A release is
 * reported as Ended only if focus and highlight have both survived, so a container can claim a
 * drag by clearing them.
 */
#include "engine/widgets/Widget.h"

#include <glm/geometric.hpp>

namespace engine::ui {

Widget* Widget::create() { return makeAutoreleased<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

void Widget::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

void Widget::setEnabled(bool enabled) { enabled_ = enabled; }

void Widget::setBright(bool bright) {
    bright_ = bright;
    if (bright_) {
        // Clearing the style first gets past the equality check in setBrightStyle, so the normal
        // face is applied again even if Normal was already set.
        brightStyle_ = E_BrightStyle::None;
        setBrightStyle(E_BrightStyle::Normal);
    } else {
        brightStyle_ = E_BrightStyle::None;
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(E_BrightStyle style) {
    if (style == brightStyle_) return;
    brightStyle_ = style;
    switch (style) {
    case E_BrightStyle::Normal: onPressStateChangedToNormal(); break;
    case E_BrightStyle::Highlight: onPressStateChangedToPressed(); break;
    case E_BrightStyle::None: break;
    }
}

void Widget::setFocused(bool focused) { focused_ = focused; }

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    // The flag is recorded even while the widget is not bright, but the face stays the disabled
    // one.
    if (!bright_) {
        onPressStateChangedToDisabled();
        return;
    }
    setBrightStyle(highlighted ? E_BrightStyle::Highlight : E_BrightStyle::Normal);
}

Vec2 Widget::getWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }

bool Widget::hitTest(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect{{0, 0}, contentSize_}.contains(local);
}

// Climbs the whole parent chain, passing over nodes that are not widgets, and gives up at the
// first clipping widget whose hitTest misses the point.
bool Widget::isClippingParentContainsPoint(const Vec2& world) const {
    for (const Node* node = parent_; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->isClippingEnabled() && !widget->hitTest(world)) return false;
    }
    return true;
}

// ---- touches ----

bool Widget::onTouchBegan(Touch& touch) {
    const Vec2 location = touch.getLocation();
    if (!hitTest(location) || !isClippingParentContainsPoint(location)) return false;
    // The callbacks below may drop the last reference to this widget; keep holds it until the
    // method returns.
    RefPtr<Widget> keep(this);
    touchBegan_ = touchMoved_ = location;
    moved_ = false;
    setFocused(true);
    setHighlighted(true);
    propagateToAncestors(E_TouchEventType::Began, touch);
    sendTouchEvent(E_TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch& touch) {
    RefPtr<Widget> keep(this);
    touchMoved_ = touch.getLocation();
    // Tested only until the first pass: once moved_ is set, a finger that comes back near its
    // start is still reported.
    if (!moved_ && glm::distance(touchMoved_, touchBegan_) < MOVE_THRESHOLD) return;
    moved_ = true;
    // A container that took over the drag has switched the highlight off for good.
    if (highlighted_ || focused_) setHighlighted(hitTest(touchMoved_));
    propagateToAncestors(E_TouchEventType::Moved, touch);
    sendTouchEvent(E_TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch& touch) {
    RefPtr<Widget> keep(this);
    touchEnded_ = touch.getLocation();
    // Must be read before the setters below clear both flags, or no release would count as Ended.
    // Ancestors are told Ended either way; the listener alone sees the difference.
    const bool released = highlighted_ && focused_ && hitTest(touchEnded_);
    setFocused(false);
    setHighlighted(false);
    moved_ = false;
    propagateToAncestors(E_TouchEventType::Ended, touch);
    sendTouchEvent(released ? E_TouchEventType::Ended : E_TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch& touch) {
    RefPtr<Widget> keep(this);
    touchEnded_ = touch.getLocation();
    setFocused(false);
    setHighlighted(false);
    moved_ = false;
    propagateToAncestors(E_TouchEventType::Canceled, touch);
    sendTouchEvent(E_TouchEventType::Canceled);
}

// Hands the phase on with the original sender. Each step looks only at the direct parent, so the
// climb ends at a parent that is not a widget, or at an override that does not forward.
void Widget::interceptTouchEvent(E_TouchEventType phase, Widget* sender, Touch& touch) {
    if (auto* parent = dynamic_cast<Widget*>(parent_)) parent->interceptTouchEvent(phase, sender, touch);
}

void Widget::propagateToAncestors(E_TouchEventType phase, Touch& touch) {
    if (auto* parent = dynamic_cast<Widget*>(parent_)) parent->interceptTouchEvent(phase, this, touch);
}

void Widget::sendTouchEvent(E_TouchEventType phase) {
    // The listener may remove this widget, or replace itself.
    TouchEventListener listener = touchListener_;
    listener(this, phase);
}

// ---- cloning ----

std::vector<Widget*> Widget::getWidgetChildren() const {
    std::vector<Widget*> widgets;
    for (const auto& child : children_)
        if (auto* widget = dynamic_cast<Widget*>(child.get())) widgets.push_back(widget);
    return widgets;
}

// The virtual createCloneInstance decides the type of the copy; if it gives null, so does clone.
// Focus, highlight and touch points are not copied, so a copy starts unpressed.
Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget*) {}

// Recurses through clone, keeping each child's z-order. Children that are not widgets are not
// copied here, and a child whose clone is null is skipped.
void Widget::copyClonedWidgetChildren(const Widget* model) {
    for (Widget* child : model->getWidgetChildren())
        if (Widget* copy = child->clone()) addChild(copy, child->getLocalZOrder());
}

void Widget::copyProperties(const Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setLocalZOrder(model->getLocalZOrder());
    setAnchorPoint(model->getAnchorPoint());
    setContentSize(model->getContentSize());
    setPosition(model->getPosition());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setSkewX(model->getSkewX());
    setSkewY(model->getSkewY());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setTouchEnabled(model->touchEnabled_);
    enabled_ = model->enabled_;
    // This calls a face hook on the copy before copySpecialProperties has run, so an override of
    // the hook must cope with special properties that are not yet copied.
    setBright(model->bright_);
    touchListener_ = model->touchListener_;
    copySpecialProperties(model);
}

} // namespace engine::ui
