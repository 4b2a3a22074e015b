// The draw animation on the tables of a draw's reply, by touches: which units are born, which sheets load,
// the run-away that touches hold back and the skip button cuts short, and a one-unit draw that ends without
// a board.
#include "reversi/scene/frame/contents/lottery/Animation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/files/FileUtils.h"
#include "lib/extension/particle/CustomParticleSystem.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerLotteryAnimation.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::lottery {
namespace {

using Task = Animation::E_TaskId;

// playerUnit names one won copy and master the kind of unit, so rows of one draw can share a
// master while their playerUnit differs.
lib::orm::VPlayerUnitLottery won(uint32_t playerUnit, uint32_t master, uint32_t rarity) {
    lib::orm::VPlayerUnitLottery row;
    row.setTPlayerUnitId(playerUnit);
    row.setMUnitMainId(master);
    row.setRarity(rarity);
    return row;
}

// Returns the player unit ids, not the master ids: with two copies of one master in a draw, only
// these tell which row was picked.
std::vector<uint32_t> mastersOf(const std::vector<lib::orm::VPlayerUnitLottery>& units) {
    std::vector<uint32_t> ids;
    for (const auto& unit : units) ids.push_back(unit.getTPlayerUnitId());
    return ids;
}

TEST(AnimationGain, TheFirstOfEachNotableUnitIsBornAndAOneUnitDrawAlways) {
    // Rows 1 and 3 share master 13 at rarity 5, rows 4 and 9 share master 2 at rarity 4; the first
    // of each is kept. Rarity 3 in row 5 is not enough, which leaves 1 and 4.
    const std::vector<lib::orm::VPlayerUnitLottery> eleven{won(1, 13, 5), won(2, 1, 2),  won(3, 13, 5), won(4, 2, 4),
                                                           won(5, 3, 3),  won(6, 4, 2),  won(7, 5, 2),  won(8, 1, 2),
                                                           won(9, 2, 4),  won(10, 3, 2), won(11, 4, 2)};
    EXPECT_EQ(mastersOf(Animation::GainList(eleven)), (std::vector<uint32_t>{1, 4}));
    // The draw of one passes at rarity 2 where the draw of two below gives nothing, so the
    // exception hangs on the number of units, not on the unit.
    EXPECT_EQ(mastersOf(Animation::GainList({won(20, 1, 2)})), (std::vector<uint32_t>{20}));
    EXPECT_TRUE(Animation::GainList({won(20, 1, 2), won(21, 2, 3)}).empty());
}

TEST(AnimationSheets, EachMachineAndBoardLoadsItsOwn) {
    AnimationInfo partner;
    partner.type = AnimationInfo::E_LotteryType::Partner;
    partner.wonCount = 7;
    const std::vector<std::string> lists = Animation::TextureLists(partner);
    // The machine's sheet comes first and follows the lottery type; the board's sheet carries the
    // number of units won, here 7.
    EXPECT_EQ(lists.front(), "friend_1.plist");
    EXPECT_NE(std::find(lists.begin(), lists.end(), "result_friend_7.plist"), lists.end());
    EXPECT_NE(std::find(lists.begin(), lists.end(), "birth_rare_6.plist"), lists.end());
    AnimationInfo rare;
    rare.runaway = true;
    rare.wonCount = 1;
    const std::vector<std::string> single = Animation::TextureLists(rare);
    EXPECT_EQ(single.front(), "rare_3.plist");
    EXPECT_EQ(std::find(single.begin(), single.end(), "result_rare_11.plist"), single.end()) << "no board for one";
}

// Holds a stage, a data folder with the master records and one animation. play fills the tables
// the animation reads, then leads it to its main part.
class AnimationTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(std::string(Animation::DIRECTORY) + "rare_3.ccbi")) GTEST_SKIP() << "no assets built";
        std::filesystem::copy(std::filesystem::path(MQ_ASSETS_DIR) / "master_data",
                              std::filesystem::path(folder.path()) / "master_data",
                              std::filesystem::copy_options::recursive);
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        // Dropped so that the units are read from this test's folder and not kept from an earlier
        // one.
        reversi::unit::MasterUnitSingleton::Destroy();
    }
    void TearDown() override {
        // The animation is released before the data it was built on.
        animation = nullptr;
        lib::orm::GameDataManager::resetInstance();
        reversi::unit::MasterUnitSingleton::Destroy();
        SceneStage::TearDown();
    }
    void play(std::vector<lib::orm::VPlayerUnitLottery> units, bool runaway) {
        lib::orm::GameDataManager::Rows rows;
        for (const auto& unit : units) rows.push_back(std::make_unique<lib::orm::VPlayerUnitLottery>(unit));
        // The two tables carry what a draw's reply would, and both are filled before the animation
        // is created and added to the scene. The rows are moved in, so the manager owns them from
        // here on.
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit_lottery", std::move(rows));
        auto machine = std::make_unique<lib::orm::VPlayerLotteryAnimation>();
        machine->setAnimationType(1);
        machine->setIsRunaway(runaway ? 1 : 0);
        lib::orm::GameDataManager::Rows machines;
        machines.push_back(std::move(machine));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_lottery_animation", std::move(machines));
        animation = Animation::create();
        scene->addChild(animation.get());
        // The machine stands once its pictures are in.
        for (int frame = 0; frame < 300 && animation->getTask() != Task::WaitFirstTouch; ++frame) {
            // Loading runs in real time, so each round also sleeps. At most 300 rounds pass; if
            // the machine is not ready by then, the assertion after the loop fails.
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failure here ends play but not the test that called it, which is why the tests wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(animation->getTask(), Task::WaitFirstTouch);
        tap({320, 480});
        ASSERT_EQ(animation->getTask(), Task::Main);
    }
    engine::Vec2 skipButton() const {
        engine::Node* skip = animation->getSkipButton();
        // EXPECT only notes the failure, so the null check is still needed before the box is read.
        EXPECT_NE(skip, nullptr);
        if (!skip) return {};
        const engine::Rect box = skip->getBoundingBox();
        // The box is in the parent's space, while taps are given in world coordinates.
        return skip->getParent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
    size_t particles() const {
        size_t count = 0;
        for (const auto& child : animation->getChildren())
            if (dynamic_cast<lib::extension::CustomParticleSystem*>(child.get())) ++count;
        return count;
    }

    testing_support::TempFolder folder;
    engine::RefPtr<Animation> animation;
};

TEST_F(AnimationTest, TouchesHoldTheRunawayBackAndTheSkipButtonCutsItShort) {
    ASSERT_NO_FATAL_FAILURE(play({won(1, 13, 5), won(2, 1, 2)}, true));
    seconds(2.1f);
    ASSERT_EQ(animation->getTask(), Task::Runaway);
    tap({100, 200});
    EXPECT_EQ(animation->getTask(), Task::Runaway) << "a touch beside the button only sparks";
    EXPECT_EQ(particles(), 1u);
    tap(skipButton());
    EXPECT_EQ(animation->getTask(), Task::Birth) << "the rarity-5 unit is born";
    EXPECT_EQ(animation->getSkipButton(), nullptr);
}

TEST_F(AnimationTest, TheMachinesEndMovesOnFromTheRunawayToo) {
    ASSERT_NO_FATAL_FAILURE(play({won(1, 13, 5), won(2, 1, 2)}, true));
    seconds(2.1f);
    ASSERT_EQ(animation->getTask(), Task::Runaway);
    seconds(3.0f);
    EXPECT_NE(animation->getTask(), Task::Runaway);
    EXPECT_NE(animation->getTask(), Task::RunawayOver);
    // The birth may have finished within the same 3 seconds, so the step after it is accepted as
    // well.
    EXPECT_TRUE(animation->getTask() == Task::Birth || animation->getTask() == Task::AfterBirth);
}

TEST_F(AnimationTest, AOneUnitDrawIsBornShownAndEndsWithoutABoard) {
    ASSERT_NO_FATAL_FAILURE(play({won(7, 1, 2)}, false));
    tap(skipButton());
    // Skipping leads on to the birth, which gets 2 seconds to finish before the next touch is
    // made.
    seconds(2.0f);
    ASSERT_EQ(animation->getTask(), Task::AfterBirth);
    tap({320, 480});
    ASSERT_EQ(animation->getTask(), Task::GainDetail);
    ASSERT_NE(animation->getDetail(), nullptr);
    EXPECT_TRUE(animation->getDetail()->isVisible());
    seconds(1.0f);
    tap({320, 300});
    // The fade may already be over once the tap's frames have passed, so either task will do.
    EXPECT_TRUE(animation->getTask() == Task::FadeOut || animation->getTask() == Task::Finish);
    EXPECT_EQ(testing_support::findByName(scene, "board"), nullptr);
}

} // namespace
} // namespace reversi::scene::frame::contents::lottery
