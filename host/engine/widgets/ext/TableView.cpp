/*
 * Shows a long list with cells only for the rows in sight. positions_ holds the running edges of
 * the rows, and didScroll compares them with the visible stretch, recycles cells that left it and
 * asks the data source for rows that lack one. Changes to the rows go through updateCellPositions,
 * then updateContentSize, then didScroll, in that order, as each uses the result of the one
 * before. Touches pass through the scroll view as well, and a pressed cell is given up once a drag
 * or a second finger takes over.
 */
#include "engine/widgets/ext/TableView.h"

#include <algorithm>
#include <cassert>

namespace engine::ext {

Size TableViewDataSource::tableCellSizeForIndex(TableView* table, unsigned) { return cellSizeForTable(table); }

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    return makeAutoreleased<TableView>(dataSource, viewSize, container);
}

bool TableView::init(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    if (!ScrollView::init(viewSize, container)) return false;
    dataSource_ = dataSource;
    setDirection(E_ScrollViewDirection::Vertical);
    // The edges come first, since updateContentSize reads the last one. Placing the table then
    // scrolls it, so the data source may be asked for cells before init returns.
    updateCellPositions();
    updateContentSize();
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(E_VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    if (!used_.empty()) reloadData();
}

// ---- geometry ----

void TableView::updateCellPositions() {
    const unsigned count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    // Sizes of 40, 60 and 50 give the edges 0, 40, 100 and 150: row i spans edges i to i + 1, and
    // the last edge is the total length. With no rows the single 0 remains, so back() is valid and
    // a size below 2 means an empty table.
    positions_.assign(count + 1, 0.0f);
    for (unsigned i = 0; i < count; ++i) {
        const Size size = dataSource_->tableCellSizeForIndex(this, i);
        positions_[i + 1] = positions_[i] + (vertical() ? size.height : size.width);
    }
}

void TableView::updateContentSize() {
    const float total = positions_.back();
    // setContentSize calls didScroll while the offset still belongs to the old size; the flag
    // stops it from recycling or requesting cells on that basis.
    refreshing_ = true;
    setContentSize(vertical() ? Size{viewSize_.width, total} : Size{total, viewSize_.height});
    refreshing_ = false;
    // In top-down order a cell's place depends on the content height, so cells already shown must
    // move when the height changes.
    for (auto& cell : used_) cell->setPosition(offsetFromIndex(static_cast<unsigned>(cell->getIdx())));
    if (!placedOnce_) {
        // Tables start at their first rows: the top of a column, the left of a row.
        placedOnce_ = true;
        setContentOffset(vertical() ? Vec2{0, minContainerOffset().y} : Vec2{0, 0});
        return;
    }
    // Rows came or went: keep the view within the new limits.
    relocateContainer(false);
}

// Maps a container point to the distance from row 0. In top-down order y is flipped: with content
// 150 high, y = 110 gives 40.
float TableView::fillCoordinate(Vec2 offset) const {
    if (!vertical()) return offset.x;
    return fillOrder_ == E_VerticalFillOrder::TopDown ? container_->getContentSize().height - offset.y : offset.y;
}

int TableView::indexFromOffset(Vec2 offset) const {
    const float along = fillCoordinate(offset);
    if (positions_.size() < 2 || along < 0 || along >= positions_.back()) return TableViewCell::INVALID_INDEX;
    // The first edge beyond the point closes its row, so a shared edge belongs to the later row:
    // with edges 0, 40, 100 and 150, a point at 40 finds 100 at place 2 and gives row 1.
    auto above = std::upper_bound(positions_.begin(), positions_.end(), along);
    return static_cast<int>(above - positions_.begin()) - 1;
}

// Gives the cell's lower left corner. Top-down rows therefore use their far edge: row 0 with size
// 40 in content 150 high sits at y = 110.
Vec2 TableView::offsetFromIndex(unsigned idx) const {
    if (idx + 1 >= positions_.size()) return {0, 0};
    if (!vertical()) return {positions_[idx], 0};
    if (fillOrder_ == E_VerticalFillOrder::TopDown)
        return {0, container_->getContentSize().height - positions_[idx + 1]};
    return {0, positions_[idx]};
}

// ---- cells ----

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (const auto& cell : used_)
        if (cell->getIdx() == static_cast<int>(idx)) return cell.get();
    return nullptr;
}

