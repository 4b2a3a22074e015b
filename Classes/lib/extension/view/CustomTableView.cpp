#include "lib/extension/view/CustomTableView.h"

#include <cmath>

namespace lib::extension::view {

using engine::Touch;
using engine::Vec2;
using engine::ext::ScrollView;
using engine::ext::TableViewCell;

namespace {
// Below this many columns a row is one cell and every release reports column 0.
constexpr int GRID_COLUMNS = 2;
} // namespace

CustomTableView* CustomTableView::create(engine::ext::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                         engine::Node* container) {
    return engine::makeAutoreleased<CustomTableView>(dataSource, viewSize, container);
}

bool CustomTableView::init(engine::ext::TableViewDataSource* dataSource, const engine::Size& viewSize,
                           engine::Node* container) {
    if (!TableView::init(dataSource, viewSize, container)) return false;
    setVerticalFillOrder(engine::ext::E_VerticalFillOrder::TopDown);
    reloadData();
    return true;
}

void CustomTableView::setCellSize(float width, float height) {
    cellWidth_ = width;
    cellHeight_ = height;
}

int CustomTableView::rowAt(Vec2 world) const { return indexFromOffset(container_->convertToNodeSpace(world)); }

engine::Rect CustomTableView::screenRect() const {
    engine::Rect box = getBoundingBox();
    // The engine view sizes itself to its content; the table shows only its view size of it.
    box.size = getViewSize();
    if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
    return box;
}

int CustomTableView::columnAt(Vec2 viewPoint) const {
    if (columnNum_ < GRID_COLUMNS || cellWidth_ <= 0) return 0;
    return static_cast<int>(std::floor(viewPoint.x / cellWidth_));
}

// The engine table's own cell tracking is skipped: this table reports the cells itself.
bool CustomTableView::onTouchBegan(Touch& touch) {
    if (!isVisible()) return false;
    for (const engine::Rect& area : covered_)
        if (area.contains(touch.getLocation())) return false;
    engine::RefPtr<CustomTableView> keep(this);
    pressLocation_ = touch.getLocation();
    // A touch the view refuses never ends here, so it must not press a cell either.
    if (!ScrollView::onTouchBegan(touch)) return false;
    engine::ext::TableViewDelegate* delegate = getTableDelegate();
    if (getTouches().size() != 1) {
        // A second finger zooms: the held cell is no longer pressed.
        if (engine::RefPtr<TableViewCell> cell = std::move(held_); cell && delegate)
            delegate->tableCellUnhighlight(this, cell);
        return true;
    }
    const int index = rowAt(touch.getLocation());
    held_ = index >= 0 ? cellAtIndex(static_cast<unsigned>(index)) : nullptr;
    if (held_ && delegate) {
        engine::RefPtr<TableViewCell> cell = held_;
        delegate->tableCellPressed(this, cell, index, touch.getLocation());
        if (held_ == cell) delegate->tableCellHighlight(this, cell);
    }
    return true;
}

void CustomTableView::onTouchMoved(Touch& touch) {
    engine::RefPtr<CustomTableView> keep(this);
    moveLocation_ = touch.getLocation();
    ScrollView::onTouchMoved(touch);
    if (!held_ || !isTouchMoved()) return;
    // A cell that was dragged is never reported as touched.
    engine::RefPtr<TableViewCell> cell = std::move(held_);
    engine::ext::TableViewDelegate* delegate = getTableDelegate();
    if (!delegate) return;
    delegate->tableCellUnhighlight(this, cell);
    delegate->tableCellMoved(this, cell, rowAt(touch.getStartLocation()), touch.getStartLocation());
}

void CustomTableView::onTouchEnded(Touch& touch) {
    if (!isVisible()) return;
    engine::RefPtr<CustomTableView> keep(this);
    releaseLocation_ = touch.getLocation();
    if (held_) releaseHeld(touch);
    ScrollView::onTouchEnded(touch);
}

void CustomTableView::releaseHeld(const Touch& touch) {
    engine::RefPtr<TableViewCell> cell = std::move(held_);
    engine::ext::TableViewDelegate* delegate = getTableDelegate();
    const int startIndex = rowAt(touch.getStartLocation());
    // A finger that ends over another row reports where it began.
    const Vec2 location = rowAt(touch.getLocation()) == startIndex ? touch.getLocation() : touch.getStartLocation();
    if (!delegate || !screenRect().contains(location)) return;
    cell->setTag(columnAt(convertToNodeSpace(releaseLocation_)));
    delegate->tableCellUnhighlight(this, cell);
    delegate->tableCellTouched(this, cell);
    delegate->tableCellReleased(this, cell, startIndex, location);
}

void CustomTableView::onTouchCancelled(Touch& touch) {
    engine::RefPtr<CustomTableView> keep(this);
    ScrollView::onTouchCancelled(touch);
    engine::RefPtr<TableViewCell> cell = std::move(held_);
    engine::ext::TableViewDelegate* delegate = getTableDelegate();
    if (!cell || !delegate) return;
    delegate->tableCellUnhighlight(this, cell);
    delegate->tableCellCanceled(this, cell, rowAt(touch.getStartLocation()), touch.getStartLocation());
}

} // namespace lib::extension::view
