/*
 * Follows the bit mask of tutorial pages seen and the id of the first unit gained. Pages set
 * locally are merged with those in the player record, and the mask counts as updated while it is
 * ahead of that record. Static state is reset after each test, because it would otherwise carry
 * pages into the next one.
 */
#include <gtest/gtest.h>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/DataFixture.h"
#include "reversi/UserDefault.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"

namespace {

using lib::orm::GameDataManager;
using reversi::player::data::tutorial::TutorialExperience;

class Tutorial : public reversi_test::DataFixture {
protected:
    void TearDown() override {
        TutorialExperience::Reset();
        GameDataManager::resetInstance();
        DataFixture::TearDown();
    }
    static void serverKnows(unsigned pages) {
        auto player = std::make_unique<lib::orm::VPlayerMain>();
        player->setTutorialDisped(static_cast<int>(pages));
        GameDataManager::Rows rows;
        rows.push_back(std::move(player));
        GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(rows));
    }
};

TEST_F(Tutorial, PagesGrowFromWhatTheServerKnowsAndReportWhenAhead) {
    // With no record to compare with, the mask counts as updated.
    EXPECT_TRUE(TutorialExperience::IsUpdatedTutorialDisped()) << "no player record yet";
    serverKnows(0b0110'0000);
    EXPECT_EQ(TutorialExperience::GetTutorialDisped(), 0b0110'0000u);
    EXPECT_FALSE(TutorialExperience::IsUpdatedTutorialDisped());
    EXPECT_FALSE(TutorialExperience::IsCompletedMenuTutorial());
    // 96 with bit 128 added is 224: the new page joins the known ones and the merged mask is
    // returned.
    EXPECT_EQ(TutorialExperience::SetTutorialDisped(128), 0b1110'0000u);
    EXPECT_TRUE(TutorialExperience::IsCompletedMenuTutorial());
    EXPECT_TRUE(TutorialExperience::IsUpdatedTutorialDisped());
    // Once the record holds the same mask there is nothing left to report.
    serverKnows(0b1110'0000);
    EXPECT_FALSE(TutorialExperience::IsUpdatedTutorialDisped());
}

TEST_F(Tutorial, AFirstExperienceIsAnyPageNotSeen) {
    TutorialExperience::SetTutorialDisped(1);
    // 3 asks for pages 1 and 2 together. With only page 1 seen one bit is missing, so it is still
    // a first experience.
    EXPECT_TRUE(TutorialExperience::IsFirstExperience(3));
    TutorialExperience::SetTutorialDisped(2);
    EXPECT_FALSE(TutorialExperience::IsFirstExperience(3));
    EXPECT_FALSE(TutorialExperience::IsFirstExperience(1));
}

TEST_F(Tutorial, TheFirstGainedUnitSurvivesARestart) {
    EXPECT_EQ(TutorialExperience::GetFirstGainedUnitId(), 0u);
    TutorialExperience::SetFirstGainedUnitId(41);
    // The value in memory is dropped before the restart, so the 41 read below has to come from the
    // stored settings.
    TutorialExperience::Reset();
    EXPECT_EQ(restart().getIntegerForKey(reversi::UserDefault::KEY_FIRST_GAINED_UNIT_ID), 41);
    EXPECT_EQ(TutorialExperience::GetFirstGainedUnitId(), 41u);
}

} // namespace
