/*
 * Drives a table of ten equal rows with simulated fingers and compares the notices it sends with
 * the expected sequence. Rows serves as both data source and delegate, and writes each cell notice
 * as a line of text, so order, cell and position are checked in one comparison. Touches go through
 * the stage's dispatcher, and the table sits at the scene's origin, so design coordinates match
 * positions in the view. Tests that look at a later stretch of a gesture clear the record first.
 */
#include "lib/extension/view/CustomTableView.h"

#include <string>
#include <vector>

#include "ViewStage.h"

namespace lib::extension::view {
namespace {

using engine::Vec2;
using engine::ext::TableView;
using engine::ext::TableViewCell;

constexpr float ROW_WIDTH = 600;
constexpr float ROW_HEIGHT = 100;
constexpr unsigned ROWS = 10;
// Four of the ten rows fit into this height. The top row covers y from 300 to 400 and the next
// from 200 to 300.
constexpr engine::Size VIEW{ROW_WIDTH, 400};
// Inside row 0 (the top row) and row 1 below it, in design coordinates.
constexpr Vec2 ROW0{50, 350};
constexpr Vec2 ROW1{50, 250};

// Rows for the table, and a record of every cell notice it hears.
class Rows : public engine::ext::TableViewDataSource, public engine::ext::TableViewDelegate {
public:
    engine::Size cellSizeForTable(TableView*) override { return {ROW_WIDTH, ROW_HEIGHT}; }
    unsigned numberOfCellsInTableView(TableView*) override { return ROWS; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        // A cell that has left the view is taken again if the table has one to give; a new one is
        // made otherwise.
        if (TableViewCell* reused = table->dequeueCell()) return reused;
        TableViewCell* cell = TableViewCell::create();
        cell->setContentSize({ROW_WIDTH, ROW_HEIGHT});
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("unhighlight", cell); }
    // The index passed by the table is written beside the cell's own, so a mismatch between them
    // would show in the text.
    void tableCellPressed(TableView*, TableViewCell* cell, int idx, const Vec2& at) override {
        note("pressed", cell, idx, at);
    }
    void tableCellMoved(TableView*, TableViewCell* cell, int idx, const Vec2& at) override {
        note("moved", cell, idx, at);
    }
    void tableCellReleased(TableView*, TableViewCell* cell, int idx, const Vec2& at) override {
        note("released", cell, idx, at);
    }
    void tableCellCanceled(TableView*, TableViewCell* cell, int idx, const Vec2& at) override {
        note("canceled", cell, idx, at);
    }

    std::vector<std::string> notices;

private:
    void note(const std::string& what, TableViewCell* cell) {
        notices.push_back(what + " " + std::to_string(cell->getIdx()));
    }
    void note(const std::string& what, TableViewCell* cell, int idx, Vec2 at) {
        // Coordinates are cut to whole numbers, which keeps the expected texts short and free of
        // float formatting.
        notices.push_back(what + " " + std::to_string(cell->getIdx()) + " " + std::to_string(idx) + " at " +
                          std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
    }
};

class TableTest : public stage::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        table = CustomTableView::create(&rows, VIEW);
        table->setDelegate(&rows);
        scene->addChild(table);
        frames(1);
    }
    void TearDown() override {
        // The table was given pointers to rows, so its reference goes first, while rows and the
        // scene still exist.
        table = nullptr;
        ViewStage::TearDown();
    }
    using Notices = std::vector<std::string>;

