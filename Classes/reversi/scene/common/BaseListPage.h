#pragma once
// The base that the game's grid lists stand on (units, partners, mail): a vertical table whose rows each
// hold a fixed number of cell nodes, with presses, drags and releases reported per cell, a press animation,
// a scroll bar, and the list's scroll position remembered under its screen so that it reopens there.
// It is not a node: a screen derives from it and from a page class, and hands it the node that holds the
// table and the bar (`setBasePage`, before `setCustomTableView`).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ext/TableView.h"
#include "lib/extension/view/CustomTableView.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/common/parts/ScrollBar.h"

namespace reversi::scene::common {

class BaseListPage : public engine::ext::TableViewDataSource, public engine::ext::TableViewDelegate {
public:
    // A cell's address in the grid.
    struct Cell {
        int32_t column = 0;
        int32_t row = 0;
    };

    // Content that fits its view sits this much further right, where the hidden bar would be.
    static constexpr float NO_BAR_SHIFT = 17;
    // The bar stands at this x, its top this far below the design top, and is this much shorter than the
    // design height.
    static constexpr float BAR_X = 624;
    static constexpr float BAR_TOP_MARGIN = 220;
    static constexpr float BAR_LENGTH_MARGIN = 350;

    BaseListPage() = default;
    ~BaseListPage() override = default;

    void setBasePage(engine::Node* node);
    // Builds the table: `rows` rows of `columns` cell nodes of `cellSize`; `pressedAnimation` switches the
    // press animation of the cells. Always vertical.
    void setCustomTableView(int32_t direction, int32_t columns, uint32_t rows, const engine::Size& cellSize,
                            const engine::Vec2& position, const engine::Size& viewSize, bool pressedAnimation);

    // Data source and delegate of the table.
    engine::Size cellSizeForTable(engine::ext::TableView* table) override = 0;
    engine::ext::TableViewCell* tableCellAtIndex(engine::ext::TableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(engine::ext::TableView* table) override;
    void scrollViewDidScroll(engine::ext::ScrollView* view) override;
    void scrollViewDidZoom(engine::ext::ScrollView*) override {}
    void tableCellTouched(engine::ext::TableView*, engine::ext::TableViewCell*) override {}
    void tableCellPressed(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int row,
                          const engine::Vec2& point) override;
    void tableCellMoved(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int row,
                        const engine::Vec2& point) override;
    void tableCellReleased(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int row,
                           const engine::Vec2& point) override;
    void tableCellCanceled(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int row,
                           const engine::Vec2& point) override;

    // How far the list is scrolled: 0 at the bottom (or dragged past the top), 100 at the top.
    virtual int32_t getPercent();
    // The node for a cell, or null to leave its place empty.
    virtual engine::Node* cellNodeAtIndex(int32_t column, int32_t row) = 0;
    // The node of a built row's column, or null.
    virtual engine::Node* getCellNode(int32_t row, int32_t column);
    virtual void setAction(Action::E_Action action) { action_ = action; }
    virtual Action::E_Action getAction() { return action_; }
    virtual void onTouchBeganCell(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int32_t column,
                                  int32_t row, engine::Node* node, const engine::Vec2& point) = 0;
    virtual void onTouchMovedCell(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int32_t column,
                                  int32_t row, engine::Node* node, const engine::Vec2& point) = 0;
    virtual void onTouchEndedCell(engine::ext::TableView* table, engine::ext::TableViewCell* cell, int32_t column,
                                  int32_t row, engine::Node* node, const engine::Vec2& point) = 0;
    virtual void runPressedAction(engine::Node* node);
    virtual void runReleasedAction(engine::Node* node);
    virtual void runCanceledAction(engine::Node* node);

    engine::Vec2 getCellNodeWorldPosition(const Cell& cell);
    // What a list does on building its table: it opens where it was last scrolled under its action, or at
    // `defaultOffset` when it never was.
    void restoreScrollPosition(const engine::Vec2& defaultOffset);
    // Presses and releases count only inside the touch area and outside every excluded area. What covers an
    // excluded area takes its touches: the table claims none there (areas added after `setCustomTableView`).
    void setTouchArea(const engine::Rect& area) { touchArea_ = area; }
    void addExcludedArea(const engine::Rect& area);
    void setCellMargin(float margin) { cellMargin_ = margin; }
    void setRowIndexOffset(int32_t offset) { rowIndexOffset_ = offset; }
    // Bit c set when column c of the row holds a real cell node.
    uint32_t getRowMask(int32_t row) const;

    lib::extension::view::CustomTableView* getCustomTableView() const { return tableView_.get(); }
    parts::ScrollBar* getScrollBar() const { return scrollBar_.get(); }

private:
    // Whether `point`, a world point, may press or release a cell.
    bool isInTouchArea(const engine::Vec2& point) const;
    // The row node of a table cell, tagged with its row.
    static engine::Node* rowNodeOf(engine::ext::TableViewCell* cell, int row);
    // Calls `act` for each column whose node the point hits; with `realOnly`, only real cell nodes.
    template <class Act>
    void forEachHitColumn(engine::ext::TableViewCell* cell, int row, const engine::Vec2& point, bool realOnly, Act act);
    bool pressAnimationOn() const { return tableView_ && tableView_->isPressedAnimation(); }

    uint32_t rows_ = 0;
    float cellMargin_ = 0;
    // Children of the base page, which owns them; null once it has let them go.
    engine::WeakPtr<lib::extension::view::CustomTableView> tableView_;
    int32_t columns_ = 0;
    uint32_t rowsAgain_ = 0;
    int32_t rowIndexOffset_ = 0;
    engine::Size cellSize_{0, 0};
    engine::WeakPtr<parts::ScrollBar> scrollBar_;
    engine::Rect touchArea_{};
    std::vector<engine::Rect> excludedAreas_;
    Action::E_Action action_ = Action::E_Action::NONE;
    std::map<int32_t, uint32_t> rowMasks_;
    engine::WeakPtr<engine::Node> basePage_;
    bool building_ = false;
};

} // namespace reversi::scene::common
