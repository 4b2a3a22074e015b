#include "reversi/scene/frame/contents/unit/BaseUnit.h"

#include "engine/core/Boxed.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {
namespace {

class TestUnitPage : public BaseUnit {
public:
    static TestUnitPage* create() { return engine::makeAutoreleased<TestUnitPage>(); }
    void getTexturePaths() override {}
    void postHttp() override { finishPostHttp(true); }
};

class BaseUnitTest : public testing::SceneStage {
protected:
    void TearDown() override {
        player::data::deck::DeckSingleton::Destroy();
        SceneStage::TearDown();
    }
};

TEST_F(BaseUnitTest, LeavingWithoutAnEditSendsNothingAndLetsThePageGo) {
    engine::WeakPtr<TestUnitPage> gone;
    {
        engine::RefPtr<TestUnitPage> page = TestUnitPage::create();
        gone = page.get();
        scene->addChild(page);
        util::CCNotificationManager* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(2, engine::Integer::create(LowerMenu::FRAME_QUEST));
        EXPECT_TRUE(page->onTouchLowerMenuItem(scene, notification, LowerMenu::QUEST, nullptr));
        // Leaving by the footer fades the page.
        EXPECT_TRUE(page->isFadeOutEnable());
        seconds(0.2f);
        page->removeFromParent();
    }
    frames(2);
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
