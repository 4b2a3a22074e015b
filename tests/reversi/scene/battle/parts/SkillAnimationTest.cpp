// Every skill animation, on either side, with or without anything to show, ends the skill exactly once and
// leaves the battle at normal speed; the board skills flip in waves under slow motion.
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/Director.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/Gimmick.h"
#include "reversi/scene/battle/parts/Skill.h"
#include "reversi/scene/battle/parts/SkillEnemy.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationDamage.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBoard.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationDamage.h"
#include "reversi/scene/battle/parts/EffectRig.h"

namespace reversi::scene::battle::parts::testing {
namespace {

// Held as a plain int32_t because the fake stage records the notifications it receives as numbers
// of that type.
constexpr int32_t kAnimationEnd = static_cast<int32_t>(E_CCNotification_Id::SkillAnimationEnd);
// Added to the animation type to give each enemy skill its own id: type 7 runs as skill 1007.
constexpr unsigned kEnemySkillBase = 1000;
// The highest animation type tried; the loop includes it, so types 0 to 23 run, among them types
// that have no animation.
constexpr uint32_t kLastType = 23;

// Puts the player's and the enemy's skill runners on a fake stage that records what they ask for.
// A test prepares the world, starts a skill by its type, lets time pass with seconds() and
// compares the records.
class SkillAnimationTest : public reversi::scene::testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        layer = engine::Node::create();
        scene->addChild(layer.get());
        rig = std::make_unique<EffectRig>(layer.get());
        stage = rig->stage.get();
        gimmicks = rig->gimmicks.get();
        player = rig->player.get();
        enemy = rig->enemy.get();
    }
    // The rig goes before the scene its layer belongs to. The time scale sits in the director's
    // scheduler, which outlives the test, so a test that stops during slow motion would otherwise
    // slow down the ones after it.
    void TearDown() override {
        rig.reset();
        engine::Director::instance().getScheduler().setTimeScale(1);
        SceneStage::TearDown();
        engine::FileUtils::reset();
    }

    // Optional, and called before the skill is run. Without it a skill starts with nothing to hit
    // or flip, a case that must end properly as well.
    void withTargets() { rig->withTargets({Point(4, 4)}); }
    void runPlayer(uint32_t type) { rig->runPlayer(type); }
    // An enemy skill of that type; one without a name shows no title banner.
    void runEnemy(uint32_t type, bool named = true) {
        rig->runEnemy(type, kEnemySkillBase + type, named ? "Skill " + std::to_string(type) : "");
    }
    static float timeScale() { return engine::Director::instance().getScheduler().getTimeScale(); }

    using Point = console::board::cell::Point;
    engine::RefPtr<engine::Node> layer;
    // Owns the stage, the gimmicks and both skill runners; the pointers below are good until
    // TearDown resets it.
    std::unique_ptr<EffectRig> rig;
    // Borrowed from the rig.
    FakeEffectStage* stage = nullptr;
    Gimmick* gimmicks = nullptr;
    Skill* player = nullptr;
    SkillEnemy* enemy = nullptr;
    // The data the skills work on. Tests add results here before they start the skill.
    SkillWorld& world() { return rig->world; }
};

struct Case {
    bool enemySide;
    bool targets;
};

