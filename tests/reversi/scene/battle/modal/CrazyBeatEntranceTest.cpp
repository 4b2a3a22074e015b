// The beat mode's entrance: held and swiped up by 50 points it opens the mode and wipes into it; anything
// less gives the guide back.
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::modal::testing {
namespace {

// Drives the entrance with made-up touches and checks the exact order of what it posts. Host sits
// below a root scene run by the Director and registers for ids 33 to 36; the callbacks append each
// post to heard as an id and a guide kind, so a missing, doubled or misplaced post shows. swipe()
// calls the entrance's touch handlers directly, while frames() steps the main loop by hand so that
// the wipes advance.
class Host : public AbstractBaseScene {
public:
    static Host* create() { return engine::makeAutoreleased<Host>(); }
    // The ids heard, with the guide's kind for id 33.
    std::vector<std::pair<int, int>> heard;
};

class BeatEntrance : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp here with the three pointers still null. TearDown runs all the
        // same and only clears them.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/production/crazy_beat_gauge"))
            GTEST_SKIP() << "no assets built";
        look::prepareDesign(960);
        root = engine::Scene::create();
        engine::Director::instance().runWithScene(root);
        host = Host::create();
        root->addChild(host);
        // The listeners are in place before the entrance is created and added, so that nothing it
        // posts on entering is missed.
        for (int id : {33, 34, 35, 36})
            host->addCCNotification(host.get(), id, [this, id](engine::Ref* payload) {
                auto* manager = dynamic_cast<util::CCNotificationManager*>(payload);
                ASSERT_NE(manager, nullptr);
                EXPECT_EQ(manager->getCCNotificationId(), id);
                const auto* data = manager->getCCNotificationObjectAs<CrazyBeatEntrance::CCNotificationData>();
                // A post without CCNotificationData is noted with kind 0, which is why the tests
                // expect pairs such as {34, 0}.
                host->heard.emplace_back(id, data ? static_cast<int>(data->kind) : 0);
            });
        entrance = CrazyBeatEntrance::create();
        host->addChild(entrance.get());
        frames(2);
    }
    void TearDown() override {
        // The fixture lets go of its nodes before the engine is reset, so that it holds none of
        // them across the reset.
        entrance = nullptr;
        host = nullptr;
        root = nullptr;
        look::resetEngine();
    }
    // Each step is a fixed 1/60 second, so 60 frames are one second of animation however fast the
    // test runs.
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(1.0f / 60);
    }
    engine::Touch at(engine::Vec2 point) const {
        engine::Touch touch;
        touch.location = point;
        return touch;
    }
    engine::Vec2 inside() const {
        const engine::Rect& rect = entrance->getTouchRect();
        return {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
    }
    // Holds at `from`, drags by `by` and lets go.
    bool swipe(engine::Vec2 from, engine::Vec2 by) {
        engine::Touch touch = at(from);
        // The claim is only returned. Move and end are sent even after a refused start, so the
        // entrance itself has to ignore them.
        const bool claimed = entrance->onTouchBegan(touch);
        touch.location = from + by;
        entrance->onTouchMoved(touch);
        entrance->onTouchEnded(touch);
        return claimed;
    }

    engine::RefPtr<engine::Scene> root;
    engine::RefPtr<Host> host;
    engine::RefPtr<CrazyBeatEntrance> entrance;
};

TEST_F(BeatEntrance, TheButtonTakesTheHitNodesPlaceAndSize) {
    ASSERT_NE(entrance->getButton(), nullptr);
    const engine::Rect& rect = entrance->getTouchRect();
    EXPECT_FLOAT_EQ(rect.size.width, 218);
    EXPECT_FLOAT_EQ(rect.size.height, 62);
    // It starts at the widget's own y.
    EXPECT_FLOAT_EQ(rect.origin.y, entrance->getButton()->getPositionY());
    // 109 is half the width of 218: the widget's x is the middle of the touch area, while its y is
    // the area's lower edge.
    EXPECT_FLOAT_EQ(rect.origin.x, entrance->getButton()->getPositionX() - 109);
    EXPECT_NE(entrance->getOKButton(), nullptr);
}

TEST_F(BeatEntrance, ShortSideOrOutsideSwipesOpenNothingAndGiveTheGuideBack) {
    const engine::Vec2 outside{20, 900};
    // In turn: one point short of the 50 needed, sideways, downwards, and far enough upwards but
    // begun outside the button. The last one adds nothing to heard.
    const std::pair<engine::Vec2, engine::Vec2> tries[] = {
        {inside(), {0, 49}}, {inside(), {200, 0}}, {inside(), {0, -300}}, {outside, {0, 200}}};
    for (const auto& [from, by] : tries) {
        swipe(from, by);
        EXPECT_FALSE(entrance->isOpened());
        EXPECT_FALSE(entrance->isGuideActive());
        EXPECT_TRUE(entrance->getLoopingSounds().empty());
    }
    // Each hold inside the button showed the guide and its release took it away again.
    EXPECT_EQ(host->heard, (std::vector<std::pair<int, int>>{{33, 2}, {33, 1}, {33, 2}, {33, 1}, {33, 2}, {33, 1}}));
}

TEST_F(BeatEntrance, ASwipeOfFiftyOpensTheModeAndTheWipesReportInTurn) {
    // Exactly 50 is enough; together with the 49 refused above, this pins the limit.
    ASSERT_TRUE(swipe(inside(), {0, 50}));
    EXPECT_TRUE(entrance->isOpened());
    EXPECT_FALSE(entrance->getButton()->isVisible());
    EXPECT_TRUE(entrance->getLoopingSounds().empty());
    // On success the guide's kind 1 is not posted: 34 follows directly on the kind 2 of the hold.
    EXPECT_EQ(host->heard, (std::vector<std::pair<int, int>>{{33, 2}, {34, 0}}));
    // The guide leaves, the wipe covers the battle.
    for (int i = 0; i < 120 && host->heard.size() < 3; ++i) frames(1);
    EXPECT_EQ(host->heard.back(), std::make_pair(35, 0));
    EXPECT_EQ(entrance->getButton(), nullptr);
    // A late release changes nothing.
    engine::Touch touch = at(inside());
    entrance->onTouchEnded(touch);
    EXPECT_EQ(host->heard.size(), 3u);
    // The second wipe is asked for here, and its end is reported as 36. Like the first wait, the
    // loop gives up after 120 frames, two seconds, so a missing post fails the check below and
    // does not hang the test.
    entrance->swapCrazyBeatEntranceAnimation();
    for (int i = 0; i < 120 && host->heard.size() < 4; ++i) frames(1);
    EXPECT_EQ(host->heard.back(), std::make_pair(36, 0));
}

} // namespace
} // namespace reversi::scene::battle::modal::testing
