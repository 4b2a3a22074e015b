// The partner list's and the mailbox's table: a list opens with its first entry at the top of the view,
// however few entries it has, and keeps it there when an entry goes; only a list that overflows its view
// shows a scroll bar.
#include "reversi/scene/frame/contents/partner/TableRows.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/common/ListStage.h"

namespace reversi::scene::frame::contents::partners {
namespace {

using engine::Vec2;
using engine::ext::TableView;
using engine::ext::TableViewCell;

// The partner list's row and its frame's size.
constexpr engine::Size ROW{596, 126};
constexpr engine::Size VIEW{600, 620};
constexpr Vec2 ORIGIN{20, 120};

class Entries : public common::BaseListPage {
public:
    engine::Size cellSizeForTable(TableView*) override { return ROW; }
    int32_t getPercent() override { return entryPercent(getCustomTableView()); }
    engine::Node* cellNodeAtIndex(int32_t, int32_t row) override {
        const int32_t index = row - LEADING_ROWS;
        if (index < 0 || static_cast<std::size_t>(index) >= entries) return nullptr;
        return holdCell(engine::Node::create(), ROW);
    }
    void onTouchBeganCell(TableView*, TableViewCell*, int32_t, int32_t, engine::Node*, const Vec2&) override {}
    void onTouchMovedCell(TableView*, TableViewCell*, int32_t, int32_t, engine::Node*, const Vec2&) override {}
    void onTouchEndedCell(TableView*, TableViewCell*, int32_t, int32_t, engine::Node*, const Vec2&) override {}

    std::size_t entries = 0;
};

class TableRowsTest : public common::ListStage {
protected:
    // The page's table built in the place of a layout frame, as the two pages build theirs.
    void build(Entries& list, std::size_t entries) {
        scene->removeAllChildren();
        list.entries = entries;
        list.setAction(Action::PARTNER_LIST);
        engine::ui::Layout* root = engine::ui::Layout::create();
        engine::ui::Layout* frame = engine::ui::Layout::create();
        frame->setName("listview");
        frame->setContentSize(VIEW);
        frame->setPosition(ORIGIN);
        root->addChild(frame);
        engine::ui::Layout* touchRect = engine::ui::Layout::create();
        touchRect->setName("touch_rect");
        touchRect->setContentSize(VIEW);
        touchRect->setPosition(ORIGIN);
        root->addChild(touchRect);
        scene->addChild(root);
        ASSERT_NE(buildEntryTable(list, scene.get(), root, "listview", "touch_rect", entries, ROW), nullptr);
        step();
    }
    // How far below the view's top the first entry's top stands (0 when it opens the view).
    static float firstEntryBelowTop(const Entries& list) {
        const lib::extension::view::CustomTableView* table = list.getCustomTableView();
        const float contentTop = table->getContentOffset().y + table->getContentSize().height;
        return contentTop - ROW.height * LEADING_ROWS - table->getViewSize().height;
    }

    // The scene, and the table in it, go at the tear-down, before the page.
    Entries page;
};

TEST_F(TableRowsTest, TheFirstEntryOpensAtTheTopOfTheViewHoweverFewEntriesThereAre) {
    for (std::size_t entries : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{12}}) {
        SCOPED_TRACE(entries);
        Entries list;
        build(list, entries);
        EXPECT_FLOAT_EQ(firstEntryBelowTop(list), 0);
        EXPECT_GE(list.getCustomTableView()->getRowNum(), static_cast<int>(entries) + LEADING_ROWS + TRAILING_ROWS);
        // The table goes before the page it asks for rows.
        scene->removeAllChildren();
        common::ListScrollObserverSingleton::Destroy();
    }
}

TEST_F(TableRowsTest, TheOnlyEntryLeftAfterADissolveStaysFirst) {
    build(page, 2);
    page.entries = 1;
    reloadKeepingOffset(page, page.entries);
    step();
    EXPECT_FLOAT_EQ(firstEntryBelowTop(page), 0);
    EXPECT_EQ(page.getRowMask(LEADING_ROWS), 1u) << "the entry, in the first row below the empty ones";
    EXPECT_EQ(page.getRowMask(LEADING_ROWS + 1), 0u);
}

TEST_F(TableRowsTest, OnlyAListThatOverflowsItsViewShowsABar) {
    // Four rows of 126 fit the view of 620; a fifth does not.
    struct Case {
        std::size_t entries;
        bool bar;
    };
    for (const Case& wanted : {Case{0, false}, Case{2, false}, Case{4, false}, Case{5, true}, Case{12, true}}) {
        SCOPED_TRACE(wanted.entries);
        Entries list;
        build(list, wanted.entries);
        EXPECT_EQ(list.getScrollBar()->isVisible(), wanted.bar);
        scene->removeAllChildren();
        common::ListScrollObserverSingleton::Destroy();
    }
}

TEST_F(TableRowsTest, TheKnobStandsAtTheTopWhileTheFirstEntryOpensTheView) {
    build(page, 12);
    lib::extension::view::CustomTableView* table = page.getCustomTableView();
    EXPECT_EQ(page.getScrollBar()->getPercent(), 100) << "the empty rows above the first entry do not count";
    const float first = table->getContentOffset().y;
    table->setContentOffset({0, first / 2});
    EXPECT_EQ(page.getScrollBar()->getPercent(), 50);
    table->setContentOffset({0, 0});
    EXPECT_EQ(page.getScrollBar()->getPercent(), 0);
    // Dragged into the empty rows above, or past the end.
    table->setContentOffset({0, first - ROW.height});
    EXPECT_EQ(page.getPercent(), 100);
    table->setContentOffset({0, ROW.height});
    EXPECT_EQ(page.getPercent(), 0);
}

TEST_F(TableRowsTest, TheBarGoesOnceTheEntriesLeftFitTheView) {
    build(page, 5);
    ASSERT_TRUE(page.getScrollBar()->isVisible());
    page.entries = 4;
    reloadKeepingOffset(page, page.entries);
    step();
    EXPECT_FALSE(page.getScrollBar()->isVisible());
}

} // namespace
} // namespace reversi::scene::frame::contents::partners
