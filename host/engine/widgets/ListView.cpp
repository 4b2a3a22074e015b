/*
 * Keeps an ordered array of items beside the scroll view's child tree: the array decides the
 * layout, the tree does the drawing. Changes to items, margin, gravity or size only raise a
 * pending flag, and `prepareLayout` turns any number of them into one `refreshView`. That call
 * sizes the inner container first and then places the items within it. Touches pass through the
 * base class before they are turned into selection events.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine::ui {

ListView* ListView::create() { return makeAutoreleased<ListView>(); }

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(E_ScrollDirection::Vertical);
    return true;
}

void ListView::insertDefaultItem(std::size_t index) {
    if (model_) insertCustomItem(model_->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Widget* item, std::size_t index) {
    if (!item) return;
    // An index past the end appends.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<Widget>(item));
    addChild(item);
    requestRefreshView();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    // Keeps the item alive after it leaves the array, for the `removeChild` call.
    RefPtr<Widget> item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    removeChild(item);
    if (selected_ >= static_cast<int>(items_.size())) selected_ = -1;
    requestRefreshView();
}

void ListView::removeAllItems() {
    // The array is emptied before the children go, so code that runs during a removal already sees
    // an empty list.
    std::vector<RefPtr<Widget>> leaving;
    leaving.swap(items_);
    for (auto& item : leaving) removeChild(item);
    selected_ = -1;
    requestRefreshView();
}

Widget* ListView::getItem(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }

int ListView::getIndex(const Widget* item) const {
    auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::setItemsMargin(float margin) {
    if (margin == margin_) return;
    margin_ = margin;
    requestRefreshView();
}

void ListView::setGravity(E_ListViewGravity gravity) {
    if (gravity == gravity_) return;
    gravity_ = gravity;
    requestRefreshView();
}

void ListView::setContentSize(const Size& size) {
    // The container's size and the items' places across it both depend on the list's size.
    ScrollView::setContentSize(size);
    requestRefreshView();
}

void ListView::prepareLayout() {
    if (refreshPending_) refreshView();
}

// Where an item sits across the list's axis, by gravity.
float ListView::placeAcross(const Widget& item, bool vertical) const {
    const Size& size = item.getContentSize();
    const Vec2& anchor = item.getAnchorPoint();
    const float room = vertical ? getInnerContainerSize().width : getInnerContainerSize().height;
    const float extent = vertical ? size.width : size.height;
    const float share = vertical ? anchor.x : anchor.y;
    // Gravities pair up by low and high edge, so one meant for the other axis still works: `Top`
    // in a column acts as `Right`. With a room of 200, an extent of 80 and an anchor of 0.5, the
    // low edge gives 40, the high edge 160 and the centre 100.
    switch (gravity_) {
    case E_ListViewGravity::Left:
    case E_ListViewGravity::Bottom: return extent * share;
    case E_ListViewGravity::Right:
    case E_ListViewGravity::Top: return room - extent * (1 - share);
    case E_ListViewGravity::CenterHorizontal:
    case E_ListViewGravity::CenterVertical: break;
    }
    return (room - extent) / 2 + extent * share;
}

void ListView::refreshView() {
    // Cleared first, so a request made during the layout stays pending for the next pass.
    refreshPending_ = false;
    // Any direction but `Horizontal` is laid out as a column.
    const bool vertical = getDirection() != E_ScrollDirection::Horizontal;
    float total = 0;
    for (const auto& item : items_) total += vertical ? item->getContentSize().height : item->getContentSize().width;
    // Margins lie only between items: three items of 50 with a margin of 10 need 170.
    if (items_.size() > 1) total += margin_ * static_cast<float>(items_.size() - 1);
    // Must come before the placing, which reads the container's size back.
    setInnerContainerSize(vertical ? Size{contentSize_.width, total} : Size{total, contentSize_.height});
    // Columns fill from the top, rows from the left.
    float cursor = vertical ? getInnerContainerSize().height : 0;
    for (const auto& item : items_) {
        const Size& size = item->getContentSize();
        const Vec2& anchor = item->getAnchorPoint();
        if (vertical) {
            // The y axis points up, so the cursor is the item's top edge and moves down. In a
            // container 300 high, items of 50 with an anchor of 0.5 and a margin of 10 land at 275
            // and 215.
            item->setPosition(placeAcross(*item, true), cursor - size.height * (1 - anchor.y));
            cursor -= size.height + margin_;
        } else {
            item->setPosition(cursor + size.width * anchor.x, placeAcross(*item, false));
            cursor += size.width + margin_;
        }
    }
}

void ListView::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                     const Color3B& parentColor) {
    prepareLayout();
    ScrollView::visit(renderer, parentTransform, parentOpacity, parentColor);
}

Widget* ListView::itemHolding(Widget* widget) const {
    // Climbs from the touched widget to the list, passing over nodes that are not items, such as
    // the inner container.
    for (Node* node = widget; node && node != this; node = node->getParent())
        if (auto* item = dynamic_cast<Widget*>(node); item && getIndex(item) >= 0) return item;
    return nullptr;
}

void ListView::sendListEvent(E_ListViewEventType type) {
    // Calls a copy, so a listener that replaces the list's listener doesn't destroy the one
    // running.
    ListViewEventListener listener = listListener_;
    listener(this, type);
}

void ListView::interceptTouchEvent(E_TouchEventType phase, Widget* sender, Touch& touch) {
    // A listener may drop the last other reference to the list.
    RefPtr<ListView> keep(this);
    // Read before the base class handles the touch, since that may end the drag.
    const bool dragged = isDragging();
    ScrollView::interceptTouchEvent(phase, sender, touch);
    if (phase != E_TouchEventType::Began && phase != E_TouchEventType::Ended) return;
    Widget* item = itemHolding(sender);
    if (!item) return;
    if (phase == E_TouchEventType::Began) {
        selected_ = getIndex(item);
        sendListEvent(E_ListViewEventType::SelectedItemStart);
    } else if (!dragged && sender->hitTest(touch.getLocation())) {
        // A drag that scrolled the list selects nothing.
        sendListEvent(E_ListViewEventType::SelectedItemEnd);
    }
}

Widget* ListView::createCloneInstance() const { return ListView::create(); }

void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) return;
    margin_ = list->margin_;
    gravity_ = list->gravity_;
    listListener_ = list->listListener_;
    // The model is shared, not cloned; default items are cloned from it on insertion.
    model_ = list->model_;
}

void ListView::copyClonedWidgetChildren(const Widget* model) {
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) return;
    // Going through `pushBackCustomItem` enters each copy in both the array and the child tree.
    for (const auto& item : list->items_)
        if (Widget* copy = item->clone()) pushBackCustomItem(copy);
}

} // namespace engine::ui
