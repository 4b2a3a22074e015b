/*
 * Builds the whole tutorial script in the constructor and then answers lookups in it. Rows become
 * conditions grouped by turn; a lookup takes the first one in that turn whose tasks and step
 * match. Turn changes and closed dialogs move the observer's position, while a plain task change
 * only reads it. The pointers returned point into the observer's own map.
 */
#include "reversi/battle/tutorial/Observer.h"

#include <utility>

namespace reversi::battle::tutorial {

namespace {

using Condition = TutorialDialogCondition;

// The battle scene's tasks the script waits for.
enum E_Task : uint32_t { TaskTurnActive = 0, TaskTurnChanging = 2, TaskSkillFinishing = 26 };

const std::string kImageFolder = "ui/SYS_UI/2015/";
const std::string kScreen = "ゲーム画面説明";
const std::string kSkill = "スキルについて";

// The put constraint of a row: its term type, term value and dissolution type.
struct PutConstraint {
    uint32_t termType = 0;
    uint32_t termValue = 0;
    uint32_t dissolutionType = 0;
};

// Rows are filled by position, so the member order must match the script table; trailing members
// left out there take the defaults given here.
struct Row {
    std::string title;
    std::string image;
    uint32_t turn;
    uint32_t step;
    uint32_t oldTask;
    uint32_t emphasis = Condition::EmphasisNone;
    uint32_t special = Condition::SpecialNone;
    uint32_t guide = Condition::GuideNone;
    const PutConstraint* constraint = nullptr;
};

Condition MakeCondition(const Row& row) {
    Condition condition;
    condition.dialogTitle = row.title;
    condition.imagePath = kImageFolder + row.image;
    condition.turn = row.turn;
    // Every scripted dialog waits for a change into TaskTurnActive; rows differ only in the task
    // that is left.
    condition.newTask = TaskTurnActive;
    condition.step = row.step;
    condition.oldTask = row.oldTask;
    // A null pointer means no constraint. The flag is set apart from the values because a
    // constraint may have zero terms, as throughBeat does.
    if (row.constraint) {
        condition.putConstraint = 1;
        condition.constraintTermType = row.constraint->termType;
        condition.constraintTermValue = row.constraint->termValue;
        condition.constraintDissolutionType = row.constraint->dissolutionType;
    }
    condition.emphasisTarget = row.emphasis;
    condition.specialEffect = row.special;
    condition.guide = row.guide;
    return condition;
}

} // namespace

Observer::Observer() {
    // Until the skill has run: no put; through the beat mode: no put either, until dissolved.
    static const PutConstraint untilSkill{2, 1, 1};
    static const PutConstraint throughBeat{0, 0, 1};
    const Row script[] = {
        {kScreen, "tutorial_2.png", 1, 1, TaskTurnChanging},
        {kScreen, "tutorial_3.png", 1, 2, TaskTurnActive, Condition::EmphasisBoard},
        {kScreen, "tutorial_4.png", 1, 3, TaskTurnActive, Condition::EmphasisHitPoint},
        {kScreen, "tutorial_5.png", 1, 4, TaskTurnActive, Condition::EmphasisDock},
        {kScreen, "tutorial_6.png", 1, 5, TaskTurnActive, Condition::EmphasisEnemy},
        {"敵への攻撃方法", "tutorial_8.png", 1, 6, TaskTurnActive, Condition::EmphasisNone, Condition::SpecialNone,
         Condition::GuideMovable},
        {"バトルの行動順について", "tutorial_9.png", 2, 1, TaskTurnChanging},
        {"コンボについて", "tutorial_10.png", 3, 1, TaskTurnChanging},
        {"ユニットの属性について", "tutorial_11.png", 4, 1, TaskTurnChanging},
        {"ギミックについて", "tutorial_12.png", 5, 1, TaskTurnChanging, Condition::EmphasisNone,
         Condition::SpecialSkillPointGimmick, Condition::GuideMovableAgain},
        {"ボスについて", "tutorial_13.png", 6, 1, TaskTurnChanging},
        {kSkill, "tutorial_14.png", 7, 1, TaskTurnChanging, Condition::EmphasisNone, Condition::SpecialNone,
         Condition::GuideNoArrow},
        {kSkill, "tutorial_15.png", 7, 2, TaskTurnActive, Condition::EmphasisNone, Condition::SpecialSkillReady,
         Condition::GuideDockItem, &untilSkill},
        {"クレイジービートについて", "tutorial_another_battle2.png", 7, 3, TaskSkillFinishing, Condition::EmphasisNone,
         Condition::SpecialTechnicPoint, Condition::GuideSwipe, &throughBeat},
        {"チュートリアルクリア", "tutorial_16.png", kClosingTurn, 1, TaskTurnActive, Condition::EmphasisNone,
         Condition::SpecialSkillReady, Condition::GuideNoArrow, &untilSkill},
    };
    // The steps of one turn must run 1, 2, 3 without a gap, since each closed dialog raises the
    // step by exactly one.
    for (const Row& row : script) Add(MakeCondition(row));
}

void Observer::Add(TutorialDialogCondition condition) {
    // Growing a vector can move its elements and leave pointers to them dangling, so conditions
    // are added only in the constructor, before any lookup can hand one out.
    conditionsByTurn[condition.turn].push_back(std::move(condition));
}

void Observer::OnTurnChange(uint32_t /*turn*/) {
    // The turn starts at 1, so the first call makes it 2. Resetting the step lets the new turn's
    // first dialog match even if the last turn's sequence was not finished.
    ++turn;
    step = 1;
}

const TutorialDialogCondition* Observer::OnTaskChange(uint32_t newTask, uint32_t oldTask) const {
    return GetTutorial(turn, newTask, oldTask, step);
}

const TutorialDialogCondition* Observer::OnFinishedDialog(uint32_t newTask, uint32_t oldTask) {
    // The step must grow before the lookup, or the dialog just closed could match again. In turn
    // 7, closing step 2 makes the step 3; with tasks 0 and 0 nothing matches, because that row has
    // old task 26. It comes due later through OnTaskChange(0, 26).
    ++step;
    return GetTutorial(turn, newTask, oldTask, step);
}

const TutorialDialogCondition* Observer::GetTutorial(uint32_t forTurn, uint32_t newTask, uint32_t oldTask,
                                                     uint32_t /*step*/) const {
    // The turn is the caller's, so the closing dialog can be asked for as turn 1000 without the
    // observer ever reaching it; its row still needs the observer's step to be 1.
    const auto found = conditionsByTurn.find(forTurn);
    if (found == conditionsByTurn.end()) return nullptr;
    for (const TutorialDialogCondition& condition : found->second) {
        if (condition.newTask == newTask && condition.step == step && condition.oldTask == oldTask) return &condition;
    }
    return nullptr;
}

} // namespace reversi::battle::tutorial
