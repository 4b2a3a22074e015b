/*
 * Plays touches and frames against scroll, list and page views and checks container positions and
 * reported events. One idea carries the numbers: a view is a window onto a larger inner container,
 * and scrolling moves that container, from a negative y that shows the content's top up to 0 that
 * shows its bottom. Listeners append to vectors which the tests compare or clear between steps.
 * Positions are read straight after a gesture for the drag itself, and after more frames for
 * coasting, springing back or an animation.
 */
#include "WidgetStage.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"

namespace engine::ui::testing {
namespace {

using Events = std::vector<E_ScrollviewEventType>;
using E = E_ScrollviewEventType;

class ScrollViews : public WidgetStage {
protected:
    // A 100 x 100 view at the origin onto a 100 x 300 column.
    ScrollView* column(bool bounce) {
        auto* view = placed<ScrollView>({0, 0}, {100, 100});
        view->setInnerContainerSize({100, 300});
        view->setBounceEnabled(bounce);
        view->addEventListenerScrollView([this](Ref*, E type) { events.push_back(type); });
        group->addWidget(view);
        return view;
    }
    // Asks whether an event came at some point since the last clear; tests that care about order
    // look at events.back().
    bool saw(E type) const { return std::find(events.begin(), events.end(), type) != events.end(); }
    Events events;
};

TEST_F(ScrollViews, InnerContainerStartsAtTheTopAndJumpsWithinItsLimits) {
    ScrollView* view = column(false);
    Layout* inner = view->getInnerContainer();
    EXPECT_EQ(inner->getPosition(), Vec2(0, -200)) << "the content's top shows first";
    // The lower limit is the view height less the content height, 100 - 300 = -200, and the upper
    // limit is 0.
    EXPECT_EQ(view->getMinContainerPosition(), Vec2(0, -200));
    EXPECT_EQ(view->getMaxContainerPosition(), Vec2(0, 0));
    view->jumpToBottom();
    EXPECT_EQ(inner->getPositionY(), 0);
    EXPECT_TRUE(saw(E::ScrollToBottom));
    view->jumpToPercentVertical(50);
    // Half way along the 200 points between the limits.
    EXPECT_EQ(inner->getPositionY(), -100);
    view->jumpToPosition({0, 500});
    EXPECT_EQ(inner->getPositionY(), 0) << "held within the limits";
    // A smaller inner size never leaves a gap under the view.
    view->setInnerContainerSize({50, 50});
    // Each side is raised to the view's own 100, so both limits become 0 and the container can't
    // move.
    EXPECT_EQ(view->getInnerContainerSize(), (Size{100, 100}));
    EXPECT_EQ(inner->getPosition(), Vec2(0, 0));
}

TEST_F(ScrollViews, DraggingWithoutBounceStopsAtTheLimit) {
    ScrollView* view = column(false);
    swipe({50, 20}, {50, 90});
    // Every step moves the content once the finger has passed the threshold, and the first step did.
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -200 + 70);
    EXPECT_TRUE(saw(E::Scrolling));
    events.clear();
    // Two swipes of 89 are needed: the drags alone take the container from -130 to -41, and the
    // second then meets the limit at 0.
    swipe({50, 10}, {50, 99});
    swipe({50, 10}, {50, 99});
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), 0);
    EXPECT_TRUE(saw(E::ScrollToBottom));
    events.clear();
    swipe({50, 10}, {50, 99});
    EXPECT_TRUE(events.empty()) << "a view at its limit does not report scrolling";
}

TEST_F(ScrollViews, BounceOvershootsUpToItsLimitAndSpringsBack) {
    ScrollView* view = column(true);
    Layout* inner = view->getInnerContainer();
    // Pull the top down, past where the content starts.
    swipe({50, 95}, {50, 5}, 9);
    // The finger goes down 90 points from the resting place at the top, so the container passes
    // below its lower limit of -200.
    EXPECT_LT(inner->getPositionY(), -200);
    EXPECT_GE(inner->getPositionY(), -200 - view->getBounceLimit().y);
    EXPECT_EQ(events.back(), E::BounceTop);
    // The spring back runs over frames, so the position is compared after it has had time to end.
    frames(30);
    EXPECT_FLOAT_EQ(inner->getPositionY(), -200);
    EXPECT_FALSE(view->isAutoScrolling());
    // A huge pull stops at the bounce limit.
    swipe({50, 99}, {50, -2000}, 20);
    EXPECT_FLOAT_EQ(inner->getPositionY(), -200 - view->getBounceLimit().y);
}

