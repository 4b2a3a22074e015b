// What the tutorial battle's script needs of the sample game data, read from the built content: skills that
// always work and kill nobody, the spark gimmick of the fifth turn, soft enemies, a boss entrance on floor 6
// and a last enemy that the first hit of the beat mode fells.
#include <gtest/gtest.h>

#include <picojson.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "lib/orm/MGimmickMain.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "lib/orm/MStageEnemyUnit.h"
#include "lib/orm/MUnitBattleEffect.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/MUnitSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::battle::tutorial {
namespace {

namespace fs = std::filesystem;
constexpr unsigned kHelper = 13;
// Floors count from 1 and their deck rows follow one another, so floor 6 is row 100006 and floor 7
// is row 100007.
constexpr unsigned kFirstDeck = 100001;
constexpr unsigned kFloors = 7;
constexpr unsigned kBossFloor = 6;
constexpr unsigned kBossEntrance = 10000;
// The weakest beat hit: 0.8 of the basic attack at half strength.
constexpr double kWeakestBeatShare = 0.4;

class TutorialData : public ::testing::Test {
protected:
    void SetUp() override {
        assets = MQ_ASSETS_DIR;
        // Without built content the tests are skipped, not failed. The skip also leaves SetUp
        // before the writable path is set.
        if (!fs::exists(assets / "master_data" / "m_stage_main")) GTEST_SKIP() << "the content has not been built";
        engine::FileUtils::getInstance().setWritablePath(assets.string() + "/");
    }
    void TearDown() override { engine::FileUtils::reset(); }
    // The units of the new player's first deck.
    std::vector<unsigned> FirstDeck() const {
        std::ifstream in(assets / "server" / "new_player.json");
        std::stringstream text;
        text << in.rdbuf();
        picojson::value root;
        // The parser returns its error text, so an empty string means success. A file that cannot
        // be opened gives empty input, which fails here.
        EXPECT_TRUE(picojson::parse(root, text.str()).empty());
        const picojson::array& units = root.get("units").get<picojson::array>();
        std::vector<unsigned> deck;
        // A deck lists places in the units array counted from 1, hence the minus one: place 1 is
        // units[0]. A place of 0 or beyond the list makes at() throw instead of reading a wrong
        // unit. JSON numbers are read as doubles and then cast.
        for (const picojson::value& place : root.get("decks").get<picojson::array>().front().get<picojson::array>())
            deck.push_back(static_cast<unsigned>(units.at(static_cast<size_t>(place.get<double>()) - 1).get<double>()));
        return deck;
    }
    fs::path assets;
};

TEST_F(TutorialData, EverySkillOfTheFirstDeckAndTheHelperAlwaysWorksAndKillsNobody) {
    std::vector<unsigned> units = FirstDeck();
    ASSERT_EQ(units.size(), 3u);
    // The helper is not part of the saved deck, so it is added only after the deck's size has been
    // checked.
    units.push_back(kHelper);
    for (const unsigned id : units) {
        lib::orm::MUnitMain unit;
        ASSERT_TRUE(unit.changeDataFromLocalData(id)) << id;
        lib::orm::MUnitSkill skill;
        // The rows are followed from unit to skill to effect. Each load is asserted, because the
        // next id comes from the row just loaded.
        ASSERT_TRUE(skill.changeDataFromLocalData(unit.getMUnitSkillId())) << id;
        EXPECT_EQ(skill.getSetupAction(), 0u) << id;
        EXPECT_EQ(skill.getEffectSuccessRate1(), 1000u) << id;
        lib::orm::MUnitBattleEffect effect;
        ASSERT_TRUE(effect.changeDataFromLocalData(skill.getMUnitBattleEffectId1())) << id;
        EXPECT_GE(effect.getOverrideType(), 1u) << id;
        EXPECT_LE(effect.getOverrideType(), 3u) << id;
        EXPECT_EQ(effect.getTargetPlayerType(), 1u) << id << ": it aims at the own side";
    }
    lib::orm::MGimmickMain spark;
    ASSERT_TRUE(spark.changeDataFromLocalData(4));
    EXPECT_EQ(spark.getGimmickType(), 4u);
    EXPECT_EQ(spark.getSuccessRate(), 1000u);
}

TEST_F(TutorialData, EnemiesHitSoftlyTheBossEntersOnFloorSixAndTheLastFallsToOneBeatHit) {
    const std::vector<unsigned> deck = FirstDeck();
    lib::orm::MUnitMain first;
    ASSERT_TRUE(first.changeDataFromLocalData(deck.front()));
    // The lowest defence in the deck is the strictest bound: an enemy attack no higher than this
    // is no higher than the defence of any unit in the deck. The helper's defence is not counted.
    unsigned softestDefence = first.getDefense();
    for (const unsigned id : deck) {
        lib::orm::MUnitMain unit;
        ASSERT_TRUE(unit.changeDataFromLocalData(id));
        softestDefence = std::min(softestDefence, unit.getDefense());
    }
    for (unsigned floor = 1; floor <= kFloors; ++floor) {
        lib::orm::MStageEnemyDeck enemies;
        // Row ids start at floor 1, so the floor number is reduced by one before it is added.
        ASSERT_TRUE(enemies.changeDataFromLocalData(kFirstDeck + floor - 1)) << floor;
        EXPECT_EQ(enemies.getAnimationType(), floor == kBossFloor ? kBossEntrance : 0u) << floor;
        lib::orm::MStageEnemyUnit enemy;
        ASSERT_TRUE(enemy.changeDataFromLocalData(enemies.getMStageEnemyUnitId1())) << floor;
        EXPECT_EQ(enemies.getMStageEnemyUnitId2(), 0u) << floor << ": one enemy a floor";
        if (floor < kFloors) {
            EXPECT_LE(enemy.getAttack(), softestDefence) << floor << ": its hits do the least damage";
            // Floors 1 to 6 end here; the checks below are for the last enemy alone.
            continue;
        }
        EXPECT_EQ(enemy.getDefense(), 0u);
        // The element factor is that of the deck's first unit against this enemy, so the bound
        // below holds for a beat hit by that unit, not by the others.
        const float factor =
            reversi::unit::MasterUnitSingleton::GetUnitDeadLockMagnification(first.getElement(), enemy.getElement());
        // The cast drops the fraction, which keeps the bound on the strict side. With an attack of
        // 99 and a factor of 1, 0.4 * 99 = 39.6 becomes 39, so the enemy may have at most 39 hit
        // points. The defence of 0 checked above is what lets the hit be compared without taking
        // anything off.
        EXPECT_LE(enemy.getHp(), static_cast<unsigned>(kWeakestBeatShare * first.getAttack() * factor));
    }
}

} // namespace
} // namespace reversi::battle::tutorial