// Adds a parameter to the fixture while the single tests below go on using SkillAnimationTest
// without one.
class EverySkillAnimation : public SkillAnimationTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EverySkillAnimation, EndsTheSkillOnceAtNormalSpeed) {
    const Case side = GetParam();
    if (side.targets) withTargets();
    // All types run one after another on the same rig, so anything one skill leaves behind, such
    // as a running state or a changed time scale, shows up in this pass or the next.
    for (uint32_t type = 0; type <= kLastType; ++type) {
        SCOPED_TRACE("animation_type " + std::to_string(type));
        // The record is cleared per type; otherwise the ends of earlier types would add up and the
        // comparison below would fail.
        stage->notifications.clear();
        side.enemySide ? runEnemy(type) : runPlayer(type);
        seconds(8);
        // Comparing the whole list catches a missing end, a second end and any other notification
        // in one check.
        EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
        EXPECT_FLOAT_EQ(timeScale(), 1.0f);
        EXPECT_FALSE(side.enemySide ? enemy->isRunning() : player->isRunning());
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, EverySkillAnimation,
                         ::testing::Values(Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // Builds names such as "EnemyWithoutTargets" from Case{true, false}.
                             // Googletest accepts only unique names made of letters, digits and
                             // underscores.
                             return std::string(param.param.enemySide ? "Enemy" : "Player") +
                                    (param.param.targets ? "WithTargets" : "WithoutTargets");
                         });

TEST_F(SkillAnimationTest, APlayerSkillEndsAtOnceWhenItHasNoAnimationAndAnEnemySkillOneSecondLater) {
    runPlayer(0);
    // No time passes between the run and this check, so the end must come from within the call
    // itself.
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    stage->notifications.clear();
    runPlayer(18);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    stage->notifications.clear();
    // Enemy type 3 creates no animation either, but its end is delayed: nothing yet after 0.9 s,
    // and the notification is there at 1.1 s.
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
    // Long enough to get past the charge of half a second and into the flips, and short enough
    // that slow motion is still on.
    seconds(0.6f);
    // Three directions from (4, 4) with 3, 1 and 2 cells: waves of 3, 2 and 1 cells, 1/30 s apart.
    ASSERT_EQ(stage->flips.size(), 6u);
    // Counts cells per delay. The map sorts by delay, so begin() is the first wave and rbegin()
    // the last. A direction with 3 cells takes part in all three waves and one with a single cell
    // only in the first, which gives 3 + 2 + 1 = 6.
    std::map<float, int> waves;
    for (const auto& [cell, delay] : stage->flips) ++waves[delay];
    EXPECT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves.begin()->second, 3);
    EXPECT_EQ(std::next(waves.begin())->second, 2);
    EXPECT_EQ(waves.rbegin()->second, 1);
    EXPECT_FLOAT_EQ(waves.rbegin()->first, 2.0f / 30.0f);
    EXPECT_FLOAT_EQ(timeScale(), 0.4f);
    for (const auto& [cell, z] : stage->raised) EXPECT_EQ(z, 632);
    // By now everything the skill changed has to be undone: speed back to 1, all six flips ended,
    // each emphasised cell cleared and the aura off at the unit's own cell.
    seconds(3);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(stage->flipsEnded, 6);
    EXPECT_EQ(stage->emphasisCleared, stage->emphasised);
    const std::vector<std::pair<int, int>> auraCells{{4, 4}};
    EXPECT_EQ(stage->auraOff, auraCells);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, LineScopesNameTheirDirectionsAndTheLasersTurnToThem) {
    // Scopes and directions do not match one to one: the single scope 11 gives two directions, 3
    // and 7, while four scopes give just three. The order of the result is checked too.
    EXPECT_EQ(skill::player::SkillAnimationWayAttack::directionsOf({11}), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(skill::player::SkillAnimationWayAttack::directionsOf({2, 12, 0, 13}), (std::vector<int32_t>{2, 8, 4}));
    // Directions 3 and 7 are opposite, so their lasers are half a turn apart. Direction 8 lies 45
    // degrees from 7 and is given as 315, not as a negative angle. Direction 9 is left unturned at
    // 0.
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(3), 180);
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(7), 0);
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(8), 315);
    EXPECT_FLOAT_EQ(skill::player::SkillAnimationWayAttack::rotationOf(9), 0);
    EXPECT_EQ(skill::player::SkillAnimationAround::fileOf(3), "around8.ccbi");
    EXPECT_EQ(skill::player::SkillAnimationAround::fileOf(4), "");
}

