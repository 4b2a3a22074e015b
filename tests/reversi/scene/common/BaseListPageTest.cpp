/*
 * Drives a list page with real frames and touches in a running scene. GridPage supplies cells of
 * 150 by 150 and logs the cell calls it hears, while the fixture puts the page on a fresh base
 * node and turns column and row into screen points. A test builds a page, taps, drags or sets the
 * table's offset, then reads the log, the row masks, the percent or the table itself. Frames have
 * to run between touches and checks, because the scene only moves on when the director is stepped.
 */
#include "reversi/scene/common/BaseListPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/common/ListStage.h"

namespace reversi::scene::common {
namespace {

using engine::Vec2;
using engine::ext::TableView;
using engine::ext::TableViewCell;

constexpr float CELL = 150;
constexpr int32_t COLUMNS = 4;
// The view is 600 wide and 450 high, so three rows are in sight: two rows leave room, three fill
// it exactly and six have to scroll.
constexpr engine::Size VIEW{CELL * COLUMNS, 450};
// The table's bottom-left corner on the screen.
constexpr Vec2 ORIGIN{0, 100};

// A grid whose cells are placed by column; `holes` lists the "column,row" places left empty.
class GridPage : public BaseListPage {
public:
    engine::Size cellSizeForTable(TableView*) override { return {CELL * COLUMNS, CELL}; }
    engine::Node* cellNodeAtIndex(int32_t column, int32_t row) override {
        // A hole is matched as text, so it must be written without spaces: "2,0" is column 2 of
        // row 0. Returning null is how a page says that a place has no node.
        for (const std::string& hole : holes)
            if (hole == std::to_string(column) + "," + std::to_string(row)) return nullptr;
        engine::Node* node = engine::Node::create();
        // Centres the node in its column and row: column 2 gives x = 150 * 2.5 = 375, with y = 75.
        node->setPosition({CELL * (static_cast<float>(column) + 0.5f), CELL / 2});
        return node;
    }
    void onTouchBeganCell(TableView*, TableViewCell*, int32_t column, int32_t row, engine::Node*,
                          const Vec2&) override {
        heard.push_back("began " + std::to_string(column) + "," + std::to_string(row));
    }
    void onTouchMovedCell(TableView*, TableViewCell*, int32_t column, int32_t row, engine::Node*,
                          const Vec2&) override {
        heard.push_back("moved " + std::to_string(column) + "," + std::to_string(row));
    }
    void onTouchEndedCell(TableView*, TableViewCell*, int32_t column, int32_t row, engine::Node*,
                          const Vec2&) override {
        heard.push_back("ended " + std::to_string(column) + "," + std::to_string(row));
    }

