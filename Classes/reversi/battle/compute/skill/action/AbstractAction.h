#pragma once
// One skill action: it carries out one effect source on one target owner. Asked with real false it only says
// whether it would apply and changes nothing; with real true it changes the battle and appends its entries to
// the skill's result.
#include "reversi/battle/effect/data/EffectSource.h"

namespace reversi::battle::board {
class Board;
}
namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::compute::skill {
class ResultBattle;
}

namespace reversi::battle::compute::skill::action {

class AbstractAction {
public:
    using EffectSource = effect::data::EffectSource;
    using AbstractOwner = effect::AbstractOwner;

    explicit AbstractAction(ResultBattle* parent) : parentResult(parent) {}
    AbstractAction(const AbstractAction&) = delete;
    AbstractAction& operator=(const AbstractAction&) = delete;

    // The result the entries go to; null when the compute keeps no skill result.
    virtual ResultBattle* GetParentResult() const { return parentResult; }
    virtual ~AbstractAction() = default;
    // Keeps the target, the practice unit and the board.
    virtual bool Init(AbstractOwner* target, player::Unit* practiceUnit, board::Board* played) {
        owner = target;
        unit = practiceUnit;
        board = played;
        return true;
    }
    virtual bool Exec(const EffectSource* source, bool real) = 0;

protected:
    AbstractOwner* owner = nullptr; // not owned
    player::Unit* unit = nullptr;   // not owned
    board::Board* board = nullptr;  // not owned
    ResultBattle* parentResult;     // not owned
};

} // namespace reversi::battle::compute::skill::action
