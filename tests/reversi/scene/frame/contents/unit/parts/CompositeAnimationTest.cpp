/*
 * Plays the fusion animation for a unit at its top level and follows it phase by phase: skill
 * effects, the result window and the closing tap. The unit's master record is stored first, then
 * the player's unit is loaded into the UnitSingleton, and only then is an animation prepared with
 * a matching result. Because level and experience stay the same, what moves is the skill level.
 * The tests step frame by frame to a phase and then read the animation's counters and texts.
 */
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"

#include <memory>
#include <string>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "../UnitPageFixtures.h"

namespace reversi::scene::frame::contents::unit::parts {
namespace {

using E_Phase = CompositeAnimation::E_Phase;
// BASE is the player's own unit id and MASTER the id of the master record it refers to.
constexpr unsigned BASE = 1;
constexpr unsigned MASTER = 101;
// The sample master of the fixture tops out here.
constexpr unsigned TOP = 50;

// The master fixture is a member, opened and closed by hand, as the stage is already the base
// class.
class CompositeAnimationTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(std::string(CompositeAnimation::DIRECTORY) + "level_up.ccbi")) GTEST_SKIP() << "no assets built";
        masters.open();
        // Stored before the unit is loaded further down, since that unit refers to this record.
        masters.storeUnit(MASTER);
        auto unit = std::make_unique<lib::orm::VPlayerUnit>();
        unit->setTPlayerUnitId(BASE);
        unit->setMUnitMainId(MASTER);
        unit->setLevel(TOP);
        unit->setLevelFactor(100);
        lib::orm::GameDataManager::Rows units;
        units.push_back(std::move(unit));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
    }
    // Clears the loaded unit and the raw rows too, so the next test doesn't find them.
    void TearDown() override {
        animation = nullptr;
        player::data::unit::UnitSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        masters.close();
        SceneStage::TearDown();
    }
    // A fusion that stays at `level` (the top one here) and raises the skill from `skillFrom` to `skillTo`.
    void play(unsigned level, int32_t skillFrom, int32_t skillTo, std::size_t materials) {
        auto data = std::make_unique<CompositeAnimation::CompositePrepareData>();
        data->baseId = BASE;
        data->composite.setBeforeLevel(level);
        data->composite.setAfterLevel(level);
        // Experience is the cube of the level, before and after alike: 125000 at level 50, so
        // nothing is gained.
        data->composite.setBeforeTotalExp(static_cast<int>(level * level * level));
        data->composite.setAfterTotalExp(static_cast<int>(level * level * level));
        data->composite.setBeforeSkillLevel(static_cast<unsigned>(skillFrom));
        data->composite.setAfterSkillLevel(static_cast<unsigned>(skillTo));
        data->composite.setSuccessType(1);
        // Gives the status rows for the level and the one above it: level 50 has 500 HP and 125000
        // experience, level 51 has 510 and 132651.
        for (unsigned at : {level, level + 1}) {
            lib::orm::VUnitCompositeUnitStatus row;
            row.setLevel(at);
            row.setHp(at * 10);
            row.setExp(at * at * at);
            data->statuses.push_back(row);
        }
        for (std::size_t i = 0; i < materials; ++i) data->materials.emplace_back();
        animation = CompositeAnimation::create();
        // The animation takes over the data here, so `data` must not be used afterwards. It is
        // prepared before it enters the scene and starts.
        animation->prepare(std::move(data));
        scene->addChild(animation);
        animation->startAnimation();
        frames(2);
    }
    // Looks at the phase after every single frame, so that a short phase isn't stepped over. The
    // limit of 1200 frames turns a phase that never comes into a failure instead of an endless
    // loop, and a phase already reached returns at once.
    void runUntil(E_Phase phase) {
        for (int frame = 0; frame < 1200 && animation->getPhase() != phase; ++frame) frames(1);
        ASSERT_EQ(animation->getPhase(), phase);
    }

    fixtures::MasterUnits masters;
    engine::RefPtr<CompositeAnimation> animation;
};

// At the top level nothing moves on the gauge: the window reads MAX for the level and the next one, each
// skill level gained plays one effect, and there is one window.
TEST_F(CompositeAnimationTest, AtTheTopLevelTheWindowReadsMaxAndEachSkillLevelPlaysOnce) {
    play(TOP, 1, 3, 1);
    runUntil(E_Phase::SkillLevelUps);
    // The skill effects come without any level-up effect before them.
    EXPECT_EQ(animation->getLevelUpsShown(), 0);
    runUntil(E_Phase::Waiting);
    // From skill level 1 to 3 makes two effects, one for 2 and one for 3.
    EXPECT_EQ(animation->getSkillLevelUpsShown(), 2);
    EXPECT_EQ(animation->countWindows(), 1);
    const std::vector<std::string> texts = animation->getWindowTexts();
    EXPECT_EQ(texts[0], "MAX");
    // The skill level reached at the end, not the one before the fusion.
    EXPECT_EQ(texts[5], "3");
    EXPECT_EQ(texts[7], "MAX");
    ASSERT_NE(animation->getGauge(), nullptr);
    EXPECT_EQ(animation->getGauge()->getTmpRemainPercentIncrease(), 0) << "nothing was added";
}

// A tap during a skill-level-up effect moves on to the next one; the closing tap reports once.
TEST_F(CompositeAnimationTest, ATapMovesOnThroughTheSkillEffectsAndThenCloses) {
    int reports = 0;
    animation = nullptr;
    play(TOP, 1, 3, 1);
    // The animation listens to its own report: it is the target of the post as well as the
    // receiver under id 1. Both are set before the closing tap, which sends it.
    animation->addCCNotification(animation.get(), 1, [&reports](engine::Ref*) { ++reports; });
    animation->setParentNotificationId(1);
    animation->setPostTarget(animation.get());
    runUntil(E_Phase::SkillLevelUps);
    // The first effect already shows the level it leads to, so 2 and not 1.
    EXPECT_EQ(animation->getDisplayedSkillLevel(), 2);
    tap({320, 480});
    frames(2);
    EXPECT_EQ(animation->getDisplayedSkillLevel(), 3);
    tap({320, 480});
    frames(2);
    // With level 3 showing there is no further effect, so this second tap leads to the window.
    ASSERT_EQ(animation->getPhase(), E_Phase::Waiting);
    tap({320, 480});
    frames(2);
    EXPECT_EQ(animation->getPhase(), E_Phase::Finished);
    EXPECT_EQ(reports, 1);
    tap({320, 480});
    frames(2);
    EXPECT_EQ(reports, 1) << "a finished animation takes no more taps";
}

} // namespace
} // namespace reversi::scene::frame::contents::unit::parts
