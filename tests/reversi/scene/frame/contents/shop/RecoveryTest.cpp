// The stamina recovery driven by touches: full stamina asks nothing, no jewel hands back to the opener,
// otherwise the confirmation shows the jewels before and after.
#include "reversi/scene/frame/contents/shop/Recovery.h"

#include <vector>

#include "ShopFixture.h"
#include "engine/core/WallClock.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::shop {
namespace {

// The opener listens on this id and the modal reports to it, so both sides must use the same
// value.
constexpr int32_t OPENER_ID = 0;

// The page that opens the modal: notes the values it is told.
class Opener : public AbstractBaseScene {
public:
    static Opener* create() { return engine::makeAutoreleased<Opener>(); }
    void listen() {
        // The payload arrives as the manager that carries the data. A payload of another type, or
        // data of another class, gives null and is ignored, so it would show up in a test as a
        // missing value.
        addCCNotification(this, OPENER_ID, NotificationSelector([this](engine::Ref* payload) {
                              const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
                              const auto* data =
                                  notification ? notification->getCCNotificationObjectAs<Recovery::CCNotificationData>()
                                               : nullptr;
                              if (data) told.push_back(data->getValue());
                          }));
    }
    std::vector<int32_t> told;
};

class RecoveryTest : public fixtures::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        if (IsSkipped()) return;
        opener = Opener::create();
        opener->listen();
        scene->addChild(opener);
    }
    void TearDown() override {
        opener = nullptr;
        modal = nullptr;
        ShopStage::TearDown();
    }
    // The opener's id is set before the modal joins the tree, so it is in place before any touch
    // can make the modal report. The modal hangs under the opener, and the reference held here
    // lets a test ask for its parent after it has closed.
    void open() {
        modal = Recovery::create();
        modal->setParentNotificationId(OPENER_ID);
        opener->addChild(modal);
        seconds(1);
    }
    bool modalOpen() const { return modal && modal->getParent(); }

    engine::RefPtr<Opener> opener;
    engine::RefPtr<Recovery> modal;
};

TEST_F(RecoveryTest, FullStaminaSaysSoAndItsOkCloses) {
    // Jewels are available here, so only the full stamina can be what stops the confirmation.
    fixtures::holdPlayer(50, 50, 3);
    open();
    EXPECT_TRUE(shows("ジュエルを 1個 使用して\r\nスタミナを全回復できます。"));
    press("回復する");
    EXPECT_TRUE(shows("スタミナは充分！！")) << testing_support::describeTree(scene.get());
    EXPECT_FALSE(shows("はい"));
    press("OK");
    EXPECT_FALSE(modalOpen());
    EXPECT_TRUE(opener->told.empty());
}

// The last answer said 49 of 50, but the header has regained the point since: no jewel is spent on it.
TEST_F(RecoveryTest, StaminaRegainedSinceTheLastAnswerCountsAsFull) {
    // The header has to be on the stage for the stepped frames to update it.
    scene->addChild(UpperMenu::getInstance());
    fixtures::holdPlayer(49, 50, 3);
    // holdPlayer puts the next point a full recovery period away. One second beyond that makes it
    // due, and the frames let the header go from 49 to 50 while the player record still says 49.
    engine::wallclock::advance(LifeRecovery::RECOVERY_SECONDS + 1);
    frames(2);
    // Checks the premise first: without the regained point the rest would test the ordinary
    // confirmation.
    ASSERT_EQ(UpperMenu::getInstance()->getLifeShown(), 50);
    open();
    press("回復する");
    EXPECT_TRUE(shows("スタミナは充分！！")) << testing_support::describeTree(scene.get());
    EXPECT_FALSE(shows("はい"));
    // The shifted clock is not tied to the stage, so it is put back for the tests that follow.
    engine::wallclock::reset();
}

TEST_F(RecoveryTest, WithoutAJewelTheOpenerIsToldAndTheModalCloses) {
    fixtures::holdPlayer(10, 50, 0);
    open();
    press("回復する");
    // Comparing the whole vector also demands that the opener is told exactly once.
    EXPECT_EQ(opener->told, std::vector<int32_t>{Recovery::CCNotificationData::NO_JEWEL});
    EXPECT_FALSE(modalOpen());
    EXPECT_FALSE(shows("はい"));
}

TEST_F(RecoveryTest, TheConfirmationShowsTheJewelsBeforeAndAfterAndNoLeavesAtOnce) {
    // One jewel pays for a full recovery whatever is missing, so 3 becomes 2 although 40 points
    // are lacking.
    fixtures::holdPlayer(10, 50, 3);
    open();
    press("回復する");
    EXPECT_TRUE(shows("スタミナを全回復しますか？\r\n\r\nジュエル\t3 ⇒ 2"))
        << testing_support::describeTree(scene.get());
    press("いいえ");
    EXPECT_FALSE(modalOpen());
    // The modal has left the tree by now and is readable only through the fixture's reference.
    EXPECT_EQ(modal->getPollCount(), 0u);
}

TEST_F(RecoveryTest, GivingUpAtTheOfferClosesTheModal) {
    fixtures::holdPlayer(10, 50, 3);
    open();
    press("やめる");
    EXPECT_FALSE(modalOpen());
}

} // namespace
} // namespace reversi::scene::frame::contents::shop
