#pragma once
// The attacks after the discs of a move have turned. A human side's placed unit attacks once per combo, single
// attacks for the first four and sweeps over every alive target from the fifth on, and then every other unit
// of the mover that closed one of the move's lines joins in unison; the computer's move is one single attack.
#include "reversi/battle/compute/battle/AbstractCellFlip.h"
#include "reversi/battle/compute/battle/ResultBattleFinish.h"

namespace reversi::battle::compute::battle {

class CellFlipFinish : public AbstractCellFlip {
public:
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultBattleFinish>(); }
    void Exec() override;
    ResultBattleFinish* GetResult() const { return ResultAs<ResultBattleFinish>(); }

    // The computer's one single attack at its magnification of the whole combo count; gives `comboCount`.
    unsigned ExecIndividualAttackCom(const Unit* partner, Unit* attacker, unsigned comboCount,
                                     ResultComboBattle* record);
    // The attacks of the units that joined the placed unit in unison; false for the computer.
    bool ExecUnisonAttack(Unit* placed, unsigned comboCount);

private:
    // How many attacks a unison unit makes: the combos, raised by its unison-count effects; at least 1.
    static unsigned UnisonAttackCount(const Unit& joining, const Unit& placed, unsigned comboCount);
};

} // namespace reversi::battle::compute::battle
