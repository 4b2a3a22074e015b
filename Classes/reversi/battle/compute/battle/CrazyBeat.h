#pragma once
// The attacks at the end of the beat mode: the combos of every player of the acting group are added up and
// dealt out one by one to the units of the group's current decks, and each unit then attacks with its share
// at 0.8 of its basic attack and half strength.
#include "reversi/battle/compute/battle/AbstractCellFlip.h"
#include "reversi/battle/compute/battle/ResultCrazyBeat.h"

namespace reversi::battle::compute::battle {

class CrazyBeat : public AbstractCellFlip {
public:
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultCrazyBeat>(); }
    void Exec() override;
    ResultCrazyBeat* GetResult() const { return ResultAs<ResultCrazyBeat>(); }

    // The basic attack without boosts, times 0.8.
    uint32_t GetUnitBaseDamage(const Unit* unit) const override;
    // The combos of every member of the player's group, alive or not.
    uint32_t GetTotalComboCount(const Object* player) const;

private:
    // Deals `total` attacks over the group's units, pass after pass, stopping when they run out or no unit is
    // found in a whole pass.
    static void DealAttacks(const Object& player, uint32_t total, ResultCrazyBeat& record);
};

} // namespace reversi::battle::compute::battle
