#pragma once
// A scroll view of rows (or columns) of cells that a data source supplies on demand. Only the cells in
// sight exist; those that scroll away are recycled for reuse through `dequeueCell`. Vertical tables fill
// from the bottom unless told to fill top-down. The delegate hears of touches on cells: pressed and
// highlighted on the touch, unhighlighted and moved when the finger drags the table, unhighlighted,
// touched and released on a tap, and unhighlighted and cancelled when the touch is cancelled.
#include <vector>

#include "engine/widgets/ext/ScrollView.h"
#include "engine/widgets/ext/TableViewCell.h"

namespace engine::ext {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // The size of cell `idx`; by default every cell has the table's one cell size.
    virtual Size tableCellSizeForIndex(TableView* table, unsigned idx);
    virtual Size cellSizeForTable(TableView*) { return {}; }
    // The cell for row `idx`: a dequeued one re-filled, or a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
    virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

// The cell notices; every one does nothing unless overridden. Not retained.
class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
    // With the row and the touch's location, for tables that track presses themselves.
    virtual void tableCellPressed(TableView*, TableViewCell*, int, const Vec2&) {}
    virtual void tableCellMoved(TableView*, TableViewCell*, int, const Vec2&) {}
    virtual void tableCellReleased(TableView*, TableViewCell*, int, const Vec2&) {}
    virtual void tableCellCanceled(TableView*, TableViewCell*, int, const Vec2&) {}
};

enum class E_VerticalFillOrder { TopDown = 0, BottomUp = 1 };

class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize, Node* container = nullptr);
    using ScrollView::init;
    bool init(TableViewDataSource* dataSource, const Size& viewSize, Node* container);

    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getTableDelegate() const { return tableDelegate_; }
    void setVerticalFillOrder(E_VerticalFillOrder order);
    E_VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }

    // Asks the data source again for every cell in sight.
    void reloadData();
    void updateCellAtIndex(unsigned idx);
    void insertCellAtIndex(unsigned idx);
    void removeCellAtIndex(unsigned idx);
    // The cell showing row `idx`, or null when it is not in sight.
    TableViewCell* cellAtIndex(unsigned idx) const;
    // A recycled cell for the data source to fill, or null.
    TableViewCell* dequeueCell();
    // The row at `offset` in the container's space, or -1.
    int indexFromOffset(Vec2 offset) const;
    // Where row `idx` sits in the container.
    Vec2 offsetFromIndex(unsigned idx) const;
    // The cell under the touch that is down, or null.
    TableViewCell* getTouchedCell() const { return touched_.get(); }
    std::size_t usedCellCount() const { return used_.size(); }
    std::size_t freeCellCount() const { return free_.size(); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    const char* typeName() const override { return "ext::TableView"; }

protected:
    void didScroll() override;

private:
    bool vertical() const { return getDirection() != E_ScrollViewDirection::Horizontal; }
    // Fill coordinate: the distance along the table from its first row.
    float fillCoordinate(Vec2 offset) const;
    void updateCellPositions();
    void updateContentSize();
    void placeCell(TableViewCell* cell, unsigned idx);
    void recycle(std::size_t usedIndex);
    int rowAt(Vec2 world) const;

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    E_VerticalFillOrder fillOrder_ = E_VerticalFillOrder::BottomUp;
    // positions_[i] is where row i starts along the table; one more entry holds the end of the last.
    std::vector<float> positions_;
    std::vector<RefPtr<TableViewCell>> used_;
    std::vector<RefPtr<TableViewCell>> free_;
    RefPtr<TableViewCell> touched_;
    int touchedIdx_ = TableViewCell::INVALID_INDEX;
    bool placedOnce_ = false;
    bool refreshing_ = false;
};

} // namespace engine::ext
