/*
 * Plays the tutorial's script through its observer, without a battle scene, and checks which
 * dialog each event brings. The observer keeps a turn and a step: a turn change moves to the next
 * turn and puts the step back to 1, and a finished dialog moves the step on. A task change only
 * looks up the dialog for the present turn and step. A null result means that nothing is to be
 * shown.
 */
#include "reversi/battle/tutorial/Observer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reversi::battle::tutorial {
namespace {

// The battle scene's tasks the script keys on.
constexpr uint32_t kActive = 0;
constexpr uint32_t kChanging = 2;
constexpr uint32_t kSkillFinishing = 26;

// Cuts a path down to its file name: "ui/SYS_UI/2015/tutorial_2.png" gives "tutorial_2.png". A
// path without a slash comes back whole, since npos + 1 is 0. Null becomes "none", so a missing
// dialog can be compared like the others.
std::string Picture(const TutorialDialogCondition* condition) {
    return condition ? condition->imagePath.substr(condition->imagePath.rfind('/') + 1) : "none";
}

TEST(TutorialObserver, TheFirstTurnShowsSixDialogsInARowThenNone) {
    Observer observer;
    EXPECT_EQ(observer.OnTaskChange(kActive, kActive), nullptr) << "a sequence opens only from turn changing";
    // The second argument is the task being left: the same call with kActive there found nothing
    // above, and it did not use up the first dialog.
    std::vector<std::string> shown{Picture(observer.OnTaskChange(kActive, kChanging))};
    // Six finished dialogs after the opening one give seven entries: six pictures, then "none"
    // when the sequence has run out.
    for (int i = 0; i < 6; ++i) shown.push_back(Picture(observer.OnFinishedDialog(kActive, kActive)));
    EXPECT_EQ(shown, (std::vector<std::string>{"tutorial_2.png", "tutorial_3.png", "tutorial_4.png", "tutorial_5.png",
                                               "tutorial_6.png", "tutorial_8.png", "none"}));
    const Observer fresh;
    // Step 5 is passed on purpose: an observer that has finished no dialog is still at step 1, so
    // the first dialog must come back.
    const TutorialDialogCondition* first = fresh.GetTutorial(1, kActive, kChanging, 5);
    ASSERT_NE(first, nullptr) << "the observer's own step decides, not the argument";
    EXPECT_EQ(first->dialogTitle, "ゲーム画面説明");
    EXPECT_EQ(first->imagePath, "ui/SYS_UI/2015/tutorial_2.png");
    EXPECT_EQ(first->dialogKind, TutorialDialogCondition::kDialogOk);
    EXPECT_TRUE(first->dialogText.empty());
}

TEST(TutorialObserver, EachLaterTurnOpensWithItsOwnDialog) {
    Observer observer;
    const std::vector<std::pair<std::string, std::string>> expected = {{"バトルの行動順について", "tutorial_9.png"},
                                                                       {"コンボについて", "tutorial_10.png"},
                                                                       {"ユニットの属性について", "tutorial_11.png"},
                                                                       {"ギミックについて", "tutorial_12.png"},
                                                                       {"ボスについて", "tutorial_13.png"}};
    for (const auto& [title, picture] : expected) {
        // The argument 99 is not taken as the turn number: the observer counts for itself, from 1
        // to 6 over these five calls.
        observer.OnTurnChange(99);
        EXPECT_EQ(observer.GetStep(), 1u);
        const TutorialDialogCondition* condition = observer.OnTaskChange(kActive, kChanging);
        ASSERT_NE(condition, nullptr) << picture;
        EXPECT_EQ(condition->dialogTitle, title);
        EXPECT_EQ(Picture(condition), picture);
        // These turns hold a single dialog each. Finishing it still moves the step on, which is
        // why the step is checked again after the next turn change.
        EXPECT_EQ(observer.OnFinishedDialog(kActive, kActive), nullptr);
    }
    EXPECT_EQ(observer.GetTurn(), 6u);
}

TEST(TutorialObserver, TheSkillTurnWaitsForTheSkillBeforeTheBeatDialog) {
    Observer observer;
    // Six turn changes bring the observer from turn 1 to turn 7, the skill turn.
    for (int turn = 1; turn < 7; ++turn) observer.OnTurnChange(0);
    const TutorialDialogCondition* skill = observer.OnTaskChange(kActive, kChanging);
    EXPECT_EQ(Picture(skill), "tutorial_14.png");
    EXPECT_EQ(skill->guide, TutorialDialogCondition::GuideNoArrow);
    const TutorialDialogCondition* ready = observer.OnFinishedDialog(kActive, kActive);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(Picture(ready), "tutorial_15.png");
    EXPECT_EQ(ready->putConstraint, 1u);
    EXPECT_EQ(ready->constraintTermType, 2u);
    EXPECT_EQ(ready->constraintTermValue, 1u);
    EXPECT_EQ(ready->constraintDissolutionType, 1u);
    EXPECT_EQ(ready->specialEffect, TutorialDialogCondition::SpecialSkillReady);
    EXPECT_EQ(ready->guide, TutorialDialogCondition::GuideDockItem);
    // Nothing follows at once, but the step goes from 2 to 3, and that is where the beat dialog
    // waits for the skill to finish.
    EXPECT_EQ(observer.OnFinishedDialog(kActive, kActive), nullptr);
    const TutorialDialogCondition* beat = observer.OnTaskChange(kActive, kSkillFinishing);
    ASSERT_NE(beat, nullptr);
    EXPECT_EQ(beat->dialogTitle, "クレイジービートについて");
    EXPECT_EQ(beat->specialEffect, TutorialDialogCondition::SpecialTechnicPoint);
    EXPECT_EQ(beat->guide, TutorialDialogCondition::GuideSwipe);
    EXPECT_EQ(beat->constraintTermType, 0u);
    EXPECT_EQ(observer.GetStep(), 3u) << "a task change leaves the step";

    // On turn 8 neither the turn's opening nor a finished skill brings a dialog, so the beat
    // dialog belongs to turn 7 alone.
    observer.OnTurnChange(0);
    EXPECT_EQ(observer.OnTaskChange(kActive, kChanging), nullptr);
    EXPECT_EQ(observer.OnTaskChange(kActive, kSkillFinishing), nullptr);
}

TEST(TutorialObserver, TheClosingDialogIsAskedOfAFreshObserver) {
    const Observer observer;
    // Unlike the step, the turn is taken from the argument: this observer is still on turn 1. The
    // closing dialog also needs no change of task, as both tasks are kActive.
    const TutorialDialogCondition* closing = observer.GetTutorial(Observer::kClosingTurn, kActive, kActive, 1);
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->dialogTitle, "チュートリアルクリア");
    EXPECT_EQ(Picture(closing), "tutorial_16.png");
    EXPECT_EQ(closing->turn, Observer::kClosingTurn);
    EXPECT_EQ(closing->emphasisTarget, TutorialDialogCondition::EmphasisNone);
}

TEST(TutorialObserver, RowsPointAtTheirTargetsAndTheGimmickTurnPlacesSkillPoints) {
    Observer observer;
    observer.OnTaskChange(kActive, kChanging);
    std::vector<uint32_t> emphasis;
    for (int i = 0; i < 4; ++i) emphasis.push_back(observer.OnFinishedDialog(kActive, kActive)->emphasisTarget);
    EXPECT_EQ(emphasis, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(observer.OnFinishedDialog(kActive, kActive)->guide, TutorialDialogCondition::GuideMovable);
    // Four turn changes lead from turn 1 to turn 5. They also put the step back to 1 after the
    // five dialogs finished above; without that the turn's opening dialog would not be found.
    for (int turn = 1; turn < 5; ++turn) observer.OnTurnChange(0);
    const TutorialDialogCondition* gimmicks = observer.OnTaskChange(kActive, kChanging);
    EXPECT_EQ(gimmicks->specialEffect, TutorialDialogCondition::SpecialSkillPointGimmick);
    EXPECT_EQ(gimmicks->guide, TutorialDialogCondition::GuideMovableAgain);
}

} // namespace
} // namespace reversi::battle::tutorial
