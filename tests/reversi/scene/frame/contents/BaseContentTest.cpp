/*
 * Checks the parts a page shares with others: loading its pictures, learning that its request is
 * done, fading, posting notifications and dimming. TestPage supplies the paths and the request's
 * outcome, preloadContent starts the work, and the tests step frames until the page reports its
 * state. Pictures and fades finish as frames pass, while a notification is heard during the call
 * that posts it.
 */
#include "reversi/scene/frame/contents/BaseContent.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/TextureCache.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents {
namespace {

// A page whose textures and request the test chooses.
class TestPage : public BaseContent {
public:
    static TestPage* create() { return engine::makeAutoreleased<TestPage>(); }
    void getTexturePaths() override {
        // Asked for once preloading begins, so a test fills paths before calling preloadContent.
        for (const std::string& path : paths) addTexturePath(path);
    }
    void postHttp() override { finishPostHttp(answers); }
    void onStep() { steps.push_back("step"); }

    std::vector<std::string> paths;
    bool answers = true;
    std::vector<std::string> steps;
};

// Notes every notification a target hears.
class Listener : public engine::Node {
public:
    static Listener* create() { return engine::makeAutoreleased<Listener>(); }
    void heard(engine::Ref* payload) {
        auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
        // A payload of another type is noted as -1, so an unexpected message shows up in the list
        // instead of being lost.
        ids.push_back(notification ? notification->getCCNotificationId() : -1);
    }
    std::vector<int32_t> ids;
};

class BaseContentTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset("ui/common/ground.png")) GTEST_SKIP() << "no assets built";
        page = TestPage::create();
        scene->addChild(page);
        frames(1);
    }
    void TearDown() override {
        page = nullptr;
        // The page is let go first, so the cache is emptied after the fixture's own hold on the
        // page has ended.
        engine::TextureCache::reset();
        SceneStage::TearDown();
    }
    // Frames until the page's textures are in (decoded on the cache's worker), at most a few seconds.
    void waitForTextures() {
        for (int i = 0; i < 1000 && !page->isCompletedAsyncTexture(); ++i) {
            // Decoding runs in real time, so the loop sleeps as well as stepping frames. It gives
            // up after 1000 rounds, 2 seconds or more, without failing; the caller's own check
            // then reports the page as unfinished.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            frames(1);
        }
    }

    engine::RefPtr<TestPage> page;
};

TEST_F(BaseContentTest, APageWithoutTexturesIsReadyBeforeItsRequest) {
    page->answers = false;
    page->preloadContent();
    EXPECT_TRUE(page->isCompletedAsyncTexture());
    EXPECT_FALSE(page->isCompletedHttpCallback());
}

TEST_F(BaseContentTest, PathsGivenTwiceLoadOnceAndAMissingPictureStillCounts) {
    page->paths = {"ui/common/ground.png", "particle/spark.png", "ui/common/ground.png", "ui/none/missing.png"};
    page->preloadContent();
    EXPECT_EQ(page->getTexturePathList().size(), 3u);
    waitForTextures();
    EXPECT_TRUE(page->isCompletedAsyncTexture());
    // The four paths hold one repeat, so three are loaded. The picture that does not exist counts
    // too; otherwise the page would wait for it without end.
    EXPECT_EQ(page->getLoadedTextureCount(), 3u);
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("ui/common/ground.png"), nullptr);
}

TEST_F(BaseContentTest, FadeOutInDarkensThenClearsInTwiceTheDuration) {
    page->fadeOutIn(BaseContent::PageSelector::weak(page.get(), &TestPage::onStep),
                    BaseContent::PageSelector::weak(page.get(), &TestPage::onStep), 0);
    // The lock layer stands on the running scene from the moment of the call, and is gone once the
    // first step has run.
    EXPECT_NE(engine::Director::instance().getRunningScene()->getChildByTag(AbstractBaseScene::TAG_LOCK_LAYER),
              nullptr);
    seconds(0.1f);
    EXPECT_TRUE(page->steps.empty());
    seconds(0.1f);
    EXPECT_EQ(page->steps.size(), 1u);
    EXPECT_EQ(engine::Director::instance().getRunningScene()->getChildByTag(AbstractBaseScene::TAG_LOCK_LAYER),
              nullptr);
    seconds(0.15f);
    EXPECT_EQ(page->steps.size(), 2u);
}

TEST_F(BaseContentTest, APostWithAFadeGoesOutAsTheFadeStartsAndTheFadeEndsLater) {
    Listener* frame = Listener::create();
    scene->addChild(frame);
    page->addCCNotification(frame, 2, engine::NotificationCenter::Handler::weak(frame, &Listener::heard));
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationId(2);
    page->postContentCCNotification(frame, notification, true);
    EXPECT_EQ(frame->ids, std::vector<int32_t>{2});
    EXPECT_TRUE(page->isFadeOutEnable());
    EXPECT_FALSE(page->isCompletedFadeOut());
    seconds(0.2f);
    EXPECT_TRUE(page->isCompletedFadeOut());

    util::CCNotificationManager* quiet = util::CCNotificationManager::create();
    quiet->setCCNotificationId(2);
    page->postContentCCNotification(frame, quiet, false);
    EXPECT_EQ(frame->ids, (std::vector<int32_t>{2, 2}));
    // Posting without a fade takes back the setting left by the earlier post, so one page can mix
    // both kinds.
    EXPECT_FALSE(page->isFadeOutEnable());
}

TEST_F(BaseContentTest, TheDimmingFilterIsOneSprite) {
    page->visibleFilter(true);
    page->visibleFilter(true);
    int filters = 0;
    for (const auto& child : page->getChildren())
        if (child->getTag() == BaseContent::TAG_FILTER) ++filters;
    EXPECT_EQ(filters, 1);
    EXPECT_TRUE(page->getChildByTag(BaseContent::TAG_FILTER)->isVisible());
    EXPECT_EQ(page->getChildByTag(BaseContent::TAG_FILTER)->getOpacity(), BaseContent::FILTER_OPACITY);
}

} // namespace
} // namespace reversi::scene::frame::contents
