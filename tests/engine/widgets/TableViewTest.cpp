/*
 * Drives table and scroll views through the stage's finger and checks offsets, cell positions and
 * the exact order of delegate calls. A Rows object plays both data source and delegate: it hands
 * out cells, counts creations, reuses and recycled cells, and appends each touch notice as text,
 * so a test can compare one list. The origin is at the bottom left, so a container taller than its
 * window has a negative offset while its top is shown. Layout and touches take effect at once,
 * whereas flings and timed scrolls advance as a test runs frames.
 */
#include "WidgetStage.h"

#include <string>

#include "engine/widgets/ext/TableView.h"

namespace engine::ext {
namespace {

using ui::testing::FRAME;

class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(unsigned rows) : count(rows) {}
    Size cellSizeForTable(TableView*) override { return {100, 50}; }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned) override {
        // A reused cell keeps the size it got when it was created, so only new cells are sized
        // below. The row index is ignored because all rows look alike, and nothing here writes it
        // to the cell.
        if (TableViewCell* reused = table->dequeueCell()) {
            ++reuses;
            return reused;
        }
        ++creations;
        TableViewCell* cell = TableViewCell::create();
        cell->setContentSize({100, 50});
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { notices.push_back("touched " + id(cell)); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { notices.push_back("highlight " + id(cell)); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override {
        notices.push_back("unhighlight " + id(cell));
    }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
    // Writes two numbers, the cell's own index and the one passed in, so "pressed 1 1" also shows
    // that they agree. The touched and highlight notices get no index argument and write one
    // number.
    void tableCellPressed(TableView*, TableViewCell* cell, int idx, const Vec2&) override {
        notices.push_back("pressed " + id(cell) + " " + std::to_string(idx));
    }
    void tableCellMoved(TableView*, TableViewCell* cell, int idx, const Vec2&) override {
        notices.push_back("moved " + id(cell) + " " + std::to_string(idx));
    }
    void tableCellReleased(TableView*, TableViewCell* cell, int idx, const Vec2&) override {
        notices.push_back("released " + id(cell) + " " + std::to_string(idx));
    }
    void tableCellCanceled(TableView*, TableViewCell* cell, int idx, const Vec2&) override {
        notices.push_back("canceled " + id(cell) + " " + std::to_string(idx));
    }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    static std::string id(TableViewCell* cell) { return std::to_string(cell->getIdx()); }

    // Public and mutable, because a test has to change it before it tells the table that a row
    // came or went.
    unsigned count;
    int creations = 0, reuses = 0, recycled = 0, scrolls = 0;
    std::vector<std::string> notices;
};

class Tables : public ui::testing::WidgetStage {
protected:
    // A 100 x 200 window onto twenty rows of 50, filled top-down.
    TableView* table(Rows& rows, E_VerticalFillOrder order = E_VerticalFillOrder::TopDown) {
        TableView* view = TableView::create(&rows, {100, 200});
        view->setDelegate(&rows);
        view->setVerticalFillOrder(order);
        // Runs after the fill order is set, so that the rows are laid out for it. Tests read cells
        // as soon as this helper returns, without running a frame.
        view->reloadData();
        scene->addChild(view);
        return view;
    }
    using Notices = std::vector<std::string>;
};

TEST_F(Tables, FillsTopDownAndReusesCellsThatScrollAway) {
    Rows rows(20);
    TableView* view = table(rows);
    // 20 rows of 50 make 1000. In a window of 200 the top shows at 200 - 1000 = -800, and row 0
    // starts at 1000 - 50 = 950.
    EXPECT_EQ(view->getContainer()->getContentSize(), (Size{100, 1000}));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -800)) << "the first row shows first";
    ASSERT_NE(view->cellAtIndex(0), nullptr);
    EXPECT_EQ(view->cellAtIndex(0)->getPositionY(), 950) << "row 0 at the top";
    EXPECT_EQ(view->cellAtIndex(3)->getPositionY(), 800);
    // The window covers 800 to 1000 of the container. Row 4 spans 750 to 800 and merely touches
    // the lower edge, which does not earn it a cell.
    EXPECT_EQ(view->cellAtIndex(4), nullptr) << "rows out of sight have no cell";
    EXPECT_EQ(view->usedCellCount(), 4u);

    const int created = rows.creations;
    // Steps of half a row leave five rows partly in view, such as rows 0 to 4 at -775, against
    // four when aligned. That is why one extra creation is allowed.
    for (int y = -800; y <= 0; y += 25) view->setContentOffset({0, static_cast<float>(y)});
    EXPECT_LE(rows.creations, created + 1) << "scrolling made new cells instead of reusing";
    EXPECT_GT(rows.reuses, 10);
    // A recycled cell has either been handed out again or still waits among the free ones, so the
    // counts must balance.
    EXPECT_EQ(rows.recycled, rows.reuses + static_cast<int>(view->freeCellCount()));
    EXPECT_NE(view->cellAtIndex(19), nullptr);
    EXPECT_EQ(view->cellAtIndex(19)->getPositionY(), 0);

    // Negative offsets within the limits show the rows below.
    view->setContentOffset({0, -300});
    // At -300 the window covers 300 to 500, and row 10 spans 450 to 500.
    EXPECT_NE(view->cellAtIndex(10), nullptr);
    // Rows count down from the top: (1000 - 620) / 50 = 7.6, which falls in row 7. Offsets below 0
    // or above 1000 belong to no row and give -1.
    EXPECT_EQ(view->indexFromOffset({0, 620}), 7);
    EXPECT_EQ(view->indexFromOffset({0, -5}), -1);
    EXPECT_EQ(view->indexFromOffset({0, 1000}), 0) << "the top edge belongs to the first row";
    EXPECT_EQ(view->indexFromOffset({0, 1001}), -1);
}

TEST_F(Tables, BottomUpFillAndInsertRemoveKeepRowsInOrder) {
    Rows rows(3);
    TableView* view = table(rows, E_VerticalFillOrder::BottomUp);
    EXPECT_EQ(view->cellAtIndex(0)->getPositionY(), 0) << "row 0 at the bottom";
    // Three rows are 150 high, so the offset that lines up the tops is 200 - 150 = 50.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 50)) << "a short table hangs from the view's top";
    // The source changes first, so that it already agrees with the table when the insertion is
    // laid out. The last row then sits at 3 x 50 = 150.
    rows.count = 4;
    view->insertCellAtIndex(1);
    EXPECT_EQ(view->cellAtIndex(3)->getPositionY(), 150);
    EXPECT_EQ(view->usedCellCount(), 4u);
    rows.count = 3;
    view->removeCellAtIndex(0);
    EXPECT_EQ(view->usedCellCount(), 3u);
    EXPECT_EQ(view->cellAtIndex(2)->getPositionY(), 100);
    EXPECT_EQ(view->cellAtIndex(3), nullptr);
}

TEST_F(Tables, CellNoticesFollowTapsDragsAndCancels) {
    Rows rows(20);
    TableView* view = table(rows);
    // Row 1 spans y 100-150 on screen (rows are 50 high, from the top at 200).
    press({50, 120});
    // A move of (2, 5) is too small to count as a drag, so the highlight stays and the release
    // still touches the cell.
    drag({52, 125});
    release({52, 125});
    EXPECT_EQ(rows.notices, (Notices{"pressed 1 1", "highlight 1", "unhighlight 1", "touched 1", "released 1 1"}));

    rows.notices.clear();
    press({50, 120});
    // A move of 20 does count. The highlight goes and one moved notice comes; two drags and the
    // release add nothing further.
    drag({50, 140});
    drag({50, 180});
    release({50, 180});
    EXPECT_EQ(rows.notices, (Notices{"pressed 1 1", "highlight 1", "unhighlight 1", "moved 1 1"}))
        << "a dragged cell is never touched";

    rows.notices.clear();
    // The drag above can leave the table flinging, so it gets a second to settle before the offset
    // is set. At -800, a press at y 20 lands on 820 in the container, inside row 3 (800 to 850).
    frames(60);
    view->setContentOffset(view->minContainerOffset());
    press({50, 20});
    touches().touchCancelled(0, {50, 20});
    EXPECT_EQ(rows.notices, (Notices{"pressed 3 3", "highlight 3", "unhighlight 3", "canceled 3 3"}));
}

TEST_F(Tables, ASecondFingerUnhighlightsTheHeldCell) {
    Rows rows(20);
    table(rows);
    press({50, 120}, 0);
    // This point lies over row 3, yet no notice for that row is expected: a second finger just
    // ends the hold on row 1.
    press({50, 20}, 1);
    EXPECT_EQ(rows.notices, (Notices{"pressed 1 1", "highlight 1", "unhighlight 1"}));
    release({50, 120}, 0);
    release({50, 20}, 1);
    EXPECT_EQ(rows.notices.size(), 3u) << "no touch reported after the second finger";
}

class ExtScrollViews : public ui::testing::WidgetStage {
protected:
    // A 100 x 100 window onto a 100 x 400 container.
    ScrollView* view(bool bounceable) {
        ScrollView* scroll = ScrollView::create({100, 100});
        // Sets the size of the container; the window keeps the 100 x 100 given to create(). The
        // lowest offset is therefore 100 - 400 = -300.
        scroll->setContentSize({100, 400});
        scroll->setDirection(E_ScrollViewDirection::Vertical);
        scroll->setBounceable(bounceable);
        scene->addChild(scroll);
        return scroll;
    }
};

TEST_F(ExtScrollViews, ExposesDraggingMovedFlagAndScrollDistance) {
    ScrollView* scroll = view(false);
    EXPECT_EQ(scroll->minContainerOffset(), Vec2(0, -300));
    EXPECT_EQ(scroll->maxContainerOffset(), Vec2(0, 0));
    scroll->setContentOffset({0, -300});
    press({50, 50});
    EXPECT_TRUE(scroll->isDragging());
    drag({53, 55});
    EXPECT_FALSE(scroll->isTouchMoved()) << "jitter counted as a move";
    drag({50, 70});
    EXPECT_TRUE(scroll->isTouchMoved());
    // The finger has risen 40 by now, but the offset has gone up by 20: the drag that first raised
    // the moved flag did not scroll.
    drag({50, 90});
    EXPECT_EQ(scroll->getScrollDistance(), Vec2(0, 20));
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, -280));
    EXPECT_EQ(scroll->getTouches().size(), 1u);
    release({50, 90});
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_FALSE(scroll->isTouchMoved());
    frames(5);
    EXPECT_GT(scroll->getContentOffset().y, -280) << "a release mid-drag flings on";
    frames(200);
    // The exact resting place is not fixed here, so it is read once and must be unchanged ten
    // frames later.
    const float rest = scroll->getContentOffset().y;
    EXPECT_LE(rest, 0);
    frames(10);
    EXPECT_EQ(scroll->getContentOffset().y, rest) << "the fling stops";
}

