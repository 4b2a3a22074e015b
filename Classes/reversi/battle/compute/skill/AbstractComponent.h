#pragma once
// The common machinery of the computes that run effects: it maps an effect type to the action that carries it
// out, rolls occurrence rates with the battle's shared random source and lists board cells along lines and
// around a cell.
#include "reversi/battle/compute/AbstractCompute.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/console/board/cell/Cell.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::compute::skill {

class ResultBattle;
namespace action {
class AbstractAction;
}

class AbstractComponent : public AbstractCompute {
public:
    using AbstractOwner = effect::AbstractOwner;
    using EffectSource = effect::data::EffectSource;
    using E_State = console::board::cell::Cell::E_State;
    using Point = console::board::cell::Point;

    // Way-point codes: 1 to 8 the half-lines, 9 to 12 the whole lines.
    static constexpr uint32_t kFirstHalfLine = 1;
    static constexpr uint32_t kLastHalfLine = 8;
    static constexpr uint32_t kLastWholeLine = 12;
    // Around types.
    enum E_Around_Type : uint32_t { AroundOrthogonal = 1, AroundDiagonal = 2, AroundAll = 3 };
    // Occurrence rates are per mille.
    static constexpr int kRatePerMille = 1000;

    // Called before an action runs; the unit skill hands the warp its destinations here.
    virtual void OnActionExecBefore(action::AbstractAction* action, uint32_t effectType, bool real);

    // Runs the action of the source's effect type on the owner. Types without an action succeed at once:
    // continuous effects work through the effect manager alone.
    bool RunEffectSource(AbstractOwner* owner, player::Unit* unit, EffectSource* source, bool real);
    // A rate of 0 or less never occurs and draws nothing; otherwise one shared draw decides.
    static bool CheckOccurrenceRate(int rate);

    // p, then the cells on the line of the code, nearest first, walls passed over.
    std::vector<Point> GetBoardWayPointListByLineDirection(const Point& point, uint32_t code) const;
    // The neighbours of the type, cells of the wall ring included.
    std::vector<Point> GetBoardAroundPointList(const Point& point, uint32_t type) const;
    std::vector<Point> GetBoardAroundPointList(const Point& point, E_State state, uint32_t type) const;

protected:
    // The result as a skill result; null for computes of another result type.
    ResultBattle* GetBattleResult() const;

private:
    std::unique_ptr<action::AbstractAction> CreateAction(uint32_t effectType) const;
    void AppendHalfLine(std::vector<Point>& points, const Point& from, uint32_t code) const;
};

} // namespace reversi::battle::compute::skill
