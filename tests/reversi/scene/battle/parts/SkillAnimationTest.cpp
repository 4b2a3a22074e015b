// Every skill animation, on either side, with or without anything to show, ends the skill exactly once and
// leaves the battle at normal speed; the board skills flip in waves under slow motion.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/Director.h"
#include "lib/orm/MUnitSkill.h"
#include "reversi/DataFixture.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/Skill.h"
#include "reversi/scene/battle/parts/SkillEnemy.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBoard.h"
#include "reversi/unit/SkillSingleton.h"
#include "reversi/scene/battle/parts/FakeEffectStage.h"
#include "reversi/scene/battle/parts/SkillWorld.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::parts::testing {
namespace {

constexpr int32_t kAnimationEnd = static_cast<int32_t>(E_CCNotification_Id::SkillAnimationEnd);
constexpr unsigned kEnemySkillBase = 1000;
constexpr uint32_t kLastType = 23;

class SkillAnimationTest : public reversi::scene::testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        unit::SkillSingleton::Destroy();
        layer = engine::Node::create();
        scene->addChild(layer.get());
        stage = std::make_shared<FakeEffectStage>(layer.get());
        gimmicks = Gimmick::create(nullptr, stage);
        stage->gimmicks = gimmicks.get();
        stage->result = &world.result;
        player = Skill::create(nullptr, stage);
        enemy = SkillEnemy::create(nullptr, stage);
    }
    void TearDown() override {
        gimmicks->clear();
        player = nullptr;
        enemy = nullptr;
        gimmicks = nullptr;
        unit::SkillSingleton::Destroy();
        unit::BattleEffectSource::Uninstall();
        engine::Director::instance().getScheduler().setTimeScale(1);
        SceneStage::TearDown();
        engine::FileUtils::reset();
    }

    // Gives the world's player a skill of that type.
    void withTargets() {
        world.fill();
        stage->practice = &world.man;
        stage->topSkill = &world.skill;
        stage->units.clear();
        stage->standUnit(Point(4, 4));
    }
    void runPlayer(uint32_t type) {
        world.skill.setAnimationType(type);
        world.unit.SetSkill(&world.skill);
        player->runSkillAnimation(&world.unit);
    }
    // An enemy skill of that type; one without a name shows no title banner.
    void runEnemy(uint32_t type, bool named = true) {
        lib::orm::MUnitSkill record;
        record.setMUnitSkillId(kEnemySkillBase + type);
        record.setName(named ? "Skill " + std::to_string(type) : "");
        record.setAnimationType(type);
        reversi_test::writeMaster(folder.path(), record, kEnemySkillBase + type);
        enemy->runSkillAnimation(&world.unit, kEnemySkillBase + type);
    }
    static float timeScale() { return engine::Director::instance().getScheduler().getTimeScale(); }

    using Point = console::board::cell::Point;
    testing_support::TempFolder folder;
    SkillWorld world;
    engine::RefPtr<engine::Node> layer;
    std::shared_ptr<FakeEffectStage> stage;
    engine::RefPtr<Gimmick> gimmicks;
    engine::RefPtr<Skill> player;
    engine::RefPtr<SkillEnemy> enemy;
};

struct Case {
    bool enemySide;
    bool targets;
};

class EverySkillAnimation : public SkillAnimationTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EverySkillAnimation, EndsTheSkillOnceAtNormalSpeed) {
    const Case side = GetParam();
    if (side.targets) withTargets();
    for (uint32_t type = 0; type <= kLastType; ++type) {
        SCOPED_TRACE("animation_type " + std::to_string(type));
        stage->notifications.clear();
        side.enemySide ? runEnemy(type) : runPlayer(type);
        seconds(8);
        EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_FALSE(side.enemySide ? enemy->isRunning() : player->isRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, EverySkillAnimation,
                         ::testing::Values(Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             return std::string(param.param.enemySide ? "Enemy" : "Player") +
                                    (param.param.targets ? "WithTargets" : "WithoutTargets");
                         });

TEST_F(SkillAnimationTest, APlayerSkillEndsAtOnceWhenItHasNoAnimationAndAnEnemySkillOneSecondLater) {
    runPlayer(0);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    stage->notifications.clear();
    runPlayer(18);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    stage->notifications.clear();
    runEnemy(3, false);
    EXPECT_EQ(stage->advances, std::vector<int32_t>{0});
    seconds(0.9f);
    EXPECT_TRUE(stage->notifications.empty());
    seconds(0.2f);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, AWayAttackFlipsEachDirectionInWavesUnderSlowMotion) {
    withTargets();
    runPlayer(16);
    seconds(0.6f);
    // Three directions from (4, 4) with 3, 1 and 2 cells: waves of 3, 2 and 1 cells, 1/30 s apart.
    ASSERT_EQ(stage->flips.size(), 6u);
    std::map<float, int> waves;
    for (const auto& [cell, delay] : stage->flips) ++waves[delay];
    EXPECT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves.begin()->second, 3);
    EXPECT_EQ(std::next(waves.begin())->second, 2);
    EXPECT_EQ(waves.rbegin()->second, 1);
    EXPECT_FLOAT_EQ(waves.rbegin()->first, 2.0f / 30.0f);
    EXPECT_FLOAT_EQ(timeScale(), 0.4f);
    for (const auto& [cell, z] : stage->raised) EXPECT_EQ(z, 632);
    seconds(3);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(stage->flipsEnded, 6);
    EXPECT_EQ(stage->emphasisCleared, stage->emphasised);
    const std::vector<std::pair<int, int>> auraCells{{4, 4}};
    EXPECT_EQ(stage->auraOff, auraCells);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, LineScopesNameTheirDirectionsAndTheLasersTurnToThem) {
    EXPECT_EQ(skill::player::SkillAnimationWayAttack::directionsOf({11}), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(skill::player::SkillAnimationWayAttack::directionsOf({2, 12, 0, 13}), (std::vector<int32_t>{2, 8, 4}));
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(3), 180);
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(7), 0);
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(8), 315);
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(9), 0);
    EXPECT_EQ(skill::player::SkillAnimationAround::fileOf(3), "around8.ccbi");
    EXPECT_EQ(skill::player::SkillAnimationAround::fileOf(4), "");
}

