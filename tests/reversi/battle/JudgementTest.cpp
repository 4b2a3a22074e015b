/*
 * Builds boards from rows of text and checks two things: the verdict on whether play goes on, the
 * sheet is spent or the floor is decided, and then who won a sheet and which flags both players
 * carry away. The fixture makes one man and one enemy with 100 hit points each. A test calls Build
 * first, and Judge then hands that board and both players to the shared rule singleton before it
 * asks for the verdict.
 */
#include "reversi/battle/Judgement.h"

#include "reversi/battle/compute/ComputeFixture.h"
#include "reversi/battle/mode/RuleAnswers.h"
#include "reversi/quest/rule/ControllerSingleton.h"

namespace reversi::battle {
namespace {

using namespace compute::testing;

class Judging : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        man = AddMan({{.hp = 100}});
        com = AddEnemy({{.hp = 100}});
    }
    // The singleton was given raw pointers to this test's board and players, so it goes before the
    // base fixture is torn down.
    void TearDown() override {
        quest::rule::ControllerSingleton::Destroy();
        ComputeFixture::TearDown();
    }
    // Passes the current board on each call, so a test may call Build again between two
    // judgements.
    int32_t Judge() {
        quest::rule::ControllerSingleton* rules = quest::rule::ControllerSingleton::GetInstance();
        rules->SetQuestions(std::make_shared<mode::RuleAnswers>());
        rules->SetCommonData(man, com, board.get());
        return Judgement::GetJudgement(board.get(), man, com);
    }

    Object* man = nullptr;
    EnemyObject* com = nullptr;
};

TEST_F(Judging, APlayableSheetGoesOnASpentOneChangesAndADeadSideDecidesTheFloor) {
    Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
    EXPECT_EQ(Judge(), Judgement::Continue);
    // 63 discs of one colour and one empty square: with no x to turn over, a move there is legal
    // for neither side.
    Build({"oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "oooooooo", "ooooooo."});
    EXPECT_EQ(Judge(), Judgement::SheetSpent) << "neither side can move";
    // Takes off all remaining hit points while the spent board stays, so both conditions hold and
    // the verdict shows which one wins.
    com->SubHp(com->GetHp(false), false);
    EXPECT_EQ(Judge(), Judgement::FloorDecided) << "the floor is decided before the sheet";
    Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
    EXPECT_EQ(Judge(), Judgement::FloorDecided) << "even with moves left";
}

TEST_F(Judging, TheSheetsWinnerTakesAllColourOnlyWhenTheOtherHasNoDiscLeft) {
    struct Case {
        Rows rows;
        int32_t winner;
        bool manAllColour, manAdvantage, comAllColour, comAdvantage;
    };
    const Case cases[] = {
        {{"oooooooo", "........", "........", "........", "........", "........", "........", "........"},
         Judgement::FirstPlayer,
         true,
         false,
         false,
         false},
        {{"ooo.....", "xx......", "........", "........", "........", "........", "........", "........"},
         Judgement::FirstPlayer,
         false,
         true,
         false,
         false},
        {{"o.......", "xx......", "........", "........", "........", "........", "........", "........"},
         Judgement::SecondPlayer,
         false,
         false,
         false,
         true},
        {{"oo......", "xx......", "........", "........", "........", "........", "........", "........"},
         Judgement::Even,
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        Build(c.rows);
        // Both flags start out set, so a call that merely added flags would fail: where a row
        // expects false, it has to clear the old value.
        man->SetAllColor(true);
        com->SetBoardAdvantage(true);
        // The call returns the winner and also rewrites both players' flags. By discs, the rows
        // are 8 to 0, 3 to 2, 1 to 2 and 2 to 2.
        EXPECT_EQ(Judgement::SheetChangeIncentive(*board, {man, com}), c.winner) << c.rows[1];
        EXPECT_EQ(man->HasAllColor(), c.manAllColour) << c.rows[1];
        EXPECT_EQ(man->HasBoardAdvantage(), c.manAdvantage) << c.rows[1];
        EXPECT_EQ(com->HasAllColor(), c.comAllColour) << c.rows[1];
        EXPECT_EQ(com->HasBoardAdvantage(), c.comAdvantage) << c.rows[1];
    }
}

} // namespace
} // namespace reversi::battle