// Hands out the cell that has been spare the longest, or null when there is none.
TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) return nullptr;
    TableViewCell* cell = free_.front().get();
    // The autorelease pool keeps it alive until the data source hands it back.
    cell->retain();
    cell->autorelease();
    free_.erase(free_.begin());
    return cell;
}

void TableView::recycle(std::size_t usedIndex) {
    // Holds the cell while it changes lists. It leaves used_ before the delegate is called, so
    // cellAtIndex no longer finds it during that call.
    RefPtr<TableViewCell> cell = used_[usedIndex];
    used_.erase(used_.begin() + static_cast<std::ptrdiff_t>(usedIndex));
    if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
    // A recycled cell may soon stand for another row, so the running touch must let go of it.
    if (touched_ == cell) touched_ = nullptr;
    cell->reset();
    free_.push_back(cell);
    if (cell->getParent() == container_.get()) container_->removeChild(cell, true);
}

void TableView::placeCell(TableViewCell* cell, unsigned idx) {
    assert(idx + 1 < positions_.size() && "placing a cell for a row the table does not have");
    RefPtr<TableViewCell> keep(cell);
    // A cell on show must not stay in the spare list, or dequeueCell could hand it out a second
    // time.
    free_.erase(std::remove(free_.begin(), free_.end(), cell), free_.end());
    cell->setIdx(static_cast<int>(idx));
    cell->setAnchorPoint({0, 0});
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != container_.get()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        container_->addChild(cell);
    }
    // Keeps used_ in row order: with rows 2, 3 and 5 shown, row 4 goes in before 5.
    auto at =
        std::find_if(used_.begin(), used_.end(), [idx](const auto& c) { return c->getIdx() > static_cast<int>(idx); });
    used_.insert(at, keep);
}

void TableView::updateCellAtIndex(unsigned idx) {
    if (!dataSource_ || idx + 1 >= positions_.size()) return;
    for (std::size_t i = 0; i < used_.size(); ++i)
        if (used_[i]->getIdx() == static_cast<int>(idx)) {
            recycle(i);
            break;
        }
    // The old cell is already spare by now, so the data source may get the same one back from
    // dequeueCell. If it returns null the row stays empty, and the next didScroll that finds it in
    // sight asks again.
    if (TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx)) placeCell(cell, idx);
}

void TableView::reloadData() {
    while (!used_.empty()) recycle(used_.size() - 1);
    updateCellPositions();
    updateContentSize();
    didScroll();
}

// The data source must already count the new row. With rows 3, 4 and 5 shown, inserting at 4
// renumbers them to 3, 5 and 6 and then asks for a new cell 4.
void TableView::insertCellAtIndex(unsigned idx) {
    updateCellPositions();
    if (idx + 1 >= positions_.size()) return;
    for (auto& cell : used_)
        if (cell->getIdx() >= static_cast<int>(idx)) cell->setIdx(cell->getIdx() + 1);
    // Comes after the renumbering, because it places the shown cells by their index.
    updateContentSize();
    updateCellAtIndex(idx);
    didScroll();
}

// The data source must already have dropped the row. Later cells move down by one even when the
// removed row was not on show.
void TableView::removeCellAtIndex(unsigned idx) {
    for (std::size_t i = 0; i < used_.size(); ++i)
        if (used_[i]->getIdx() == static_cast<int>(idx)) {
            recycle(i);
            break;
        }
    for (auto& cell : used_)
        if (cell->getIdx() > static_cast<int>(idx)) cell->setIdx(cell->getIdx() - 1);
    updateCellPositions();
    updateContentSize();
    didScroll();
}

