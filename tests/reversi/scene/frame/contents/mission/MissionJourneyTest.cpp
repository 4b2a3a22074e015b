// The missions page against the real local server, by touches: a cleared mission's unit reward arrives
// in the unit box once, and a received mission afterwards only shows its reward and sends nothing; the
// share mission clears as the share dialog opens; with the first list lost, Retry brings it and Back leaves.
#include "reversi/scene/frame/contents/mission/Mission.h"

#include "../SettingsStage.h"
#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::mission {
namespace {

// Plays missions by touch and compares what one touch changes in three places: the client's unit
// list, the server's player_unit table and the texts on screen. The fixture keeps its own
// reference to the page, so a test can take the page out of its parent and open a fresh one in the
// same session. A touch only starts things: settle(), advance() or waitForText() has to run before
// its outcome is checked.
constexpr const char* WELCOME = "Welcome to Morvenquil";
constexpr const char* TWEET = "Tell your friends";
// Master id of the unit the WELCOME mission grants; it also names the record file, 113.dat, that a
// later test removes.
constexpr std::uint32_t REWARD_UNIT = 113;

class MissionJourney : public fixtures::SettingsStage {
protected:
    Mission* open() {
        page = Mission::create();
        show(page.get());
        return page.get();
    }
    // Counts by master id, since several owned units can share one master; callers compare with an
    // earlier count instead of a fixed number.
    std::size_t unitsOf(std::uint32_t master) const {
        std::size_t count = 0;
        for (const auto* unit : player::data::unit::UnitSingleton::GetInstance()->GetUnits())
            if (unit->getMUnitMainId() == master) ++count;
        return count;
    }
    // Counts all units of the player, whatever their master, so an extra grant of another unit
    // would show too. COUNT(*) yields a row even for no units, so 0 means none and -1 means that
    // no row came.
    std::int64_t serverUnits() const {
        auto db = database();
        SQLite::Statement query(*db, "SELECT COUNT(*) FROM player_unit WHERE player_id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }
    void shoot(const std::string& what) {
        look::shoot(driver->application(), "test-artifacts/mission", "mission", what, GetParam());
    }
    void TearDown() override {
        // Dropped before the base tears down, so this reference does not keep the page alive past
        // its stage.
        page = nullptr;
        SettingsStage::TearDown();
    }

    engine::RefPtr<Mission> page;
};

TEST_P(MissionJourney, AUnitRewardArrivesOnceAndAReceivedMissionThenOnlyShowsItsReward) {
    open();
    ASSERT_TRUE(shows(WELCOME)) << testing_support::describeTree(driver->scene());
    shoot("open");
    const std::size_t before = unitsOf(REWARD_UNIT);
    const std::int64_t serverBefore = serverUnits();

    ASSERT_TRUE(tapText(WELCOME));
    driver->advance(0.5);
    ASSERT_TRUE(shows("受け取る"));
    shoot("receive");
    ASSERT_TRUE(tapText("受け取る"));
    settle();
    EXPECT_EQ(unitsOf(REWARD_UNIT), before + 1) << "the unit box holds the reward";
    EXPECT_EQ(serverUnits(), serverBefore + 1);
    EXPECT_FALSE(shows(WELCOME)) << "the received mission left the open tab";

    ASSERT_TRUE(tapText("Received"));
    driver->advance(0.5);
    ASSERT_TRUE(shows(WELCOME));
    ASSERT_TRUE(tapText(WELCOME));
    driver->advance(0.5);
    bool lookOnly = false;
    // The reward dialog is recognised by its type, wherever it stands in the tree; one match is
    // enough.
    for (engine::Node* node : testing_support::inDrawingOrder(driver->scene()))
        lookOnly = lookOnly || dynamic_cast<common::dialog::DialogList*>(node) != nullptr;
    EXPECT_TRUE(lookOnly) << "a look at the reward only";
    // An empty queue alone would also fit a request already answered; the last category still
    // being the receive one rules out a later list request.
    EXPECT_EQ(engine::network::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_EQ(lastCategory(), Mission::RECEIVE_CATEGORY) << "looking sends nothing";
    shoot("received");
    driver->pressBack();
    driver->advance(0.5);

    page->removeFromParent();
    open();
    EXPECT_EQ(lastCategory(), Mission::LIST_CATEGORY);
    EXPECT_EQ(unitsOf(REWARD_UNIT), before + 1) << "reopening grants nothing more";
    EXPECT_EQ(serverUnits(), serverBefore + 1);
}

// The unit box cannot be rebuilt after the reward (the downloaded master data lacks the unit): a partial box
// is not shown, the player goes back to the title.
TEST_P(MissionJourney, AUnitBoxThatCannotBeRebuiltLeadsToTheTitle) {
    open();
    ASSERT_TRUE(tapText(WELCOME));
    driver->advance(0.5);
    // The dialog is already up when the record goes, so the gap is met only after the receive
    // touch. The singleton is cleared as well, because a copy loaded earlier could stand in for
    // the file.
    ASSERT_TRUE(std::filesystem::remove(driver->dataFolder() + "master_data/m_unit_main/" +
                                        std::to_string(REWARD_UNIT) + ".dat"));
    unit::MasterUnitSingleton::GetInstance()->Clear();
    ASSERT_TRUE(tapText("受け取る"));
    settle();
    EXPECT_TRUE(driver->waitForText(BaseFrame::LOAD_ERROR_TEXT));
    // The missing record was this test's doing.
    engine::log::resetMissingCount();
}

TEST_P(MissionJourney, TheShareMissionClearsAsTheShareDialogOpensAndItsJewelRewardFlies) {
    open();
    ASSERT_TRUE(tapText(TWEET));
    driver->advance(0.5);
    ASSERT_TRUE(tapText("ツイートする"));
    settle();
    ASSERT_EQ(opened.size(), 1u);
    // rfind from position 0 can match only at the very start, so 0 means the address begins with
    // this prefix, whatever text follows.
    EXPECT_EQ(opened.front().rfind("https://twitter.com/intent/tweet?text=", 0), 0u) << opened.front();
    // Read after the share and before the receive touch, so the one jewel more comes from
    // receiving alone.
    const std::int64_t jewels = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getJewel();
    ASSERT_TRUE(tapText(TWEET));
    driver->advance(0.5);
    ASSERT_TRUE(tapText("受け取る"));
    settle();
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getJewel(), jewels + 1);
    EXPECT_FALSE(page->isJewelReward()) << "the jewel flag is spent by the flight";
}

TEST_P(MissionJourney, WithTheFirstListLostRetryBringsItAndBackLeavesAnyway) {
    // Armed before the page opens, so that the answer lost is the one to its first list request.
    driver->localServer().control().dropNextAnswer();
    open();
    ASSERT_TRUE(driver->waitForText("リトライ"));
    EXPECT_FALSE(shows(WELCOME));
    driver->advance(0.3);
    ASSERT_TRUE(driver->tap("ok"));
    settle();
    EXPECT_TRUE(shows(WELCOME)) << "the resent list is shown";

    // Stays 0 if no notification comes and turns -1 if one comes without an integer, so a failure
    // tells the two apart.
    int footerItem = 0;
    const engine::RefPtr<fixtures::Asker> listener = fixtures::Asker::create();
    engine::NotificationCenter::getInstance().addObserver(
        listener.get(), util::CCNotificationManager::createCCNotificationKey(driver->scene(), BaseFrame::ID_FOOTER),
        [&footerItem](engine::Ref* payload) {
            auto* posted = dynamic_cast<util::CCNotificationManager*>(payload);
            auto* item = posted ? posted->getCCNotificationObjectAs<engine::Integer>() : nullptr;
            footerItem = item ? item->getValue() : -1;
        });
    ASSERT_TRUE(tapText("Back"));
    driver->advance(0.5);
    EXPECT_EQ(footerItem, Mission::QUEST_FOOTER_ITEM) << "back asks the frame for the quest top";
    // The callback writes to a local variable, so it has to be gone before the test returns.
    engine::NotificationCenter::getInstance().removeAllObservers(listener.get());
}

INSTANTIATE_TEST_SUITE_P(Heights, MissionJourney, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::mission
