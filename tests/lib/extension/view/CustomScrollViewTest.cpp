#include "lib/extension/view/CustomScrollView.h"

#include <string>
#include <vector>

#include "ViewStage.h"
#include "engine/actions/CallFunc.h"
#include "engine/render/TextureCache.h"
#include "lib/extension/view/PageViewObserver.h"

namespace lib::extension::view {
namespace {

using engine::Vec2;
using stage::FRAME;

constexpr float PAGE_WIDTH = 640;
constexpr float PAGE_HEIGHT = 400;
constexpr int PAGES = 3;
// Where the finger starts, and the step that only gets the drag going (the first counted movement is 0).
constexpr Vec2 GRIP{600, 200};
constexpr float START_STEP = 10;
// Long enough for any page move of the default duration to end.
constexpr float SETTLE = 0.5f;

class PagingTest : public stage::ViewStage {
protected:
    void SetUp() override {
        ViewStage::SetUp();
        engine::Node* content = engine::Node::create();
        content->setContentSize({PAGE_WIDTH * PAGES, PAGE_HEIGHT});
        view = CustomScrollView::create({PAGE_WIDTH, PAGE_HEIGHT}, content);
        view->setDirection(engine::ext::E_ScrollViewDirection::Horizontal);
        view->setScrollRate(1.0f);
        view->setIsEnablePaging(true);
        view->setPageNum(PAGES);
        for (int page = 1; page <= PAGES; ++page) view->setPageSize(page, {PAGE_WIDTH, PAGE_HEIGHT});
        scene->addChild(view);
        frames(1);
    }
    void TearDown() override {
        view = nullptr;
        ViewStage::TearDown();
    }

    void showPage(int page) { view->setContentOffset({-PAGE_WIDTH * static_cast<float>(page - 1), 0}); }
    float containerX() const { return view->getContainer()->getPosition().x; }

    // A horizontal drag that moves the content by `total` (negative: to the left), whose last step is `last`.
    void dragBy(float total, float last) {
        const float sign = total < 0 ? -1.0f : 1.0f;
        const Vec2 start = total < 0 ? GRIP : Vec2{PAGE_WIDTH - GRIP.x, GRIP.y};
        Vec2 at = start + Vec2{sign * START_STEP, 0};
        press(start);
        drag(at);
        at.x += total - sign * last;
        drag(at);
        at.x += sign * last;
        drag(at);
        release(at);
    }

    engine::RefPtr<CustomScrollView> view;
};

struct TurnCase {
    int from;
    float total;
    float last;
    int to;
};

TEST_F(PagingTest, ReleaseTurnsByHalfAPageOrByAFlickElseSpringsBack) {
    const TurnCase cases[] = {
        {2, -330, 10, 3},  // past half a page, slow
        {2, -319, 10, 2},  // short of half a page, slow
        {2, -300, 16, 3},  // a flick
        {2, -300, 15, 2},  // not quite a flick
        {2, 330, 10, 1},   // back a page
        {2, 40, 20, 1},    // a flick back
        {3, -330, 100, 3}, // nothing after the last page
        {1, 330, 100, 1},  // nothing before the first
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.total) + "/" + std::to_string(c.last));
        showPage(c.from);
        dragBy(c.total, c.last);
        EXPECT_FALSE(view->isGliding());
        seconds(SETTLE);
        EXPECT_EQ(view->getCurrentPage(), c.to);
        EXPECT_FLOAT_EQ(containerX(), -PAGE_WIDTH * static_cast<float>(c.to - 1));
        EXPECT_TRUE(view->isTouchReady());
    }
}

TEST_F(PagingTest, ScrollRateScalesTheFingerBeforeTheThresholds) {
    view->setScrollRate(1.2f);
    showPage(2);
    // 275 points of finger are 330 of content: past half a page.
    dragBy(-275, 50);
    seconds(SETTLE);
    EXPECT_EQ(view->getCurrentPage(), 3);
}