TEST_F(SkillAnimationTest, AnAroundSkillWithAnInvalidScopeStillFlipsAndEndsOnce) {
    withTargets();
    // The effect has to be in place before the skill is run. Whatever scope it carries, the six
    // cells must still flip and the skill must still end.
    skillworld::addEffect(502, SkillWorld::kTurnOver, 51, 9);
    runPlayer(17);
    seconds(5);
    EXPECT_EQ(stage->flipsEnded, 6);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(SkillAnimationTest, AnAreaAttackHitsOnlyTheEnemiesStillStanding) {
    withTargets();
    // Two more enemies beside the one that withTargets provides, so there are three places, 0 to
    // 2.
    SkillWorld::Object second(SkillWorld::Object::E_Player_Id::Com), third(SkillWorld::Object::E_Player_Id::Com);
    uint32_t number = 1;
    for (SkillWorld::Object* enemyPlayer : {&second, &third}) {
        enemyPlayer->SetIsCom(true);
        enemyPlayer->SetMaxHp(100, true);
        enemyPlayer->SetHp(100, true);
        enemyPlayer->JoinGroup(nullptr, number);
        auto damage = std::make_unique<skillworld::ResultDamage>();
        damage->owner = enemyPlayer;
        // The number is still the enemy's place when it is multiplied and rises afterwards: place
        // 1 is dealt 80 and place 2 is dealt 160.
        damage->value = 80 * static_cast<int32_t>(number++);
        world().result.Append(std::move(damage));
        // An enemy hit needs both its result entry and a place in the list of owners.
        world().result.owners.push_back(enemyPlayer);
    }
    // The enemy in place 1 is already down: the other two take the hit.
    stage->defeated = {1};
    runPlayer(13);
    seconds(3);
    EXPECT_EQ(stage->damaged, (std::vector<int32_t>{0, 2}));
    // 120 is the hit on the enemy from withTargets and 160 the one on place 2. The 80 meant for
    // the defeated enemy must not be shown.
    const std::vector<std::pair<int64_t, int32_t>> shown{{120, 4}, {160, 4}};
    EXPECT_EQ(stage->comDamages, shown);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, AnEnemyShotWithoutAResultEntryShowsNoNumber) {
    // Types 7 and 12 are the single and the area attack of the same element, 3. The first runs
    // with an empty result and must still end; the second has one entry and shows its 120 once.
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
    // The gimmick belongs to the board only once it has landed: still absent at 0.3 s, present at
    // 0.8 s.
    EXPECT_EQ(gimmicks->getGimmick(world().bomb.get()), nullptr);
    seconds(0.5f);
    EXPECT_NE(gimmicks->getGimmick(world().bomb.get()), nullptr);
    runEnemy(18, false);
    seconds(1);
    // One second in, the floor has landed and the warp has not, which shows that the second throw
    // waits for the first.
    ASSERT_NE(gimmicks->getGimmick(world().floor.get()), nullptr);
    EXPECT_EQ(gimmicks->getGimmick(world().warp.get()), nullptr);
    seconds(2);
    // The record is not cleared between the two skills, so it holds one end for each.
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

TEST_F(SkillAnimationTest, EnemyAreaAttacksShowTheSingleAttackOfTheirElement) {
    using namespace skill::enemy;
    // Returns 0 both when no animation is made and when it is not a damage animation. Real
    // elements start at 1, so 0 can never match in the loop below.
    const auto elementOf = [&](uint32_t type) {
        engine::RefPtr<SkillEnemy::Animation> made(enemy->createSkillAnimationByAnimationType(type));
        const auto* damage = dynamic_cast<SkillAnimationDamageBase*>(made.get());
        return damage ? damage->getElement() : 0;
    };
    // Single attacks are types 5 to 9 and area attacks 10 to 14, in the order of the elements:
    // element 2 is shown by types 6 and 11.
    for (uint32_t element = 1; element <= 5; ++element) {
        EXPECT_EQ(elementOf(4 + element), static_cast<int32_t>(element));
        EXPECT_EQ(elementOf(9 + element), static_cast<int32_t>(element));
    }
    // A null result is a valid answer for a type without animation; the skill then ends by the
    // one-second delay instead.
    EXPECT_EQ(enemy->createSkillAnimationByAnimationType(3), nullptr);
    EXPECT_EQ(enemy->createSkillAnimationByAnimationType(4), nullptr);
    // The player's area attacks are animations of their own.
    engine::RefPtr<Skill::Animation> area(player->createSkillAnimationByAnimationType(12));
    EXPECT_NE(dynamic_cast<skill::player::SkillAnimationDamageAllBase*>(area.get()), nullptr);
}

TEST_F(SkillAnimationTest, AWayAttackThatTurnsNothingEndsOneSecondAfterItsLasers) {
    testing_support::SkipWithoutAssets();
    // A skip raised inside a helper function returns from that helper only, so the test has to
    // check for it and leave by itself.
    if (IsSkipped()) return;
    // Sets up just the acting player, the skill and a unit at (4, 4), and no targets, so the
    // lasers run but there is nothing to flip.
    stage->practice = &world().man;
    stage->topSkill = &world().skill;
    stage->standUnit(Point(4, 4));
    runPlayer(16);
    // The charge (0.5 s) and the lasers (0.7 s), then one second.
    seconds(2.1f);
    EXPECT_TRUE(stage->notifications.empty());
    EXPECT_TRUE(stage->flips.empty());
    seconds(0.3f);
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

TEST_F(SkillAnimationTest, AnEnemyHealShowsEachHealedEnemyItsOwnSum) {
    withTargets();
    SkillWorld::Object second(SkillWorld::Object::E_Player_Id::Com);
    second.SetIsCom(true);
    second.SetMaxHp(100, true);
    second.SetHp(100, true);
    second.JoinGroup(nullptr, 1);
    // Two entries for the same enemy, which is listed as an owner once. The display must add them
    // up, 15 + 25 = 40, and not show two numbers.
    for (int32_t amount : {15, 25}) {
        auto heal = std::make_unique<skillworld::ResultDamage>();
        heal->owner = &second;
        heal->recovery = amount;
        world().result.Append(std::move(heal));
    }
    world().result.owners.push_back(&second);
    runEnemy(15, false);
    seconds(3);
    // One sum per enemy, in the order of the owners: 30 for the enemy that withTargets set up,
    // then 40 for the second.
    EXPECT_EQ(stage->comRecoveries, (std::vector<int64_t>{30, 40}));
    EXPECT_EQ(stage->notifications, std::vector<int32_t>{kAnimationEnd});
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