TEST_F(ExtScrollViews, BounceableViewsPassTheirLimitsAndSpringBack) {
    ScrollView* scroll = view(true);
    scroll->setContentOffset({0, 50});
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 50)) << "bounceable views may stand past a limit";
    press({50, 50});
    release({50, 50});
    frames(20);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));

    ScrollView* stiff = view(false);
    stiff->setContentOffset({0, 50});
    EXPECT_EQ(stiff->getContentOffset(), Vec2(0, 0));
    stiff->setContentOffset({0, -1000});
    EXPECT_EQ(stiff->getContentOffset(), Vec2(0, -300));
}

TEST_F(ExtScrollViews, AnOffsetInDurationReportsScrollsOnLaterFrames) {
    ScrollView* scroll = view(false);
    Rows watcher(0);
    scroll->setDelegate(&watcher);
    // One second is 60 frames. After 30 the view must still be on its way, and after 70 it must
    // have arrived.
    scroll->setContentOffsetInDuration({0, -100}, 1.0f);
    EXPECT_EQ(watcher.scrolls, 0) << "reported inside the call";
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, 0));
    frames(30);
    EXPECT_GT(watcher.scrolls, 0);
    EXPECT_GT(scroll->getContentOffset().y, -100);
    frames(40);
    EXPECT_EQ(scroll->getContentOffset(), Vec2(0, -100));
    const int settled = watcher.scrolls;
    frames(5);
    EXPECT_EQ(watcher.scrolls, settled) << "no reports once it arrived";
}