TEST_F(ScrollViews, AFlickCoastsOnWithinTheLimitsButARestedFingerDoesNot) {
    ScrollView* view = column(false);
    Layout* inner = view->getInnerContainer();
    // 15 points a frame upwards, then let go at once.
    press({50, 10});
    // Four drags, to 25, 40, 55 and 70, add up to 60 points. A frame passes before each one, so
    // the movement has a speed and not just a distance.
    for (int y = 25; y <= 70; y += 15) {
        frames(1);
        drag({50, static_cast<float>(y)});
    }
    release({50, 70});
    const float released = inner->getPositionY();
    EXPECT_EQ(released, -200 + 60);
    frames(60);
    EXPECT_GT(inner->getPositionY(), released + 50) << "the flick coasted on";
    EXPECT_LE(inner->getPositionY(), 0);
    EXPECT_FALSE(view->isAutoScrolling());

    // Back to -200, so the second half repeats the same drag from the same start.
    view->jumpToTop();
    press({50, 10});
    for (int y = 25; y <= 70; y += 15) {
        frames(1);
        drag({50, static_cast<float>(y)});
    }
    // The finger stays down without moving for 20 frames, so the speed of the drag is gone by the
    // time it lifts.
    frames(20);
    release({50, 70});
    frames(60);
    EXPECT_EQ(inner->getPositionY(), -200 + 60) << "a rested finger flicks nothing";
}

TEST_F(ScrollViews, AnimatedScrollReportsEventsOverTheFrames) {
    ScrollView* view = column(false);
    view->scrollToBottom(0.5f, true);
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -200) << "nothing moves inside the call";
    frames(10);
    const float halfway = view->getInnerContainer()->getPositionY();
    EXPECT_GT(halfway, -200);
    EXPECT_LT(halfway, 0);
    EXPECT_TRUE(saw(E::Scrolling));
    // The end event must wait until the container has arrived, so it is absent half way through.
    EXPECT_FALSE(saw(E::ScrollToBottom));
    frames(30);
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), 0);
    EXPECT_EQ(events.back(), E::ScrollToBottom);
    // A touch stops an animation.
    view->scrollToTop(1, false);
    frames(5);
    press({50, 50});
    // The press comes while the animation still has way to go; the same position five frames later
    // shows that it was stopped.
    const float held = view->getInnerContainer()->getPositionY();
    frames(5);
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), held);
    release({50, 50});
}

TEST_F(ScrollViews, ADragStartedOnAChildScrollsAndCancelsTheChild) {
    ScrollView* view = column(false);
    // At y 200 in the column the button lies in the part that shows at first: with the container
    // at -200 it appears at the view's y 0.
    auto* button = placed<Button>({0, 200}, {100, 100});
    view->addChild(button);
    // A reference to the recorded phases, so clearing it between gestures starts a new record for
    // the same button.
    std::vector<int>& phases = record(button);
    // A child added to the view goes into the inner container, which is what makes it move with
    // the content.
    EXPECT_EQ(button->getParent(), view->getInnerContainer());

    tap({50, 50});
    EXPECT_EQ(phases, (std::vector<int>{0, 2})) << "a tap goes to the child";
    phases.clear();
    swipe({50, 20}, {50, 80});
    EXPECT_EQ(phases.front(), 0);
    EXPECT_EQ(phases.back(), 3) << "a scrolling drag ends the child's press as cancelled";
    EXPECT_EQ(view->getInnerContainer()->getPositionY(), -200 + 60);
}

TEST_F(ScrollViews, ListViewLaysItemsFromTheTopWithItsMargin) {
    auto* list = placed<ListView>({0, 0}, {200, 250});
    list->setItemsMargin(10);
    group->addWidget(list);
    for (int i = 0; i < 3; ++i) {
        auto* item = placed<Layout>({0, 0}, {100, 100});
        item->setName("item" + std::to_string(i));
        list->pushBackCustomItem(item);
    }
    list->refreshView();
    // Three items of 100 and two margins of 10 make 320. The first item's y is 320 - 100 = 220,
    // and each next one is 110 lower. Across, (200 - 100) / 2 = 50 centres them.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{200, 320}));
    EXPECT_EQ(list->getInnerContainer()->getPositionY(), 250 - 320);
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(50, 220)) << "centred, the first at the top";
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 110));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(50, 0));
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2);

    // Changes wait for the next refresh; jumps refresh first.
    list->removeItem(0);
    list->setItemsMargin(0);
    EXPECT_EQ(list->getItems().size(), 2u);
    list->jumpToTop();
    // The two items left need 200, less than the view's 250, so the container takes the view's
    // height. Item 0 stays at the top, at 250 - 100 = 150.
    EXPECT_EQ(list->getInnerContainerSize(), (Size{200, 250}));
    EXPECT_EQ(list->getItem(0)->getName(), "item1");
    EXPECT_EQ(list->getItem(0)->getPositionY(), 150);

    // Default items are copies of the model, names and all.
    auto* model = placed<Layout>({0, 0}, {100, 40});
    model->setName("row");
    list->setItemModel(model);
    list->insertDefaultItem(0);
    list->refreshView();
    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "row");
    EXPECT_NE(list->getItem(0), model);
    // Removes the copy of the model, so the clone below should hold item1 and item2.
    list->removeItem(0);

    RefPtr<Widget> copy = list->clone();
    auto* copied = dynamic_cast<ListView*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->getItems().size(), 2u);
    EXPECT_EQ(copied->getItem(1)->getName(), "item2");
    EXPECT_EQ(copied->getItemsMargin(), 0);
}

