/*
 * Checks that a computer player's routine reserves a skill while two squares are free and stops
 * doing so when one is left. The fixture writes the skill record and a nearly blocked layout, and
 * MakeCom builds a player whose single unit has one routine naming that skill. Init takes the
 * opponent, the deciding player and the board; ExecRoutine then sets the reservation flag on the
 * unit, where the test reads it.
 */
#include "reversi/battle/com/situation/skill/Com.h"

#include "lib/orm/MUnitSkill.h"
#include "reversi/DataFixture.h"
#include "reversi/battle/board/BoardFixture.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyUnit.h"
#include "reversi/battle/player/Object.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::battle::com::situation::skill {
namespace {

using battle::board::testing::Rows;
using Id = player::Object::E_Player_Id;
constexpr unsigned kSkill = 11;

// Two free squares, or one once a disc fills the first.
const Rows kNearlyFull = {"########", "########", "########", "##.EP###",
                          "###PE.##", "########", "########", "########"};

class EnemySkillChoice : public battle::board::testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        lib::orm::MUnitSkill skill;
        skill.setMUnitSkillId(kSkill);
        skill.setDefaultSp(3);
        reversi_test::writeMaster(folder.path(), skill, kSkill);
        WriteQuestLayout(1, 1, kNearlyFull);
    }
    void TearDown() override {
        // Drops the shared skill data so that the next test does not see this one's record.
        unit::SkillSingleton::Destroy();
        BoardFixture::TearDown();
    }
    // A computer participant whose only unit always picks the skill.
    static std::unique_ptr<player::Object> MakeCom() {
        auto com = std::make_unique<player::Object>(Id::Com);
        com->SetMaxHp(100, true);
        com->SetHp(100, true);
        // The unit keeps a plain pointer to its owner. Returning the unique_ptr does not move the
        // player itself, so the pointer stays good.
        auto unit = std::make_unique<player::EnemyUnit>(com.get(), 1);
        player::EnemyUnit::Routine routine;
        routine.setRoutineGroupId(1);
        routine.setIndexOfGroup(1);
        routine.setMUnitSkillId(kSkill);
        routine.setInvocationConditionType(1);
        routine.setInvocationConditionSymbol(2); // at or above
        // At or above 0 is as wide as the condition gets, so the number of free squares alone
        // decides the outcome.
        routine.setInvocationConditionValue(0);
        routine.setLimitNum(9);
        unit->SetRoutine({routine});
        com->GetDeck()->SetUnit(1, 1, std::move(unit));
        // Comes after SetUnit: the stack is filled from deck 1, and TopStackUnitList later returns
        // this unit from it.
        com->GetDeck()->SetStackUnitList(1);
        return com;
    }
};

TEST_F(EnemySkillChoice, TheRoutineReservesTheSkillUnlessOneFreeSquareIsLeft) {
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    ASSERT_EQ(board.GetPutPointCount(), 2u);
    player::Object man(Id::Man);
    const std::unique_ptr<player::Object> com = MakeCom();
    player::Unit* unit = com->GetDeck()->TopStackUnitList();

    Com decider;
    EXPECT_FALSE(decider.Init(&man, nullptr, &board));
    ASSERT_TRUE(decider.Init(&man, com.get(), &board));
    decider.ExecRoutine();
    EXPECT_TRUE(unit->HasSkillTriggerReservation());

    // Cleared by hand, or the reservation from the first run would still be set at the last check.
    unit->SetSkillTriggerReservation(false);
    ASSERT_TRUE(board.Movable(board.GetMovableList().front()));
    board.TurnChange();
    ASSERT_EQ(board.GetPutPointCount(), 1u);
    // Runs without a new Init, so the decider has to see the move through the board it was given
    // earlier.
    decider.ExecRoutine();
    EXPECT_FALSE(unit->HasSkillTriggerReservation()) << "one free square: no routine";
}

} // namespace
} // namespace reversi::battle::com::situation::skill
