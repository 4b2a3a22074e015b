/*
 * Routes touches from one dispatcher listener to the widgets below this node. A touch that begins
 * is matched to the front-most willing widget, which is then held under the touch's id; moves, the
 * end and a cancel go to that holder without another search. The listener is registered only
 * between onEnter and onExit. Handlers may tear down the tree they run in, so counted references
 * guard the group and the widget during each call.
 */
#include "engine/widgets/TouchGroup.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/Director.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

namespace {

TouchDispatcher& dispatcher() { return Director::instance().getTouchDispatcher(); }

// A point inside the widget still does not count if a clipping parent cuts it off there.
bool takesTouch(const Widget& widget, const Vec2& world) {
    return widget.isTouchEnabled() && widget.hitTest(world) && widget.isClippingParentContainsPoint(world);
}

// Front to back: children drawn over the node (z >= 0, later first), the node, then those under it.
// Hidden nodes and disabled widgets take no touch, nor does anything inside them.
Widget* frontMost(const Node& node, const Vec2& world) {
    // Returning here skips the whole subtree, which is how a hidden or disabled ancestor silences
    // its descendants.
    if (!node.isVisible()) return nullptr;
    if (auto* widget = dynamic_cast<const Widget*>(&node); widget && !widget->isEnabled()) return nullptr;
    // The walk below reads the children backwards and relies on them being sorted by z.
    node.sortAllChildren();
    const auto& children = node.getChildren();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it)
        if (Widget* found = frontMost(**it, world)) return found;
    if (auto* widget = dynamic_cast<const Widget*>(&node); widget && takesTouch(*widget, world))
        return const_cast<Widget*>(widget);
    // The iterator goes on from where the first loop stopped, at the first child with a negative
    // z. With children at z -1, 0 and 5 the order is 5, 0, the node itself, then -1.
    for (; it != children.rend(); ++it)
        if (Widget* found = frontMost(**it, world)) return found;
    return nullptr;
}

} // namespace

TouchGroup* TouchGroup::create() { return makeAutoreleased<TouchGroup>(); }

bool TouchGroup::init() {
    if (!Node::init()) return false;
    setContentSize(Director::instance().getWinSize());
    // The handlers capture a plain pointer. The group owns the listener, so a counted reference
    // stored inside it would form a cycle and neither would be freed.
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(swallow_);
    // A widget's handler may remove the group that hosts it (a screen closing itself): the group lives on
    // until its own handling of the touch has returned.
    listener_->onBegan = [this](Touch& touch) {
        RefPtr<TouchGroup> alive(this);
        return onTouchBegan(touch);
    };
    listener_->onMoved = [this](Touch& touch) {
        RefPtr<TouchGroup> alive(this);
        onTouchMoved(touch);
    };
    listener_->onEnded = [this](Touch& touch) {
        RefPtr<TouchGroup> alive(this);
        onTouchEnded(touch);
    };
    listener_->onCancelled = [this](Touch& touch) {
        RefPtr<TouchGroup> alive(this);
        onTouchCancelled(touch);
    };
    return true;
}

void TouchGroup::onEnter() {
    Node::onEnter();
    // The stored priority is used on every entry, so a value set while off the stage applies here.
    dispatcher().addListener(listener_, priority_, this);
}

void TouchGroup::onExit() {
    dispatcher().removeListener(listener_);
    // References to held widgets are dropped, so a touch still under way does not reach them after
    // the group returns to the stage.
    held_.clear();
    Node::onExit();
}

void TouchGroup::addWidget(Widget* widget) {
    if (!widget) return;
    roots_.emplace_back(widget);
    addChild(widget);
}

void TouchGroup::removeWidget(Widget* widget) {
    auto found = std::find(roots_.begin(), roots_.end(), widget);
    if (found == roots_.end()) return;
    // Erasing the entry gives up one reference; this one keeps the pointer valid for removeChild.
    RefPtr<Widget> keep(widget);
    roots_.erase(found);
    removeChild(widget);
}

void TouchGroup::clear() {
    std::vector<RefPtr<Widget>> leaving;
    // The list is emptied before any widget leaves, so code that runs during a removal can change
    // roots_ without disturbing this loop. Children that were not added through addWidget stay.
    leaving.swap(roots_);
    for (auto& widget : leaving) removeChild(widget);
}

Widget* TouchGroup::getRootWidget() const { return roots_.empty() ? nullptr : roots_.front().get(); }

Widget* TouchGroup::getWidgetByName(const std::string& name) const {
    // Roots are searched in the order they were added, and the first match wins.
    for (const auto& root : roots_)
        if (Widget* found = Helper::seekWidgetByName(root, name)) return found;
    return nullptr;
}

// Checked only when a touch begins; a widget already holding a touch still gets its moves and its
// end.
void TouchGroup::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

void TouchGroup::setTouchPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    dispatcher().setPriority(listener_, priority);
}

void TouchGroup::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    listener_->setSwallowTouches(swallow);
}

Widget* TouchGroup::findTouchTarget(const Vec2& world) const { return frontMost(*this, world); }

Widget* TouchGroup::heldFor(int id) const {
    for (const Held& held : held_)
        if (held.id == id) return held.widget.get();
    return nullptr;
}

RefPtr<Widget> TouchGroup::takeHeld(int id) {
    auto found = std::find_if(held_.begin(), held_.end(), [id](const Held& held) { return held.id == id; });
    if (found == held_.end()) return nullptr;
    // The reference moves out and the entry goes before the caller runs the widget's handler. The
    // widget therefore lives through that call, and the handler can change held_ freely.
    RefPtr<Widget> widget = std::move(found->widget);
    held_.erase(found);
    return widget;
}

bool TouchGroup::onTouchBegan(Touch& touch) {
    if (!touchEnabled_) return false;
    // The target search starts at the group itself, so hidden ancestors above it have to be
    // checked here.
    for (const Node* node = parent_; node; node = node->getParent())
        if (!node->isVisible()) return false;
    Widget* target = findTouchTarget(touch.getLocation());
    if (!target) return false;
    // The widget's own handler may remove it from the tree, and it is still needed afterwards.
    RefPtr<Widget> keep(target);
    // A widget that declines ends the search: no widget behind it is asked, and the group leaves
    // the touch unclaimed.
    if (!target->onTouchBegan(touch)) return false;
    assert(!heldFor(touch.id) && "a touch id held twice");
    held_.push_back(Held{touch.id, target});
    return true;
}

void TouchGroup::onTouchMoved(Touch& touch) {
    if (Widget* widget = heldFor(touch.id)) {
        // The entry stays in held_ during a move, but the handler could clear that list by taking
        // the group off the stage.
        RefPtr<Widget> keep(widget);
        widget->onTouchMoved(touch);
    }
}

void TouchGroup::onTouchEnded(Touch& touch) {
    if (RefPtr<Widget> widget = takeHeld(touch.id)) widget->onTouchEnded(touch);
}

void TouchGroup::onTouchCancelled(Touch& touch) {
    if (RefPtr<Widget> widget = takeHeld(touch.id)) widget->onTouchCancelled(touch);
}

} // namespace engine::ui
