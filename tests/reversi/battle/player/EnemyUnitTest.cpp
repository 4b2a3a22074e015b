/*
 * Checks how an enemy unit chooses its skill from a list of routines. RunRoutine tests a routine
 * against the owner's hit points and its run limit, follows the chain once a limit is used up, and
 * returns the skill id, or 0 for none. Every run is counted in the routine map, so the result of a
 * call depends on the calls before it. The comparison codes behind the conditions are tested on
 * their own at the end.
 */
#include "reversi/battle/player/EnemyUnit.h"

#include "reversi/battle/player/Object.h"
#include "reversi/unit/MasterRecords.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::battle::player {
namespace {

using Routine = EnemyUnit::Routine;

// The defaults give a routine that compares hit points (condition type 1) and leads nowhere: a
// next index of 0 means no routine.
struct RoutineRow {
    uint32_t index = 0;
    uint32_t skill = 0;
    uint32_t conditionType = 1;
    int32_t symbol = 0;
    uint32_t value = 0;
    int32_t limit = 0;
    uint32_t next = 0;
};

Routine MakeRoutine(const RoutineRow& r) {
    Routine row;
    row.setRoutineGroupId(1);
    row.setIndexOfGroup(r.index);
    row.setMUnitSkillId(r.skill);
    row.setInvocationConditionType(r.conditionType);
    row.setInvocationConditionSymbol(r.symbol);
    row.setInvocationConditionValue(r.value);
    row.setLimitNum(r.limit);
    row.setUnmatchedNextIndex(r.next);
    return row;
}

class EnemyRoutines : public reversi_test::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        // Skills 11 and 12 are the ones the tests can find; an id such as 99 has no master record.
        storeSkill(11, 3);
        storeSkill(12, 3);
        owner.SetMaxHp(1000, true);
        owner.SetHp(1000, true);
    }
    std::unique_ptr<EnemyUnit> MakeUnit(const std::vector<Routine>& rows) {
        // The unit is tied to the fixture's owner, so a test steers the conditions by changing the
        // owner's hit points between calls.
        auto unit = std::make_unique<EnemyUnit>(&owner, 1);
        unit->SetRoutine(rows);
        return unit;
    }
    // Below half the hit points the limited skill 11 runs once, then the chained skill 12 once, then none.
    static std::vector<Routine> Chain(uint32_t lastNext = 0) {
        // Symbol -1 means "at most", so exactly 500 already matches. Once the first routine has
        // used its single run, next leads to index 2, whose condition type 0 asks for no
        // threshold. A lastNext of 1 closes the chain into a ring.
        return {MakeRoutine({.index = 1, .skill = 11, .symbol = -1, .value = 500, .limit = 1, .next = 2}),
                MakeRoutine({.index = 2, .skill = 12, .conditionType = 0, .limit = 1, .next = lastNext})};
    }
    Object owner{Object::E_Player_Id::Com};
};

TEST_F(EnemyRoutines, AThresholdGivesTheLimitedSkillThenTheChainedOneThenNone) {
    std::unique_ptr<EnemyUnit> unit = MakeUnit(Chain());
    // A condition that fails does not follow next, or skill 12 would run here.
    EXPECT_EQ(unit->RunRoutine(), 0u) << "full hit points";
    owner.SetHp(500, true);
    EXPECT_EQ(unit->RunRoutine(), 11u);
    ASSERT_NE(unit->GetSkill(), nullptr);
    EXPECT_EQ(unit->GetSkill()->getMUnitSkillId(), 11u);
    EXPECT_EQ(unit->RunRoutine(), 12u);
    EXPECT_EQ(unit->GetSkill()->getMUnitSkillId(), 12u);
    EXPECT_EQ(unit->RunRoutine(), 0u);
    EXPECT_EQ(unit->RunRoutine(), 0u);

    const auto sources = unit->GetRoutineMap();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(sources.at(1)->GetLimitNum(), 1);
    EXPECT_EQ(sources.at(2)->GetLimitNum(), 1);
    // Three calls have returned 0, yet the count is 2: the call at full hit points matched nothing
    // and is not counted, only the two that reached the end of the chain.
    EXPECT_EQ(sources.at(EnemyUnit::NO_ROUTINE_INDEX)->GetLimitNum(), 2) << "each none counts on index 0";

    // The counts carried into a fresh unit, as a resumed battle does, keep the chain where it was.
    std::unique_ptr<EnemyUnit> resumed = MakeUnit(Chain());
    // Index 1 is marked as having run once, so the first call goes straight on to skill 12.
    resumed->GetRoutineMap().at(1)->Restore(0, 1);
    EXPECT_EQ(resumed->RunRoutine(), 12u);
    EXPECT_EQ(resumed->RunRoutine(), 0u);
}

TEST_F(EnemyRoutines, AChainBackToItsStartEndsWithNoSkill) {
    // With both limits used up the ring offers no routine that can run, and the search has to stop
    // instead of circling.
    std::unique_ptr<EnemyUnit> unit = MakeUnit(Chain(1));
    owner.SetHp(100, true);
    EXPECT_EQ(unit->RunRoutine(), 11u);
    EXPECT_EQ(unit->RunRoutine(), 12u);
    EXPECT_EQ(unit->RunRoutine(), 0u);
}

TEST_F(EnemyRoutines, RoutinesByIndexAndAMissingSkill) {
    // Symbol 2 with value 0 is "at least 0" and matches any hit points. Both rows share index 1
    // and the first one wins; when its skill 99 is not found, the second row is not tried in its
    // place.
    std::unique_ptr<EnemyUnit> unit = MakeUnit({MakeRoutine({.index = 1, .skill = 99, .symbol = 2, .value = 0}),
                                                MakeRoutine({.index = 1, .skill = 11, .symbol = 2, .value = 0})});
    EXPECT_EQ(unit->GetRoutine(1).getMUnitSkillId(), 99u) << "the first routine of an index";
    EXPECT_EQ(unit->GetRoutine(7).getMUnitSkillId(), 0u);
    EXPECT_EQ(unit->RunRoutine(), 0u) << "a skill the master data lacks is no skill";
    EXPECT_EQ(unit->GetSkill(), nullptr);
    unit->DestroyRoutine();
    EXPECT_TRUE(unit->GetRoutineMap().empty());
    EXPECT_EQ(unit->RunRoutine(), 0u);
}

TEST(EnemyRoutineConditions, CompareByCode) {
    struct Case {
        uint32_t lhs, rhs;
        int32_t code;
        bool expected;
    };
    // Code 0 is equal, 1 greater, 2 greater or equal, -1 less or equal, while -2 and 9 hold for 4
    // against 5. Code 3 does not hold for equal values.
    for (const Case& c : {Case{5, 5, 0, true}, Case{6, 5, 1, true}, Case{5, 5, 1, false}, Case{5, 5, 2, true},
                          Case{4, 5, 9, true}, Case{5, 5, 9, false}, Case{4, 5, -2, true}, Case{5, 5, -1, true},
                          Case{6, 5, -1, false}, Case{5, 5, 3, false}}) {
        EXPECT_EQ(EnemyUnit::CompareInvocationCondition(c.lhs, c.rhs, c.code), c.expected)
            << c.lhs << " " << c.code << " " << c.rhs;
    }
}

} // namespace
} // namespace reversi::battle::player
