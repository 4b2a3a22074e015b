/*
 * Checks two answers the rules ask for, whether a side is wiped out and how often the sheet has
 * changed.
 */
#include "reversi/battle/mode/RuleAnswers.h"

#include "reversi/battle/mode/ModeFixture.h"

#include <gtest/gtest.h>

namespace reversi::battle::mode::testing {
namespace {

using RuleAnswersTest = ModeFixture;

TEST_F(RuleAnswersTest, TheRulesLearnOfAWipedOutSideAndOfEverySheetChange) {
    Seat();
    const RuleAnswers answers;
    EXPECT_FALSE(answers.HasAnnihilation(*man));
    // Takes away exactly the hit points the player has left, which wipes out a side of one.
    man->SubHp(man->GetHp(false), false);
    EXPECT_TRUE(answers.HasAnnihilation(*man));
    EXPECT_FALSE(answers.HasAnnihilation(*com));

    Build(kOpening);
    ASSERT_TRUE(board->BoardChange(kMan));
    EXPECT_EQ(answers.GetSheetChangeCount(*board), 1u);
}

} // namespace
} // namespace reversi::battle::mode::testing