TEST_F(SkillAnimationTest, AnAroundSkillWithAnInvalidScopeStillFlipsAndEndsOnce) {
    withTargets();
    skillworld::addEffect(502, SkillWorld::kTurnOver, 51, 9);
    runPlayer(17);
    seconds(5);
    EXPECT_EQ(stage->flipsEnded, 6);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(SkillAnimationTest, AnAreaAttackHitsOnlyTheEnemiesStillStanding) {
    withTargets();
    SkillWorld::Object second(SkillWorld::Object::E_Player_Id::Com), third(SkillWorld::Object::E_Player_Id::Com);
    uint32_t number = 1;
    for (SkillWorld::Object* enemyPlayer : {&second, &third}) {
        enemyPlayer->SetIsCom(true);
        enemyPlayer->SetMaxHp(100, true);
        enemyPlayer->SetHp(100, true);
        enemyPlayer->JoinGroup(nullptr, number);
        auto damage = std::make_unique<skillworld::ResultDamage>();
        damage->owner = enemyPlayer;
        damage->value = 80 * static_cast<int32_t>(number++);
        world.result.Append(std::move(damage));
        world.result.owners.push_back(enemyPlayer);
    }
    // The enemy in place 1 is already down: the other two take the hit.
    stage->defeated = {1};
    runPlayer(13);
    seconds(3);
    EXPECT_EQ(stage->damaged, (std::vector<int32_t>{0, 2}));
    const std::vector<std::pair<int64_t, int32_t>> shown{{120, 4}, {160, 4}};
    EXPECT_EQ(stage->comDamages, shown);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, AnEnemyShotWithoutAResultEntryShowsNoNumber) {
    runEnemy(7);
    seconds(4);
    EXPECT_TRUE(stage->manDamages.empty());
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    withTargets();
    stage->notifications.clear();
    runEnemy(12);
    seconds(4);
    EXPECT_EQ(stage->manDamages, std::vector<int64_t>{120});
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, ThrownGimmicksLandOnTheirCellsOneShotAtATime) {
    withTargets();
    runEnemy(20, false);
    seconds(0.3f);
    EXPECT_EQ(gimmicks->getGimmick(world.bomb.get()), nullptr);
    seconds(0.5f);
    EXPECT_NE(gimmicks->getGimmick(world.bomb.get()), nullptr);
    runEnemy(18, false);
    seconds(1);
    ASSERT_NE(gimmicks->getGimmick(world.floor.get()), nullptr);
    EXPECT_EQ(gimmicks->getGimmick(world.warp.get()), nullptr);
    seconds(2);
    EXPECT_EQ(stage->notifications, (std::vector<int32_t>{kAnimationEnd, kAnimationEnd}));
}

TEST_F(SkillAnimationTest, TheRunnerSpendsItsDrawsInTheSameNumberEveryTime) {
    withTargets();
    runPlayer(5);
    seconds(3);
    // One landing point and two ease rates.
    EXPECT_EQ(stage->draws, (std::vector<int32_t>{50, 0, 0}));
    stage->draws.clear();
    runPlayer(12);
    seconds(3);
    // A landing point per enemy view, two rates, then a point per enemy hit.
    EXPECT_EQ(stage->draws, (std::vector<int32_t>{40, 40, 40, 0, 0, 40}));
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
