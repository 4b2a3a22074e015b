#pragma once
// What the actions on board cells share: the target as a battle cell, the practice owner and its colour, the
// result entries with the cell's point, and the set-up of a gimmick that a skill places.
#include "reversi/battle/compute/skill/action/AbstractAction.h"
#include "reversi/battle/compute/skill/action/ResultAction.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/console/board/cell/Point.h"

#include <memory>

namespace reversi::battle::board {
class Cell;
}
namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::compute::skill::action::cell {

// An entry for one cell.
class ResultCellAction : public action::ResultAction {
public:
    console::board::cell::Point point;
};

// An entry for a cell that received a gimmick.
class ResultGimmickAction : public ResultCellAction {
public:
    gimmick::data::GimmickSource* gimmickSource = nullptr; // not owned: the gimmick registry holds it
};

class AbstractCellAction : public AbstractAction {
public:
    using AbstractAction::AbstractAction;
    using GimmickSource = gimmick::data::GimmickSource;

protected:
    // The target as a battle board cell; null for any other owner.
    board::Cell* TargetCell() const;
    // The participant owning the practice unit; null without one.
    player::Object* PracticeOwner() const;
    // Appends an entry for the target cell; the owner is the one of the cell's unit when it holds one.
    ResultCellAction* AppendCellEntry(const EffectSource* source, std::unique_ptr<ResultCellAction> entry) const;
    // The master gimmick of that id, read from the local records when the registry lacks it; null when absent.
    static gimmick::data::master::Gimmick* FindMasterGimmick(uint32_t id);
    // Sets a new gimmick up as a skill's: owned by the practice owner, the side to move, attach type 1, the turn
    // limit given, and puts it on the target cell's layer. Gives back the registered gimmick.
    GimmickSource* Place(std::unique_ptr<GimmickSource> gimmick, int32_t continuousTurn,
                         gimmick::E_Gimmick_Layer layer) const;
    // The effect's turns when it counts them as turns (`continuous_type` 1), else no limit.
    static int32_t TurnLimitOf(const EffectSource* source);
};

} // namespace reversi::battle::compute::skill::action::cell