    std::vector<std::string> holes;
    std::vector<std::string> heard;
};

class BaseListPageTest : public ListStage {
protected:
    // A page of `rows` rows on a fresh base node, taking touches over its whole view.
    engine::Node* build(GridPage& page, uint32_t rows, Action::E_Action action = Action::UNIT_LIST) {
        engine::Node* base = engine::Node::create();
        scene->addChild(base);
        page.setAction(action);
        page.setBasePage(base);
        // Holes have to be set on the page before this point, since the table asks cellNodeAtIndex
        // for its nodes while it fills.
        page.setCustomTableView(0, COLUMNS, rows, {CELL, CELL}, ORIGIN, VIEW, true);
        page.setTouchArea({ORIGIN, VIEW});
        step();
        return base;
    }
    // Runs a frame after the press and another after the release, so that the page handles each of
    // them before the test reads the log.
    void tapAt(Vec2 at) {
        engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
        touches.touchBegan(0, at);
        step();
        touches.touchEnded(0, at);
        step();
    }
    // Moves the finger in eight equal parts, one frame each, so the table sees a drag and not a
    // jump. The 60 frames after the release give it one second to come to rest before its offset
    // is read.
    void drag(Vec2 from, Vec2 to) {
        engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
        touches.touchBegan(0, from);
        for (int i = 1; i <= 8; ++i) {
            touches.touchMoved(0, from + (to - from) * (static_cast<float>(i) / 8));
            step();
        }
        touches.touchEnded(0, to);
        step(60);
    }
    // The centre of a cell of the top rows in sight, in design coordinates.
    static Vec2 cellAt(int column, int row) {
        // Screen y grows upwards while rows count downwards: column 1, row 0 gives x = 225 and y =
        // 100 + 450 - 75 = 475. The answer fits the real cells only while the list rests with a
        // whole row at the top edge.
        return {CELL * (static_cast<float>(column) + 0.5f),
                ORIGIN.y + VIEW.height - CELL * (static_cast<float>(row) + 0.5f)};
    }
};

TEST_F(BaseListPageTest, EmptyPlacesStayEmptyAndTakeNoPresses) {
    GridPage page;
    page.holes = {"2,0", "3,0"};
    build(page, 6);
    // Bit n of a row mask stands for column n: with columns 2 and 3 empty, row 0 keeps bits 0 and
    // 1, and the full row 1 has all four.
    EXPECT_EQ(page.getRowMask(0), 0b0011u);
    EXPECT_EQ(page.getRowMask(1), 0b1111u);
    ASSERT_NE(page.getCellNode(0, 2), nullptr);
    tapAt(cellAt(1, 0));
    tapAt(cellAt(3, 0));
    tapAt(cellAt(3, 1));
    // The middle tap fell on the hole at 3,0 and left no entry, while each of the other two left
    // one began and one ended.
    EXPECT_EQ(page.heard, (std::vector<std::string>{"began 1,0", "ended 1,0", "began 3,1", "ended 3,1"}));
}

TEST_F(BaseListPageTest, PressesOutsideTheTouchAreaOrInsideAnExcludedAreaAreIgnored) {
    GridPage page;
    build(page, 6);
    // The area is given by its bottom-left corner: y = 100 + 450 - 150 = 400, so it covers just
    // the top left cell, and the tap at (75, 475) falls inside it.
    page.addExcludedArea({{0, ORIGIN.y + VIEW.height - CELL}, {CELL, CELL}});
    tapAt(cellAt(0, 0));
    // Narrowed to 300, the touch area holds columns 0 and 1 only: the tap at x = 525 is outside
    // and the one at x = 225 is inside.
    page.setTouchArea({ORIGIN, {CELL * 2, VIEW.height}});
    tapAt(cellAt(3, 1));
    tapAt(cellAt(1, 1));
    EXPECT_EQ(page.heard, (std::vector<std::string>{"began 1,1", "ended 1,1"}));
}

TEST_F(BaseListPageTest, APressShrinksTheCellAndAReleaseRestoresIt) {
    GridPage page;
    build(page, 6);
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    touches.touchBegan(0, cellAt(2, 1));
    // The finger stays down for 20 frames, a third of a second, so that the shrinking has ended
    // when the scale is read.
    step(20);
    // getCellNode takes the row first, whereas cellAt takes the column first, so both calls mean
    // column 2 of row 1.
    EXPECT_FLOAT_EQ(page.getCellNode(1, 2)->getScale(), 0.9f);
    touches.touchEnded(0, cellAt(2, 1));
    step(20);
    EXPECT_FLOAT_EQ(page.getCellNode(1, 2)->getScale(), 1.0f);
}

TEST_F(BaseListPageTest, AListThatFitsHasNoBarAndSitsFurtherRight) {
    GridPage page;
    // Two rows need 300 of the 450 in the view, so nothing can scroll.
    build(page, 2);
    EXPECT_FALSE(page.getScrollBar()->isVisible());
    EXPECT_FALSE(page.getCustomTableView()->isBounceable());
    EXPECT_FLOAT_EQ(page.getCustomTableView()->getPosition().x, ORIGIN.x + BaseListPage::NO_BAR_SHIFT);
    EXPECT_EQ(page.getPercent(), 0);

    GridPage exact;
    // Three rows fill the view exactly: the scroll range is zero, and the percent must still come
    // out as 0.
    build(exact, 3);
    EXPECT_EQ(exact.getPercent(), 0);
}

TEST_F(BaseListPageTest, APageThatMovesItsListToAnotherHolderShowsOneBar) {
    GridPage page;
    engine::Node* first = engine::Node::create();
    scene->addChild(first);
    // The page gets its first holder here and its second inside build, so the bar made for the
    // first must not stay behind.
    page.setBasePage(first);
    engine::Node* second = build(page, 10);
    // Counts direct children by their real type, so a bar nested deeper in the holder would not be
    // found.
    const auto bars = [](engine::Node* holder) {
        int count = 0;
        for (const auto& child : holder->getChildren()) count += dynamic_cast<parts::ScrollBar*>(child.get()) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(bars(first), 0) << "the earlier holder's bar is gone";
    EXPECT_EQ(bars(second), 1);
    EXPECT_TRUE(page.getScrollBar()->isVisible());
}

TEST_F(BaseListPageTest, ThePercentRunsFromTheTopDown) {
    GridPage page;
    build(page, 6);
    TableView* table = page.getCustomTableView();
    // Six rows of 150 in a view of 450 leave 450 to scroll. The offset runs from its negative
    // minimum at the top of the list up to zero at the end, so half the minimum reads as 50
    // percent.
    const float top = table->minContainerOffset().y;
    EXPECT_TRUE(page.getScrollBar()->isVisible());
    EXPECT_EQ(page.getPercent(), 100);
    table->setContentOffset({0, top / 2});
    EXPECT_EQ(page.getPercent(), 50);
    EXPECT_EQ(page.getScrollBar()->getPercent(), 50);
    table->setContentOffset({0, 0});
    EXPECT_EQ(page.getPercent(), 0);
    // An offset above zero pulls the list past its end; the percent stops at 0 and does not go
    // negative.
    table->setContentOffset({0, 40});
    EXPECT_EQ(page.getPercent(), 0);
}

// A long list scrolled up and down many times holds the same objects as after the first pass: rows that leave
// sight hand their cells to the rows coming in, and each cell then shows its new row alone.
TEST_F(BaseListPageTest, ScrollingReusesTheCellsOfRowsThatLeftSight) {
    constexpr uint32_t ROWS = 60;
    GridPage page;
    page.holes = {"1,45"};
    build(page, ROWS);
    TableView* table = page.getCustomTableView();
    const float top = table->minContainerOffset().y;
    const auto sweep = [&] {
        // Moves 50 units per frame, a third of a row, so no row is jumped over and each one enters
        // and leaves sight gradually.
        for (float y = top; y < 0; y += CELL / 3) {
            table->setContentOffset({0, y});
            step();
        }
        for (float y = 0; y > top; y -= CELL / 3) {
            table->setContentOffset({0, y});
            step();
        }
    };
    sweep();
    // The count is taken after a full pass, when the cells needed for scrolling have been made.
    // Further passes may only reuse them, so any growth means that cells are being kept.
    const int afterOne = engine::Ref::liveCount();
    sweep();
    sweep();
    EXPECT_EQ(engine::Ref::liveCount(), afterOne) << "the cells of rows out of sight pile up";

    // Shifts the list by 44 rows from its top, which brings rows 44 to 46 into the view, with the
    // holed row 45 in the middle.
    table->setContentOffset({0, top + CELL * 44});
    step();
    for (unsigned row = 44; row <= 46; ++row) {
        SCOPED_TRACE(row);
        TableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->getChildrenCount(), 1u) << "a reused cell keeps nothing of its last row";
        // The cell's single child carries the row number as its tag, so a cell still holding
        // another row's content fails here.
        EXPECT_NE(cell->getChildByTag(static_cast<int>(row)), nullptr);
        // Row 45 lacks column 1, so bit 1 is clear: 0b1101.
        EXPECT_EQ(page.getRowMask(static_cast<int32_t>(row)), row == 45 ? 0b1101u : 0b1111u);
    }
}

TEST_F(BaseListPageTest, AListReopensWhereItWasScrolled) {
    Vec2 left;
    {
        GridPage first;
        engine::Node* base = build(first, 12);
        // Nothing has been remembered yet, so the list takes the offset passed in, the top.
        first.restoreScrollPosition(first.getCustomTableView()->minContainerOffset());
        // The finger goes up by two rows, 300 units, which moves the list towards its end.
        drag(cellAt(1, 2), cellAt(1, 0));
        left = first.getCustomTableView()->getContentOffset();
        // Takes the page's base off the scene before the page goes out of scope, so the position
        // has to outlive both.
        base->removeFromParent();
        step();
    }
    ASSERT_GT(left.y, -CELL * 12);

    GridPage again;
    build(again, 12);
    // The argument is only a fallback: the offset left by the first page with the same action wins
    // over it.
    again.restoreScrollPosition(again.getCustomTableView()->minContainerOffset());
    EXPECT_EQ(again.getCustomTableView()->getContentOffset(), left);

    GridPage other;
    // Positions are kept apart by action, so this list finds none of its own and uses the given
    // top.
    build(other, 12, Action::PARTNER_LIST);
    const Vec2 top = other.getCustomTableView()->minContainerOffset();
    other.restoreScrollPosition(top);
    EXPECT_EQ(other.getCustomTableView()->getContentOffset(), top);
}

} // namespace
} // namespace reversi::scene::common
