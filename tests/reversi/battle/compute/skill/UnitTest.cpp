/*
 * Plays whole skills on an eight by eight board and checks what a preview leaves alone and what a
 * real run changes. Each test builds the board and both participants, writes effect records and
 * gives them with their rates to one unit as its skill. A single skill object then goes through
 * destroy, init and check or exec for each run, so a preview followed by a run shows what carries
 * over between them. Besides hit points, discs and effects, the tests count the random values
 * drawn, since a preview and a run have to consume them at fixed points.
 */
#include "reversi/battle/compute/skill/Unit.h"

#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/skill/action/cell/AbstractCellAction.h"

namespace reversi::battle::compute::skill::testing {
namespace {

using Skill = skill::Unit;
const Rows kOpening{"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"};

class UnitSkills : public SkillFixture {
protected:
    // Has to come first in a test: the participants and the unit are null until it has run. The
    // skill tests give their skill to this one unit of the human, and read damage from the enemy's
    // 800 hit points.
    void Start(const Rows& rows = kOpening) {
        Build(rows);
        man = AddMan({{.hp = 1000}});
        enemy = AddEnemy({{.hp = 800}});
        unit = man->GetDeck()->GetDeckSlot(1, 1);
    }
    // One run as the mode makes it: Destroy, Init with the practice data, then the preview or the run.
    int Run(bool real, const Point& point = Point()) {
        // Frees the skill object of its last run so it can be initialised again. Random cells
        // chosen by an earlier preview outlast this call, as the draw counts of the first test
        // show, but the result and the list of impacted owners have to be read before the next
        // run.
        skill.Destroy();
        auto data = std::make_unique<Skill::PracticeData>();
        data->unit = unit;
        data->point = point;
        EXPECT_TRUE(skill.Init(board.get(), man, enemy, std::move(data)));
        // A preview answers 1 for usable and 0 for not; a real run gives -1, which can't be
        // mistaken for either.
        if (!real) return skill.Check();
        skill.Exec();
        return -1;
    }
    // Keeps the order of the result entries and passes over those that don't concern a cell, such
    // as damage to a participant. Comparing this list with another therefore checks the order as
    // well.
    static std::vector<Point> PointsOf(const ResultBattle& result) {
        std::vector<Point> points;
        for (const auto& entry : result.GetActions()) {
            if (const auto* onCell = dynamic_cast<const action::cell::ResultCellAction*>(entry.get()))
                points.push_back(onCell->point);
        }
        return points;
    }

    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
    PlayerUnit* unit = nullptr;
    Skill skill;
};

// Three effects cover the enemy, random cells and the owner in one skill, so both halves of the
// test can look for changes in all three places.
TEST_F(UnitSkills, APreviewChangesNothingAndTheRunHitsThePreviewedCells) {
    Start();
    WriteEffect(1, {.type = Data::FixDirectDamage, .player = 2, .scope = 7, .value = 120});
    WriteEffect(
        2,
        {.type = Data::Barrier, .unitType = 3, .scope = 55, .scopeCount = 3, .continuousType = 1, .continuousTurn = 2});
    WriteEffect(
        3, {.type = Data::DefenseUp, .player = 1, .scope = 7, .value = 10, .continuousType = 1, .continuousTurn = 2});
    // Each pair is an effect id and its rate in thousandths. A rate of 1000 lets the effect occur
    // on every draw, yet a real run still takes one value for it.
    GiveSkill(unit, {{1, 1000}, {2, 1000}, {3, 1000}});
    // Gives the preview something it could wrongly remove; the real run then replaces this value
    // of 3 with the skill's value of 10.
    GrantOn(*man, {.type = Data::DefenseUp, .value = 3}, kMan);
    const auto squares = [this] {
        std::vector<int> states;
        for (const board::Cell* cell : board->GetCellList()) states.push_back(cell->state);
        return states;
    };
    const auto before = squares();

    EXPECT_EQ(Run(false), 1);
    EXPECT_EQ(squares(), before);
    EXPECT_EQ(PopCount(), 59) << "the random cells are chosen in the preview; no rate is rolled";
    std::vector<Point> previewed;
    // The list also holds participants, so the cast keeps only the squares, in the order in which
    // the run should report them.
    for (effect::AbstractOwner* owner : skill.GetImpaingOwnerList()) {
        if (const auto* cell = dynamic_cast<const board::Cell*>(owner)) previewed.emplace_back(cell->x, cell->y);
    }
    ASSERT_EQ(previewed.size(), 3u);
    EXPECT_EQ(enemy->GetHp(false), 800);
    EXPECT_EQ(unit->GetSkillCounter(), 0u);
    EXPECT_EQ(man->GetEffectManage()->GetAllList().size(), 1u) << "only the effect it had before";
    for (const Point& point : previewed)
        EXPECT_TRUE(board->GetBattleCell(point)->GetEffectManage()->GetAllList().empty());

    Run(true);
    // The preview's 59 draws plus one roll for each of the three effects; choosing the cells again
    // would push the count higher.
    EXPECT_EQ(PopCount(), 62) << "three rolls, the cells remembered";
    // 800 less the fixed 120, taken once although the skill was both previewed and run.
    EXPECT_EQ(enemy->GetHp(false), 680);
    EXPECT_EQ(PointsOf(*skill.GetResult()), previewed);
    for (const Point& point : previewed)
        EXPECT_EQ(board->GetBattleCell(point)->GetEffectManage()->GetAllList().size(), 1u) << "the barrier stays";
    const auto defence = man->GetEffectManage()->GetListByEffectType(Data::DefenseUp, false);
    ASSERT_EQ(defence.size(), 1u) << "the earlier skill effect of that type went";
    EXPECT_EQ(defence[0]->GetMasterData()->getValue(), 10);
    EXPECT_TRUE(enemy->GetEffectManage()->GetAllList().empty()) << "an instant effect goes after its run";
    EXPECT_EQ(unit->GetSkillCounter(), 3u);
    EXPECT_EQ(skill.GetResult()->owners.size(), 5u) << "the enemy, three cells and the owner";
}

// Without rolling, an effect is kept when its rate is above 0, so the two at 0 drop out and the
// one at 500 stays. With rolling, only that one takes a draw, which is why the count ends at 1 and
// not 3.
TEST_F(UnitSkills, APreviewConsidersTheRatesWithoutRollingThem) {
    Start();
    WriteEffect(1, {.type = Data::FixDirectDamage, .value = 10});
    WriteEffect(2, {.type = Data::FixDirectDamage, .value = 20});
    WriteEffect(3, {.type = Data::FixDirectDamage, .value = 30});
    const unit::MasterSkill* master = GiveSkill(unit, {{1, 0}, {2, 0}, {3, 500}});
    EXPECT_EQ(skill.CheckEffectOccurrenceCondition(master, false), (std::vector<uint32_t>{3}));
    EXPECT_EQ(PopCount(), 0);
    // Looks at the coming value without using it up, so the expected outcome follows the real
    // draw: a remainder of 499 lets the effect occur and 500 does not.
    const bool rolled = ReadAhead(1)[0] % 1000 < 500;
    EXPECT_EQ(skill.CheckEffectOccurrenceCondition(master, true).size(), rolled ? 1u : 0u);
    EXPECT_EQ(PopCount(), 1);
}

TEST_F(UnitSkills, ASkillWhoseRollsAllFailKeepsItsCounter) {
    Start();
    WriteEffect(1, {.type = Data::FixDirectDamage, .value = 10});
    GiveSkill(unit, {{1, 1}});
    // At a rate of 1 only a remainder of 0 lets the effect occur, and then the test's premise of a
    // failed roll would not hold.
    if (ReadAhead(1)[0] % 1000 == 0) GTEST_SKIP() << "the draw would let the effect occur";
    Run(true);
    EXPECT_EQ(unit->GetSkillCounter(), 0u);
    EXPECT_EQ(enemy->GetHp(false), 800);
}

// Row 4 holds opponent discs on b4, c4 and e4 and an own disc on d4. Aimed from a4, the blow
// empties the three and passes over d4 without stopping there, which gives three result entries.
TEST_F(UnitSkills, ABlowSkillEmptiesTheOpponentDiscsOfTheLine) {
    Start({"........", "........", "........", ".xxox...", "...xo...", "........", "........", "........"});
    WriteEffect(1, {.type = Data::Blow, .unitType = 3, .scope = 50, .scopeValue = 11});
    GiveSkill(unit, {{1, 1000}});
    Run(true, Point("a4"));
    EXPECT_EQ(board->GetState(Point("b4")), console::board::cell::Cell::Empty);
    EXPECT_EQ(board->GetState(Point("c4")), console::board::cell::Cell::Empty);
    EXPECT_EQ(board->GetState(Point("e4")), console::board::cell::Cell::Empty);
    EXPECT_EQ(board->GetState(Point("d4")), kMan);
    EXPECT_EQ(skill.GetResult()->GetActions().size(), 3u);
    EXPECT_EQ(unit->GetSkillCounter(), 3u);
    // The run wound the counter up to 3, and a skill is usable again only at 0, so it is put back
    // before the second aim.
    unit->SetSkillCounter(0);
    // The preview and the run measure differently here: the preview asks whether a cell would
    // really be emptied, while the run resets the counter once the effect has been granted to
    // cells, even if none changes.
    EXPECT_EQ(Run(false, Point("a8")), 0) << "no opponent disc on that line";
    Run(true, Point("a8"));
    EXPECT_EQ(unit->GetSkillCounter(), 3u) << "the grant reached the cells: the counter is reset";
}

// The same blow at a8 that previews as 0 in the test before previews as 1 under this setup, and
// the run resets the counter with no action in its result.
TEST_F(UnitSkills, ASetupActionSkillCountsAsUsedWhateverItsActionsDid) {
    Start();
    WriteEffect(1, {.type = Data::Blow, .unitType = 3, .scope = 50, .scopeValue = 11});
    GiveSkill(unit, {{1, 1000}}, Skill::kSetupAlwaysUsed);
    EXPECT_EQ(Run(false, Point("a8")), 1);
    EXPECT_EQ(unit->GetSkillCounter(), 0u);
    Run(true, Point("a8"));
    EXPECT_EQ(unit->GetSkillCounter(), 3u);
    EXPECT_TRUE(skill.GetResult()->GetActions().empty());
    // The setup doesn't lift the wait: one turn left on the counter still makes the preview answer
    // 0.
    unit->SetSkillCounter(1);
    EXPECT_EQ(Run(false, Point("a8")), 0) << "not usable yet";
}

TEST_F(UnitSkills, ADebuffOnAnImmuneTargetIsResistedAndStillCounts) {
    Start();
    Grant(*enemy, {.type = Data::AbnormalStateImmunity});
    WriteEffect(1, {.type = Data::AttackDown, .value = 10, .continuousType = 1, .continuousTurn = 3});
    // This record and the next ask for replacement where the first leaves the override at its
    // default, so immunity is met under both settings.
    WriteEffect(2, {.type = Data::AttackDown,
                    .value = 20,
                    .overrideType = Data::OverrideReplace,
                    .continuousType = 1,
                    .continuousTurn = 3});
    WriteEffect(3, {.type = Data::AttackDown,
                    .value = 30,
                    .overrideType = Data::OverrideReplace,
                    .continuousType = 1,
                    .continuousTurn = 3});
    GiveSkill(unit, {{1, 1000}, {2, 1000}, {3, 1000}});
    EXPECT_EQ(Run(false), 1);
    Run(true);
    EXPECT_TRUE(enemy->GetEffectManage()->GetListByEffectType(Data::AttackDown, true).empty());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(skill.GetResult()->GetActions().empty());
    for (const auto& entry : skill.GetResult()->GetActions())
        EXPECT_EQ(dynamic_cast<const action::ResultDamage*>(entry.get())->resisted, 1u);
    EXPECT_EQ(unit->GetSkillCounter(), 3u);
}

TEST_F(UnitSkills, ACancelledPreviewThenASheetChangeThenTheSameSkill) {
    Start();
    WriteEffect(
        1,
        {.type = Data::Barrier, .unitType = 3, .scope = 55, .scopeCount = 2, .continuousType = 1, .continuousTurn = 2});
    GiveSkill(unit, {{1, 1000}});
    EXPECT_EQ(Run(false, Point("c4")), 1);
    // Takes the board down and sets it up again after a preview has already chosen its two cells.
    // The next preview and run have to work on the new state, and each reported cell must end with
    // exactly one barrier.
    board->Destroy();
    ASSERT_TRUE(board->Init());
    EXPECT_EQ(Run(false, Point("c4")), 1);
    Run(true, Point("c4"));
    for (const Point& point : PointsOf(*skill.GetResult()))
        EXPECT_EQ(board->GetBattleCell(point)->GetEffectManage()->GetAllList().size(), 1u);
}

// A whole model of its own: board, groups, skill and the shared random source, played from the seed.
class OneModel : public UnitSkills {
public:
    // Needed because the test base class leaves this method pure virtual; the empty body allows
    // objects of this class to be created inside another test.
    void TestBody() override {}
    std::vector<std::string> PlayFromSeed() {
        // Called by hand, like TearDown at the end, because the framework doesn't run this object.
        // Each play is torn down before the other model starts, so the shared random source serves
        // one model at a time.
        SetUp();
        Start();
        WriteEffect(1, {.type = Data::FixDirectDamage, .player = 2, .scope = 7, .value = 70});
        WriteEffect(2, {.type = Data::Barrier,
                        .unitType = 3,
                        .scope = 55,
                        .scopeCount = 4,
                        .continuousType = 1,
                        .continuousTurn = 2});
        WriteEffect(3, {.type = Data::Blow, .unitType = 3, .scope = 53, .scopeCount = 1});
        // Rates of 600 and 700 can fail, so which effects occur on each square depends on the
        // draws and shows up in the recorded state.
        GiveSkill(unit, {{1, 600}, {2, 700}, {3, 1000}});
        std::vector<std::string> state;
        for (const std::string square : {"d3", "c5", "f5"}) {
            Run(false, Point(square));
            Run(true, Point(square));
            for (const Point& point : PointsOf(*skill.GetResult())) state.push_back(std::string(point));
            state.push_back(std::to_string(enemy->GetHp(false)));
            // Makes the skill ready again for the next square.
            unit->SetSkillCounter(0);
        }
        for (const board::Cell* cell : board->GetCellList()) state.push_back(std::to_string(cell->state));
        // Reveals a difference in random use even when both boards happen to end alike.
        state.push_back(std::to_string(PopCount()));
        TearDown();
        return state;
    }
};

TEST(UnitSkillModels, TwoModelsWithTheSameSeedAndMovesEndAlike) {
    OneModel first;
    OneModel second;
    const auto played = first.PlayFromSeed();
    EXPECT_EQ(second.PlayFromSeed(), played);
    // Keeps two nearly empty records from counting as equal play: the squares alone give 64
    // entries, and the hit points and the draw count come on top.
    EXPECT_GT(played.size(), 64u);
}

} // namespace
} // namespace reversi::battle::compute::skill::testing
