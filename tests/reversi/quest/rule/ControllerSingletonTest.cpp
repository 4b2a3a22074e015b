// The quest rules against a battle that answers their questions from a few numbers.
#include <gtest/gtest.h>

#include "reversi/quest/rule/ControllerSingleton.h"
#include "reversi/quest/rule/board/SheetChange.h"
#include "reversi/quest/rule/board/Turn.h"
#include "reversi/quest/rule/deck/Cost.h"

namespace {

using namespace reversi::quest::rule;
using reversi::battle::board::Board;
using reversi::battle::player::Object;

// Sides and a board that only stand for themselves: the questions are answered by address.
struct FakeBattle : Questions {
    // Three separate members, so that the three addresses differ. The pointers made from them must
    // not be dereferenced, as no real Object or Board lies behind them.
    char playerSide = 0, enemySide = 0, boardToken = 0;
    bool playerDead = false, enemyDead = false;
    uint32_t turns = 0, sheetChanges = 0;

    Object* player() { return reinterpret_cast<Object*>(&playerSide); }
    Object* enemy() { return reinterpret_cast<Object*>(&enemySide); }
    Board* board() { return reinterpret_cast<Board*>(&boardToken); }
    bool HasAnnihilation(const Object& side) const override {
        // Any side that is not the player's counts as the enemy.
        return &side == reinterpret_cast<const Object*>(&playerSide) ? playerDead : enemyDead;
    }
    uint32_t GetTurnCount(const Board&) const override { return turns; }
    uint32_t GetSheetChangeCount(const Board&) const override { return sheetChanges; }
};

// Starts each test with a new controller and a new battle. The test keeps its own pointer to the
// battle and changes the numbers between questions, without setting the rules up again.
class QuestRules : public ::testing::Test {
protected:
    void SetUp() override {
        ControllerSingleton::Destroy();
        battle = std::make_shared<FakeBattle>();
        rules().SetQuestions(battle);
    }
    void TearDown() override { ControllerSingleton::Destroy(); }
    static ControllerSingleton& rules() { return *ControllerSingleton::GetInstance(); }
    // Limits are set before the rules are handed over, since Add takes ownership. SetCommonData
    // comes last, when both rules are in place.
    void addLimits(uint32_t sheetChanges, uint32_t turns) {
        auto sheet = std::make_unique<board::SheetChange>();
        sheet->SetLimit(sheetChanges);
        rules().Add(std::move(sheet));
        auto turn = std::make_unique<board::Turn>();
        turn->SetLimit(turns);
        rules().Add(std::move(turn));
        rules().SetCommonData(battle->player(), battle->enemy(), battle->board());
    }

    std::shared_ptr<FakeBattle> battle;
};

TEST_F(QuestRules, AFreshControllerJudgesOnlyWinAndLoseFromTheSides) {
    rules().SetCommonData(battle->player(), battle->enemy(), battle->board());
    // Counts this high would reach an ordinary limit, so the silence of ids 0 to 6 shows that no
    // limit rule is present at the start.
    battle->turns = 1000;
    battle->sheetChanges = 1000;
    for (int id = 0; id <= 6; ++id) EXPECT_FALSE(rules().HasViolation(static_cast<E_Rule_Id>(id))) << id;
    EXPECT_FALSE(rules().HasViolation(E_Rule_Id::WinHitPoint));
    // A violation here means that the rule's condition has come true: a dead enemy fires the win
    // rule, a dead player the lose rule.
    battle->enemyDead = true;
    EXPECT_TRUE(rules().HasViolation(E_Rule_Id::WinHitPoint));
    EXPECT_FALSE(rules().HasViolation(E_Rule_Id::LoseHitPoint));
    battle->playerDead = true;
    EXPECT_TRUE(rules().HasViolation(E_Rule_Id::LoseHitPoint));
}

TEST_F(QuestRules, LimitsFireWhenReachedAndZeroNeverDoes) {
    addLimits(2, 5);
    struct Case {
        uint32_t sheetChanges, turns;
        bool sheetFires, turnFires;
    };
    // The sheet limit of 2 fires at a count of 2, but the turn limit of 5 fires at 10: the count
    // is measured against twice the limit, so 9 is still below it.
    for (const Case& c : {Case{1, 9, false, false}, Case{2, 10, true, true}, Case{3, 11, true, true}}) {
        battle->sheetChanges = c.sheetChanges;
        battle->turns = c.turns;
        EXPECT_EQ(rules().HasViolation(E_Rule_Id::BoardSheetChange), c.sheetFires) << c.sheetChanges;
        EXPECT_EQ(rules().HasViolation(E_Rule_Id::BoardTurn), c.turnFires) << c.turns;
    }
    // The battle still reports 3 and 11, well past the old limits. Nothing fires because a limit
    // of 0 means no limit.
    addLimits(0, 0);
    EXPECT_FALSE(rules().HasViolation(E_Rule_Id::BoardSheetChange)) << "the second rule replaced the first";
    EXPECT_FALSE(rules().HasViolation(E_Rule_Id::BoardTurn));
    EXPECT_EQ(static_cast<const board::SheetChange*>(rules().GetRule(E_Rule_Id::BoardSheetChange))->GetLimit(), 0u);
}

TEST_F(QuestRules, DestroyLeavesOnlyTheWinAndLoseRules) {
    addLimits(1, 1);
    // A third kind of rule, so that Destroy is seen to drop more than the two limits.
    rules().Add(std::make_unique<deck::Cost>());
    ControllerSingleton::Destroy();
    for (int id = 0; id <= 8; ++id) {
        const bool held = rules().GetRule(static_cast<E_Rule_Id>(id)) != nullptr;
        // Ids 7 and 8 are the win and lose rules, which the new controller brings with it.
        EXPECT_EQ(held, id >= 7) << id;
    }
    // The new controller was given neither questions nor sides, and has to answer false instead of
    // reaching for them.
    EXPECT_FALSE(rules().HasViolation(E_Rule_Id::WinHitPoint)) << "no sides, no answers: no violation";
}

} // namespace
