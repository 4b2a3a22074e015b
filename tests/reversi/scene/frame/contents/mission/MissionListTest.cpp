// Which missions the list shows and how, from a mission table as the server sends it: an expired timed
// mission is gone unless it was cleared, a mission without a reward is never listed, a multiplayer mission
// carries its mark, received missions stand in their own tab; and the reward that flies is the touched one's.
#include "reversi/scene/frame/contents/mission/Mission.h"

#include <memory>

#include "engine/widgets/ListView.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MRewardMain.h"
#include "lib/orm/VPlayerMission.h"
#include "lib/orm/VRewardMainIndex.h"
#include "reversi/DataFixture.h"
#include "reversi/reward/data/RewardSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::mission {
namespace {

// Puts mission rows straight into the data manager and checks what the page builds from them.
// hold() turns each row into a mission, a reward group and, if it has a reward, a stored reward
// master; it must run before open(), whose loadMissionList() builds the list. Ids follow the order
// of the rows from 1, so a test can name the touched mission by its place. The data singletons
// outlive a single page, which is why they are reset after each test.
struct Row {
    const char* name;
    uint32_t cleared;
    uint32_t received;
    // 0 for a mission without a time limit: "open" has 0 here and 0 seconds left, and is still
    // listed.
    uint32_t limitMinutes;
    // Matters only with a limit: 60 minutes with 0 seconds left hide the uncleared "lapsed", while
    // 30 seconds left keep "timed".
    uint32_t restSeconds;
    uint32_t multiStage;
    // 0: a group without rewards.
    uint32_t rewardType;
};

// Lets the test hold a data fixture as a member while deriving from SceneStage itself. The empty
// TestBody makes the class constructible, and the public wrappers give the test access to set-up,
// tear-down and storeMaster.
class Masters : public reversi_test::DataFixture {
public:
    void TestBody() override {}
    void open() { SetUp(); }
    void close() { TearDown(); }
    using DataFixture::storeMaster;
};

class MissionListTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(Mission::OPEN_ITEM)) GTEST_SKIP() << "no assets built";
        masters.open();
    }
    void TearDown() override {
        // The page goes first, while the data it was built from still exists. The singletons
        // follow, because the next test uses ids from 1 again and must not meet rewards kept from
        // this one.
        page = nullptr;
        reward::data::RewardSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        masters.close();
        SceneStage::TearDown();
    }
    // The rows as the last answer, each with its own reward group (id = row + 1).
    void hold(const std::vector<Row>& rows) {
        lib::orm::GameDataManager::Rows missions;
        lib::orm::GameDataManager::Rows index;
        uint32_t id = 0;
        for (const Row& row : rows) {
            ++id;
            auto mission = std::make_unique<lib::orm::VPlayerMission>();
            mission->setMMissionMainId(id);
            mission->setRewardGroupId(id);
            mission->setName(row.name);
            mission->setMissionType(1);
            mission->setCleared(row.cleared);
            mission->setReceived(row.received);
            mission->setLimitMinutes(row.limitMinutes);
            mission->setRestSeconds(row.restSeconds);
            mission->setMultiStage(row.multiStage);
            missions.push_back(std::move(mission));
            auto group = std::make_unique<lib::orm::VRewardMainIndex>();
            group->setRewardGroupId(id);
            if (row.rewardType != 0) {
                // The reward id is ten times the group id: row 2 has mission and group 2 but
                // reward 20, so mixing up the two ids finds no record by chance. For type 0 the
                // group is still added, with no reward ids set.
                group->setMRewardMainIdList({id * 10});
                lib::orm::MRewardMain reward;
                reward.setMRewardMainId(id * 10);
                reward.setRewardGroupId(id);
                reward.setObjectType(row.rewardType);
                reward.setObjectNum(5);
                masters.storeMaster(reward, id * 10);
            }
            index.push_back(std::move(group));
        }
        // The rows are owned through unique_ptr and can only be moved, so neither table may be
        // used here afterwards.
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_mission", std::move(missions));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_reward_main_index", std::move(index));
    }
    Mission* open() {
        page = Mission::create();
        scene->addChild(page.get());
        // Frames run before the load so that the page is in the running scene, and again after it
        // so that the new items are in place before a test looks or taps.
        frames(2);
        page->loadMissionList();
        frames(2);
        return page.get();
    }
    bool listed(const std::string& name) const { return testing_support::findByText(scene, name) != nullptr; }
    engine::ui::Widget* item(const std::string& name) const {
        // The text's label stands in the "label_mission" widget of the item.
        engine::Node* label = testing_support::findByText(scene, name);
        // Null when the text is not found, which makes item() return null for a mission that is
        // not listed.
        engine::Node* text = label ? label->getParent() : nullptr;
        return text ? dynamic_cast<engine::ui::Widget*>(text->getParent()) : nullptr;
    }
    void touch(const std::string& name) {
        engine::ui::Widget* row = item(name);
        // A failed ASSERT leaves only this helper, not the calling test, so the caller's later
        // expectations still run.
        ASSERT_NE(row, nullptr) << name;
        tap(row->getParent()->convertToWorldSpace(row->getPosition()));
        seconds(0.5f);
    }

    Masters masters;
    engine::RefPtr<Mission> page;
};