TEST_F(ScrollViews, ListViewSelectsTheTappedItemButNotOnADrag) {
    auto* list = placed<ListView>({0, 0}, {100, 100});
    group->addWidget(list);
    for (int i = 0; i < 4; ++i) {
        auto* item = placed<Layout>({0, 0}, {100, 50});
        list->pushBackCustomItem(item);
    }
    std::vector<E_ListViewEventType> selections;
    list->addEventListenerListView([&](Ref*, E_ListViewEventType type) { selections.push_back(type); });
    list->refreshView();
    // Four items of 50 make 200 of content in a view of 100, so items 0 and 1 show. Item 0 covers
    // y 50 to 100 and item 1 covers 0 to 50, where the tap at 30 lands.
    tap({50, 30});
    EXPECT_EQ(list->getCurSelectedIndex(), 1);
    EXPECT_EQ(selections, (std::vector{E_ListViewEventType::SelectedItemStart, E_ListViewEventType::SelectedItemEnd}));
    selections.clear();
    swipe({50, 10}, {50, 60});
    // The press reports a start, but a drag that scrolls ends without the matching end event.
    EXPECT_EQ(selections, (std::vector{E_ListViewEventType::SelectedItemStart}));
}

class PageViews : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        view = placed<PageView>({0, 0}, {200, 100});
        for (int i = 0; i < 3; ++i) view->addPage(Layout::create());
        // Notes the current page at the time of the event, so a turn reported too early would
        // carry the old index.
        view->addEventListenerPageView([this](Ref*, E_PageViewEventType) { turns.push_back(view->getCurPageIndex()); });
        group->addWidget(view);
    }
    PageView* view = nullptr;
    std::vector<std::size_t> turns;
};

TEST_F(PageViews, AReleasePastTheThresholdTurnsThePage) {
    EXPECT_EQ(view->getPage(1)->getPositionX(), 200);
    struct Case {
        const char* name;
        float threshold;
        float dragX;
        std::size_t page;
    };
    // The cases run in this order on one view, each from the page where the last one ended: 0,
    // then 0 to 1, 2 to 2, 2 to 1 and 1 to 2. With a threshold of 0 half a page counts, 100 of
    // 200, so a drag of 90 springs back and 110 turns. The last case turns at 40 because its
    // threshold is 30.
    const Case cases[] = {
        {"short drag springs back", 0, -90, 0},
        {"past half a page turns", 0, -110, 1},
        {"no page to the right of the last", 0, -150, 2},
        {"backwards", 0, 120, 1},
        {"custom threshold", 30, -40, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        turns.clear();
        view->setCustomScrollThreshold(c.threshold);
        // This case needs the last page, which the one before it does not reach. Scrolling there
        // reports a turn of its own, so the record is cleared again.
        if (c.name == std::string("no page to the right of the last")) {
            view->scrollToPage(2);
            frames(30);
            turns.clear();
        }
        swipe({100, 50}, {100 + c.dragX, 50});
        EXPECT_TRUE(turns.empty()) << "reported before the page has arrived";
        frames(30);
        EXPECT_EQ(view->getCurPageIndex(), c.page);
        // One report for each swipe, also when the page springs back: the first case expects a
        // list holding page 0.
        EXPECT_EQ(turns, (std::vector<std::size_t>{c.page}));
        EXPECT_FLOAT_EQ(view->getPage(c.page)->getPositionX(), 0);
        view->setCustomScrollThreshold(0);
    }
}

TEST_F(PageViews, ScrollToPageSlidesThereAndDragsOnButtonsCancelThem) {
    view->scrollToPage(5);
    frames(30);
    EXPECT_EQ(view->getCurPageIndex(), 2u) << "held within the pages";
    // Page 2 is in view, so page 0 stands two widths of 200 to the left.
    EXPECT_FLOAT_EQ(view->getPage(0)->getPositionX(), -400);

    auto* button = placed<Button>({0, 0}, {200, 100});
    view->getPage(2)->addChild(button);
    std::vector<int>& phases = record(button);
    // The drag of 130 to the right passes half a page, so it turns back to page 1, although it
    // began on the button.
    swipe({20, 50}, {150, 50});
    frames(30);
    EXPECT_EQ(phases.back(), 3);
    EXPECT_EQ(view->getCurPageIndex(), 1u);
}

} // namespace
} // namespace engine::ui::testing
