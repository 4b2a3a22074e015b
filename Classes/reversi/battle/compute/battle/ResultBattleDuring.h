#pragma once
// What the flip of a move met on its squares, in flip order, for the board view to play while the discs turn;
// and the placed square with its unit and the units that will join it in unison.
#include "reversi/battle/compute/ResultData.h"
#include "reversi/battle/compute/battle/ResultDuring.h"
#include "reversi/battle/compute/battle/ResultDuringGimmick.h"
#include "reversi/battle/compute/battle/ResultDuringSkill.h"
#include "reversi/battle/compute/battle/UnisonUnit.h"

#include <memory>
#include <vector>

namespace reversi::battle::compute::battle {

class ResultBattleDuring : public ResultData {
public:
    using Point = console::board::cell::Point;

    // The damage-floor entries at that square, in order; they stay owned by the result.
    std::vector<ResultDuringGimmick*> GetGimmickLogListByPoint(const Point& square) const;
    // The barrier entries at that square, in order; they stay owned by the result.
    std::vector<ResultDuringSkill*> GetSkillLogListByPoint(const Point& square) const;

    std::vector<std::unique_ptr<ResultDuring>> log;
    Point point;
    player::Unit* unit = nullptr; // not owned: the unit on the placed square
    std::vector<UnisonUnit> unisonList;

private:
    template <class Entry>
    std::vector<Entry*> EntriesAt(const Point& square) const;
};

} // namespace reversi::battle::compute::battle