TEST_F(MissionListTest, TheOpenTabShowsWhatCanStillBeDoneOrReceived) {
    // "lapsed" and "cleared in time" differ only in the cleared flag, so that flag alone decides
    // between them. "no reward" is cleared and has no time limit, so only its empty group can keep
    // it out.
    hold({{"open", 0, 0, 0, 0, 0, Mission::REWARD_MONEY},
          {"lapsed", 0, 0, 60, 0, 0, Mission::REWARD_MONEY},
          {"cleared in time", 1, 0, 60, 0, 0, Mission::REWARD_MONEY},
          {"timed", 0, 0, 60, 30, 1, Mission::REWARD_JEWEL},
          {"no reward", 1, 0, 0, 0, 0, 0},
          {"received", 1, 1, 0, 0, 0, Mission::REWARD_UNIT}});
    open();
    EXPECT_TRUE(listed("open"));
    EXPECT_FALSE(listed("lapsed")) << "an expired mission never cleared is gone";
    EXPECT_TRUE(listed("cleared in time"));
    EXPECT_TRUE(listed("timed"));
    EXPECT_FALSE(listed("no reward")) << "nothing to touch without a reward";
    EXPECT_FALSE(listed("received"));
    engine::ui::Widget* timed = item("timed");
    ASSERT_NE(timed, nullptr);
    EXPECT_TRUE(findWidget(timed, "icon_right")->isVisible()) << "a multiplayer mission carries its mark";
    EXPECT_TRUE(findWidget(timed, "icon_S_jewel")->isVisible());
    // The mark exists in this item too and is merely hidden, so visibility has to be checked, not
    // presence.
    EXPECT_FALSE(findWidget(item("open"), "icon_right")->isVisible());
}

TEST_F(MissionListTest, ReceivedMissionsStandInTheirOwnTab) {
    hold({{"open", 0, 0, 0, 0, 0, Mission::REWARD_MONEY}, {"received", 1, 1, 0, 0, 0, Mission::REWARD_UNIT}});
    open();
    auto* receivedTab = findWidget<engine::ui::Button>(
        dynamic_cast<engine::ui::Widget*>(testing_support::findByName(scene, "root")), "button_received");
    ASSERT_NE(receivedTab, nullptr);
    tap(receivedTab->getParent()->convertToWorldSpace(receivedTab->getPosition()));
    frames(2);
    EXPECT_EQ(page->getTab(), Mission::TAB_RECEIVED);
    EXPECT_TRUE(listed("received"));
    EXPECT_FALSE(listed("open"));
    EXPECT_FALSE(receivedTab->isVisible());
}

TEST_F(MissionListTest, OnlyATouchedJewelMissionSetsTheJewelFlight) {
    // The jewel mission is touched first, so the flag is already set when the money mission is
    // touched; in the other order a flag that is never reset would go unnoticed.
    hold({{"jewels", 1, 0, 0, 0, 0, Mission::REWARD_JEWEL}, {"money", 1, 0, 0, 0, 0, Mission::REWARD_MONEY}});
    open();
    touch("jewels");
    EXPECT_TRUE(page->isJewelReward());
    EXPECT_EQ(page->getOpenMissionId(), 1u);
    // Closes the first reward dialog, so that the next touch reaches the list.
    pressBack();
    seconds(0.5f);
    touch("money");
    EXPECT_FALSE(page->isJewelReward()) << "the money reward does not fly as jewels";
    EXPECT_EQ(page->getOpenMissionId(), 2u);
}

} // namespace
} // namespace reversi::scene::frame::contents::mission
