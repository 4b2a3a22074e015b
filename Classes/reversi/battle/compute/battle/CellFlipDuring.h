#pragma once
// The first compute of a move: walks the placed and flipped squares in flip order and records the opponent's
// barriers met there (and the damage floors they set off), so that the board view can play them while the
// discs turn. The barriers are used up later, by the attacks that pass through them.
#include "reversi/battle/compute/battle/AbstractCellFlip.h"
#include "reversi/battle/compute/battle/ResultBattleDuring.h"

namespace reversi::battle::compute::battle {

class CellFlipDuring : public AbstractCellFlip {
public:
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultBattleDuring>(); }
    void Exec() override;
    ResultBattleDuring* GetResult() const { return ResultAs<ResultBattleDuring>(); }

private:
    // A human mover sets off the damage floors of a flipped square, lower layer first.
    void RunDamageFloors(const Point& square, const Point& placedPoint, Unit* placed, ResultBattleDuring& record);
    void LogBarriers(const Point& square, const Unit* placed, ResultBattleDuring& record) const;
};

} // namespace reversi::battle::compute::battle