void TableView::didScroll() {
    // The delegate hears of the scroll first, even while refreshing_ holds back the work on cells.
    ScrollView::didScroll();
    if (!dataSource_ || refreshing_ || positions_.size() < 2) return;
    // The rows in sight, in fill coordinates.
    const Vec2 origin = -container_->getPosition() / container_->getScale();
    const Size sight{viewSize_.width / container_->getScale(), viewSize_.height / container_->getScale()};
    float low = fillCoordinate(origin), high = fillCoordinate(origin + Vec2{sight.width, sight.height});
    if (low > high) std::swap(low, high);
    const float total = positions_.back();
    const int last = static_cast<int>(positions_.size()) - 2;
    // With edges 0, 40, 100 and 150, a stretch from 50 to 120 gives rows 1 to 2. One from exactly
    // 40 to 100 gives row 1 alone, as lower_bound leaves out a row that only touches the far edge.
    int first = static_cast<int>(std::upper_bound(positions_.begin(), positions_.end(), low) - positions_.begin()) - 1;
    int end = static_cast<int>(std::lower_bound(positions_.begin(), positions_.end(), high) - positions_.begin()) - 1;
    if (high <= 0 || low >= total) {
        // An empty range: the loops below recycle what is shown and request nothing.
        first = last + 1;
        end = last;
    }
    first = std::max(first, 0);
    end = std::min(end, last);
    // Runs backwards because recycle erases from used_, which shifts the entries after the erased
    // one.
    for (std::size_t i = used_.size(); i-- > 0;)
        if (used_[i]->getIdx() < first || used_[i]->getIdx() > end) recycle(i);
    for (int idx = first; idx <= end; ++idx)
        if (!cellAtIndex(static_cast<unsigned>(idx))) updateCellAtIndex(static_cast<unsigned>(idx));
}

// ---- touches ----

int TableView::rowAt(Vec2 world) const { return indexFromOffset(container_->convertToNodeSpace(world)); }

bool TableView::onTouchBegan(Touch& touch) {
    RefPtr<TableView> keep(this);
    if (!ScrollView::onTouchBegan(touch)) return false;
    if (getTouches().size() != 1) {
        // A second finger zooms: the held cell is no longer pressed.
        if (RefPtr<TableViewCell> cell = std::move(touched_); cell && tableDelegate_)
            tableDelegate_->tableCellUnhighlight(this, cell);
        return true;
    }
    touchedIdx_ = rowAt(touch.getLocation());
    // The index is kept apart from the cell, because the row may have no cell and a cell's own
    // index can change during the touch.
    touched_ = touchedIdx_ >= 0 ? cellAtIndex(static_cast<unsigned>(touchedIdx_)) : nullptr;
    if (touched_ && tableDelegate_) {
        RefPtr<TableViewCell> cell = touched_;
        tableDelegate_->tableCellPressed(this, cell, touchedIdx_, touch.getLocation());
        // The press callback may reload the table; recycle then clears touched_, and the highlight
        // is not sent for a cell that is gone.
        if (touched_ == cell) tableDelegate_->tableCellHighlight(this, cell);
    }
    return true;
}

void TableView::onTouchMoved(Touch& touch) {
    RefPtr<TableView> keep(this);
    ScrollView::onTouchMoved(touch);
    if (!touched_ || !isTouchMoved()) return;
    // Moving the cell out ends the press, so the moved callback comes at most once per press and
    // lifting the finger later is no tap.
    RefPtr<TableViewCell> cell = std::move(touched_);
    if (!tableDelegate_) return;
    tableDelegate_->tableCellUnhighlight(this, cell);
    tableDelegate_->tableCellMoved(this, cell, rowAt(touch.getStartLocation()), touch.getStartLocation());
}

void TableView::onTouchEnded(Touch& touch) {
    RefPtr<TableView> keep(this);
    // A cell is still held only if neither a drag nor a second finger took over. Its callbacks run
    // before the base class drops the touch, so getTouches still includes this finger. A release
    // outside the view only removes the highlight.
    if (RefPtr<TableViewCell> cell = std::move(touched_); cell && tableDelegate_) {
        tableDelegate_->tableCellUnhighlight(this, cell);
        if (getViewRect().contains(touch.getLocation())) {
            tableDelegate_->tableCellTouched(this, cell);
            tableDelegate_->tableCellReleased(this, cell, touchedIdx_, touch.getLocation());
        }
    }
    ScrollView::onTouchEnded(touch);
}

void TableView::onTouchCancelled(Touch& touch) {
    RefPtr<TableView> keep(this);
    // Here the base class goes first, so the delegate finds the touch already dropped.
    ScrollView::onTouchCancelled(touch);
    if (RefPtr<TableViewCell> cell = std::move(touched_); cell && tableDelegate_) {
        tableDelegate_->tableCellUnhighlight(this, cell);
        tableDelegate_->tableCellCanceled(this, cell, touchedIdx_, touch.getStartLocation());
    }
}

} // namespace engine::ext
