/*
 * Turns touches into a selected item and, on release, an activation. The listener made in init
 * hands its four callbacks to the touch handlers, which share selected_ and tracking_: a press
 * picks an item, moves pick again, and a release or cancel clears both. The listener sits in the
 * dispatcher between onEnter and onExit, so init has to run before the menu enters a scene.
 */
#include "engine/widgets/Menu.h"

#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

namespace {
TouchDispatcher& dispatcher() { return Director::instance().getTouchDispatcher(); }
} // namespace

Menu* Menu::create() { return makeAutoreleased<Menu>(); }

Menu* Menu::createWithItem(MenuItem* item) {
    Menu* menu = create();
    if (menu && item) menu->addChild(item);
    return menu;
}

bool Menu::init() {
    if (!Node::init()) return false;
    // A menu covers the screen, centred, and its items stand where they are put within it.
    const Size win = Director::instance().getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    listener_->onCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    dispatcher().addListener(listener_, priority_, this);
}

void Menu::onExit() {
    dispatcher().removeListener(listener_);
    // Without clearing both, an item could come back still highlighted, and a leftover tracking_
    // would make every later press be refused.
    select(nullptr);
    tracking_ = false;
    Node::onExit();
}

void Menu::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    listener_->setEnabled(enabled);
}

void Menu::setTouchPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    dispatcher().setPriority(listener_, priority);
}

MenuItem* Menu::itemForTouch(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    // The backwards walk relies on sorted children: where items overlap, the one latest in the
    // order wins.
    sortAllChildren();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->rect().contains(local)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_.get()) return;
    // selected_ is already empty when unselected() runs, and the local reference holds the old
    // item through that call.
    if (RefPtr<MenuItem> old = std::move(selected_)) old->unselected();
    selected_ = item;
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch& touch) {
    // One press at a time: a second finger is refused until the first lifts or is cancelled.
    if (!enabled_ || tracking_) return false;
    // A menu whose own flag is visible still takes no touch while an ancestor is hidden.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    MenuItem* item = itemForTouch(touch.getLocation());
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch& touch) { select(itemForTouch(touch.getLocation())); }

void Menu::onTouchEnded(Touch& touch) {
    tracking_ = false;
    // select(nullptr) empties selected_, so the item is held here. It is unselected before its
    // callback runs, and the hit test is repeated at the release point, so sliding off the item
    // first activates nothing.
    RefPtr<MenuItem> item = selected_;
    select(nullptr);
    if (item && item == itemForTouch(touch.getLocation())) item->activate();
}

void Menu::onTouchCancelled(Touch&) {
    tracking_ = false;
    select(nullptr);
}

} // namespace engine