    Rows rows;
    engine::RefPtr<CustomTableView> table;
};

TEST_F(TableTest, FillsTopDown) {
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    // With row 0 at the top, its position in the world is 400 - 100 = 300, although the content is
    // 1000 points high.
    EXPECT_FLOAT_EQ(table->getContainer()->convertToWorldSpace(table->cellAtIndex(0)->getPosition()).y,
                    VIEW.height - ROW_HEIGHT);
    EXPECT_EQ(table->getContainer()->getContentSize().height, ROW_HEIGHT * ROWS);
}

TEST_F(TableTest, ATapReportsPressHighlightThenUnhighlightTouchedAndReleased) {
    press(ROW0);
    // Three points are too few to count as a drag, so the gesture stays a tap. The release notice
    // carries the place where the finger ended, since that is still in row 0.
    drag(ROW0 + Vec2{3, 0});
    release(ROW0 + Vec2{3, 0});
    EXPECT_EQ(rows.notices, (Notices{"pressed 0 0 at 50,350", "highlight 0", "unhighlight 0", "touched 0",
                                     "released 0 0 at 53,350"}));
    EXPECT_EQ(table->getPressLocation(), ROW0);
    EXPECT_EQ(table->getReleaseLocation(), (ROW0 + Vec2{3, 0}));
    EXPECT_EQ(table->getHeldCell(), nullptr);
}

TEST_F(TableTest, ADragReportsMovedAndNeverTouched) {
    press(ROW1);
    drag(ROW1 + Vec2{0, 40});
    drag(ROW1 + Vec2{0, 60});
    release(ROW1 + Vec2{0, 60});
    // Two drag steps give a single moved notice, and it carries the place of the press. The latest
    // place, y = 310, is read from getMoveLocation() instead. The release adds nothing once the
    // finger has dragged.
    EXPECT_EQ(rows.notices, (Notices{"pressed 1 1 at 50,250", "highlight 1", "unhighlight 1", "moved 1 1 at 50,250"}));
    EXPECT_EQ(table->getMoveLocation(), (ROW1 + Vec2{0, 60}));
}

TEST_F(TableTest, AFingerRefusedDuringADragPressesNothing) {
    press(ROW1, 0);
    drag(ROW1 + Vec2{0, 40}, 0);
    // The record is emptied after the drag has begun, so it would show a notice from the second
    // finger as well as one from the first finger's release.
    rows.notices.clear();
    press(ROW0, 1);
    release(ROW0, 1);
    release(ROW1 + Vec2{0, 40}, 0);
    EXPECT_TRUE(rows.notices.empty());
}

// Row 0 ends at y = 300, so 305 lies in row 0 and 296 in row 1. The release then names the pressed
// cell and the place of the press, not the end point.
TEST_F(TableTest, AReleaseOverAnotherRowReportsTheStartingPlace) {
    // Nine points down crosses into row 1 without counting as a drag.
    const Vec2 start{50, 305}, end{50, 296};
    press(start);
    drag(end);
    release(end);
    ASSERT_EQ(rows.notices.size(), 5u);
    EXPECT_EQ(rows.notices.back(), "released 0 0 at 50,305");
}

TEST_F(TableTest, AGridTagsTheReleasedCellWithItsColumn) {
    table->setColumnNum(3);
    table->setCellSize(200, ROW_HEIGHT);
    const struct {
        float x;
        // The column is the x position divided by the cell width of 200, rounded down: 450 gives
        // 2, and 200 already belongs to column 1.
        int column;
    } cases[] = {{50, 0}, {200, 1}, {450, 2}, {599, 2}};
    for (const auto& c : cases) {
        press({c.x, ROW0.y});
        release({c.x, ROW0.y});
        EXPECT_EQ(table->cellAtIndex(0)->getTag(), c.column) << c.x;
    }
    // With a single column the tag goes back to 0, even though 450 / 200 would still give 2.
    table->setColumnNum(1);
    press({450, ROW0.y});
    release({450, ROW0.y});
    EXPECT_EQ(table->cellAtIndex(0)->getTag(), 0);
}

TEST_F(TableTest, ASecondFingerUnhighlightsAndACancelReportsCanceled) {
    press(ROW0, 0);
    press(ROW1, 1);
    EXPECT_EQ(rows.notices, (Notices{"pressed 0 0 at 50,350", "highlight 0", "unhighlight 0"}));
    release(ROW1, 1);
    release(ROW0, 0);
    // Neither finger's release adds a notice: the second touch has already ended the press, and
    // with it the chance of a touched or released notice.
    EXPECT_EQ(rows.notices.size(), 3u);

    rows.notices.clear();
    press(ROW1);
    cancel(ROW1);
    EXPECT_EQ(rows.notices,
              (Notices{"pressed 1 1 at 50,250", "highlight 1", "unhighlight 1", "canceled 1 1 at 50,250"}));
}

// The values are read back as set; no touch or layout is involved.
TEST_F(TableTest, KeepsTheCountsAndSizesItsPageSets) {
    table->setColumnNum(3);
    table->setRowNum(4);
    table->setCellSize(200, 120);
    table->setIsPressedAnimation(true);
    EXPECT_EQ(table->getColumnNum(), 3);
    EXPECT_EQ(table->getRowNum(), 4);
    EXPECT_FLOAT_EQ(table->getCellWidth(), 200);
    EXPECT_FLOAT_EQ(table->getCellHeight(), 120);
    EXPECT_TRUE(table->isPressedAnimation());
}

} // namespace
} // namespace lib::extension::view
