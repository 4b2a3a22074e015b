#pragma once
// The table view of the list pages. It tracks touches itself so that a list page hears of a cell being
// pressed, dragged away, released or cancelled with the touch's location, and, in a grid of several
// columns per row, learns from the released cell's tag which column was touched. A list whose content
// fits its view turns the engine view's bounce flag off.
#include <vector>

#include "engine/widgets/ext/TableView.h"

namespace lib::extension::view {

class CustomTableView : public engine::ext::TableView {
public:
    // A table filled top-down (row 0 at the top) from `dataSource`, with its rows laid out.
    static CustomTableView* create(engine::ext::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                   engine::Node* container = nullptr);
    bool init(engine::ext::TableViewDataSource* dataSource, const engine::Size& viewSize, engine::Node* container);

    void setColumnNum(int columns) { columnNum_ = columns; }
    int getColumnNum() const { return columnNum_; }
    void setRowNum(int rows) { rowNum_ = rows; }
    int getRowNum() const { return rowNum_; }
    void setCellSize(float width, float height);
    float getCellWidth() const { return cellWidth_; }
    float getCellHeight() const { return cellHeight_; }
    // Read by the owning page to decide whether pressed and released cells animate.
    void setIsPressedAnimation(bool enabled) { pressedAnimation_ = enabled; }
    bool isPressedAnimation() const { return pressedAnimation_; }
    // The pressed animation belongs to the owning page; the table itself runs none.
    void execPressedAnimation() {}

    const engine::Vec2& getPressLocation() const { return pressLocation_; }
    const engine::Vec2& getMoveLocation() const { return moveLocation_; }
    const engine::Vec2& getReleaseLocation() const { return releaseLocation_; }
    // A rectangle of the screen where something drawn over the table (a page's bottom panel) takes the
    // touches: the table claims none that begin there, so it neither scrolls nor presses a cell.
    void addCoveredArea(const engine::Rect& area) { covered_.push_back(area); }
    // The cell under the touch that is down, or null.
    engine::ext::TableViewCell* getHeldCell() const { return held_.get(); }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;
    const char* typeName() const override { return "CustomTableView"; }

protected:
    ~CustomTableView() override = default;

private:
    int rowAt(engine::Vec2 world) const;
    // The table's rectangle on the screen: its bounding box placed through its parent.
    engine::Rect screenRect() const;
    int columnAt(engine::Vec2 viewPoint) const;
    void releaseHeld(const engine::Touch& touch);

    int columnNum_ = 0;
    int rowNum_ = 0;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
    bool pressedAnimation_ = false;
    engine::Vec2 pressLocation_{0, 0};
    engine::Vec2 moveLocation_{0, 0};
    engine::Vec2 releaseLocation_{0, 0};
    engine::RefPtr<engine::ext::TableViewCell> held_;
    std::vector<engine::Rect> covered_;
};

} // namespace lib::extension::view