TEST_F(ExtScrollViews, ZoomStaysWithinItsScales) {
    ScrollView* scroll = view(false);
    scroll->setMinScale(0.5f);
    scroll->setMaxScale(2);
    scroll->setZoomScale(3);
    EXPECT_EQ(scroll->getZoomScale(), 2);
    scroll->setZoomScale(0.1f);
    EXPECT_EQ(scroll->getZoomScale(), 0.5f);
    // The limits follow the scale: at 0.5 the container is 50 x 200, which gives 100 - 50 = 50 and
    // 100 - 200 = -100.
    EXPECT_EQ(scroll->minContainerOffset(), Vec2(50, -100));
}

TEST_F(ExtScrollViews, TouchesOutsideTheViewOrWhileHiddenAreRefused) {
    ScrollView* scroll = view(false);
    press({150, 50});
    EXPECT_FALSE(scroll->isDragging());
    // The finger is lifted after each refused press, so the next press starts a new touch under
    // the same id.
    release({150, 50});
    scroll->setVisible(false);
    press({50, 50});
    EXPECT_FALSE(scroll->isDragging());
    release({50, 50});
    scroll->setVisible(true);
    scroll->setTouchEnabled(false);
    press({50, 50});
    EXPECT_FALSE(scroll->isDragging());
}

} // namespace
} // namespace engine::ext
