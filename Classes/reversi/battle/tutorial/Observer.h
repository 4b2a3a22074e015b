#pragma once
// The script of the tutorial battle: fifteen dialogs, each due in one turn of the observer, at one step of
// that turn's sequence and at one change of the battle scene's task. The observer's turn counts only the
// turn changes it is told of; its step starts each turn at 1 and grows with every dialog the player closes.
#include "reversi/battle/tutorial/TutorialDialogCondition.h"

#include <cstdint>
#include <map>
#include <vector>

namespace reversi::battle::tutorial {

class Observer {
public:
    // The turn of the closing dialog, which the quest finish screen asks for.
    static constexpr uint32_t kClosingTurn = 1000;
    // The effect the closing dialog opens with.
    static constexpr const char* kClosingSound = "sound/se/combo_16";

    Observer();

    // The next turn begins: turn + 1, step 1. The argument is not read.
    void OnTurnChange(uint32_t turn);
    // The dialog due at this task change in the current turn and step; null when none is.
    const TutorialDialogCondition* OnTaskChange(uint32_t newTask, uint32_t oldTask) const;
    // The player closed a dialog: the step grows, then the dialog due now; null when the sequence ends.
    const TutorialDialogCondition* OnFinishedDialog(uint32_t newTask, uint32_t oldTask);
    // The turn's first condition with these tasks at the observer's own step (the step argument is not read).
    const TutorialDialogCondition* GetTutorial(uint32_t turn, uint32_t newTask, uint32_t oldTask, uint32_t step) const;

    uint32_t GetTurn() const { return turn; }
    uint32_t GetStep() const { return step; }

private:
    void Add(TutorialDialogCondition condition);

    // Conditions keep their place for the observer's life: the scene holds pointers to them.
    std::map<uint32_t, std::vector<TutorialDialogCondition>> conditionsByTurn;
    uint32_t turn = 1;
    uint32_t step = 1;
};

} // namespace reversi::battle::tutorial