TEST_F(PagingTest, TouchesAreRefusedWhileAPageMoves) {
    showPage(1);
    dragBy(-400, 100);
    EXPECT_FALSE(view->isTouchReady());
    press(GRIP, 1);
    EXPECT_TRUE(view->getTouches().empty());
    release(GRIP, 1);
    seconds(SETTLE);
    EXPECT_TRUE(view->isTouchReady());
    press(GRIP, 2);
    EXPECT_EQ(view->getTouches().size(), 1u);
    release(GRIP, 2);
}

TEST_F(PagingTest, ASmallMoveOrATapTurnsNothingAndStartsNoGlide) {
    showPage(2);
    press(GRIP);
    drag(GRIP - Vec2{6, 0}); // below a sixteenth of an inch at 160 dpi
    EXPECT_FALSE(view->isTouchMoved());
    release(GRIP - Vec2{6, 0});
    EXPECT_TRUE(view->isTouchReady());
    EXPECT_FALSE(view->isGliding());
    EXPECT_FLOAT_EQ(containerX(), -PAGE_WIDTH);
}

TEST_F(PagingTest, ASinglePageGlidesInsteadOfPaging) {
    view->setPageNum(1);
    showPage(2);
    dragBy(-100, 30);
    EXPECT_TRUE(view->isTouchReady());
    ASSERT_TRUE(view->isGliding());
    const float released = containerX();
    frames(1);
    EXPECT_LT(containerX(), released);
    seconds(3);
    EXPECT_FALSE(view->isGliding());
}

TEST_F(PagingTest, LeavingTheViewEndsTheTouchWhenOutOfRangeIsNotAllowed) {
    view->setIsEnableOutOfScrollRange(false);
    showPage(2);
    press(GRIP);
    drag(GRIP - Vec2{START_STEP, 0});
    drag(GRIP - Vec2{400, 0});
    drag({GRIP.x - 400, PAGE_HEIGHT + 50}); // off the view: the touch ends here, and the page turns
    EXPECT_TRUE(view->getTouches().empty());
    EXPECT_FALSE(view->isTouchReady());
    release({GRIP.x - 400, PAGE_HEIGHT + 50});
    seconds(SETTLE);
    EXPECT_EQ(view->getCurrentPage(), 3);
}

TEST_F(PagingTest, PageActionsRunBeforeAndAfterTheMoveAndTouchesWaitForTheEnd) {
    std::vector<std::string> events;
    view->setBeforePageAction(engine::CallFunc::create([&] { events.push_back("before"); }));
    view->setAfterPageAction(engine::CallFunc::create([&] {
        events.push_back("after at " + std::to_string(static_cast<int>(view->getContainer()->getPosition().x)));
    }));
    showPage(1);
    dragBy(-400, 100);
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"before"});
    // The move (0.1 s) and a wait as long; the page is in place before the after action runs.
    seconds(0.15f);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(view->isTouchReady());
    seconds(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after at -640"}));
    EXPECT_TRUE(view->isTouchReady());
}

TEST_F(PagingTest, AutoPagingTurnsAfterFiveQuietSecondsAndStopsOnTheLastPage) {
    view->setIsAutoPaging(true);
    showPage(1);
    seconds(CustomScrollView::AUTO_PAGING_INTERVAL - 0.1f);
    EXPECT_FLOAT_EQ(containerX(), 0);
    // A touch restarts the count.
    press(GRIP);
    release(GRIP);
    seconds(1.0f);
    EXPECT_FLOAT_EQ(containerX(), 0);
    seconds(CustomScrollView::AUTO_PAGING_INTERVAL - 1.0f + SETTLE);
    EXPECT_EQ(view->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(containerX(), -PAGE_WIDTH);

    showPage(3);
    seconds(3 * CustomScrollView::AUTO_PAGING_INTERVAL);
    EXPECT_FLOAT_EQ(containerX(), -2 * PAGE_WIDTH);
}

TEST_F(PagingTest, TwoFingersZoomByTheirSpreadSinceTheStart) {
    view->setMaxScale(3);
    press({200, 200}, 0);
    press({300, 200}, 1);
    press({500, 200}, 2); // a third finger is refused
    EXPECT_EQ(view->getTouches().size(), 2u);
    EXPECT_FALSE(view->isDragging());
    drag({400, 200}, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    drag({400, 200}, 1); // no spread: no change
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    drag({350, 200}, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    release({350, 200}, 1);
    release({200, 200}, 0);
    EXPECT_TRUE(view->getTouches().empty());
}

TEST_F(PagingTest, LeavingTheStageForgetsATouchInProgress) {
    showPage(2);
    press(GRIP);
    drag(GRIP - Vec2{START_STEP, 0});
    drag(GRIP - Vec2{100, 0});
    engine::RefPtr<CustomScrollView> keep = view;
    view->removeFromParent();
    scene->addChild(view);
    EXPECT_TRUE(view->getTouches().empty());
    EXPECT_FALSE(view->isTouchMoved());
    press(GRIP, 1);
    EXPECT_EQ(view->getTouches().size(), 1u);
    release(GRIP, 1);
}

TEST_F(PagingTest, PageGeometry) {
    view->setPageSize(2, {100, 100}); // the first size stays
    showPage(2);
    EXPECT_EQ(view->getCurrentPage(), 2);
    EXPECT_FLOAT_EQ(view->getInnnerContentXPositionByPageNo(1), 0);
    EXPECT_FLOAT_EQ(view->getInnnerContentXPositionByPageNo(3), 2 * PAGE_WIDTH);
    // A shared edge belongs to the lower page; a position beyond every page reads as page 1.
    view->setContentOffset({0, 0});
    EXPECT_EQ(view->getCurrentPage(), 1);
    view->setContentOffset({-5000, 0});
    EXPECT_EQ(view->getCurrentPage(), 1);
}

TEST_F(PagingTest, FlickThresholdCountsInWholePoints) {
    view->setFlickThreshold(15.9f);
    EXPECT_TRUE(view->isFlick(15.5f));
    EXPECT_FALSE(view->isFlick(15.0f));
}

TEST_F(PagingTest, SetContainerReplacesEveryChild) {
    view->addChild(engine::Node::create());
    engine::Node* next = engine::Node::create();
    next->setContentSize({PAGE_WIDTH, PAGE_HEIGHT});
    view->setContainer(nullptr);
    EXPECT_EQ(view->getChildren().size(), 2u);
    view->setContainer(next);
    ASSERT_EQ(view->getChildren().size(), 1u);
    EXPECT_EQ(view->getContainer(), next);
}

using ObserverTest = stage::ViewStage;

TEST_F(ObserverTest, LoadsAndDropsThePicturesOfAPage) {
    const std::string spark = MQ_TEST_DATA_DIR "/engine/particles/spark.png";
    const std::string panel = MQ_TEST_DATA_DIR "/engine/timeline/panel.png";
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    engine::RefPtr<PageViewObserver> observer = PageViewObserver::create();
    observer->setImagePaths(1, {spark, panel});
    observer->setImagePaths(1, {}); // ignored: the page keeps its pictures
    ASSERT_NE(observer->getImagePaths(1), nullptr);
    EXPECT_EQ(observer->getImagePaths(1)->size(), 2u);
    EXPECT_FALSE(observer->asyncLoadPageImages({}));
    observer->addPageTextures(2); // a page without pictures asks for nothing
    EXPECT_EQ(cache.pendingCount(), 0u);

    observer->addPageTextures(1);
    EXPECT_EQ(cache.pendingCount(), 2u);
    cache.finishDecoding();
    frames(1);
    EXPECT_NE(cache.getTextureForKey(spark), nullptr);
    EXPECT_NE(cache.getTextureForKey(panel), nullptr);
    observer->removePageTextures(1);
    EXPECT_EQ(cache.getTextureForKey(spark), nullptr);
    EXPECT_EQ(cache.getTextureForKey(panel), nullptr);
}

} // namespace
} // namespace lib::extension::view
