/*
 * RunEffectSource turns an effect source into a short-lived action: CreateAction picks it by
 * effect type, Init ties it to owner, unit and board, the OnActionExecBefore hook may adjust it,
 * and Exec carries it out. The remaining methods are helpers that read the board or the shared
 * random source and change no cell. The line and neighbour helpers need a board to be set and
 * differ on the wall ring: lines stop before it, neighbours may lie on it.
 */
#include "reversi/battle/compute/skill/AbstractComponent.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/compute/skill/action/cell/Barrier.h"
#include "reversi/battle/compute/skill/action/cell/Blow.h"
#include "reversi/battle/compute/skill/action/cell/Bomb.h"
#include "reversi/battle/compute/skill/action/cell/DamageFloor.h"
#include "reversi/battle/compute/skill/action/cell/TurnOver.h"
#include "reversi/battle/compute/skill/action/cell/Warp.h"
#include "reversi/battle/compute/skill/action/unit/AttackPercentageDamage.h"
#include "reversi/battle/compute/skill/action/unit/Debuffer.h"
#include "reversi/battle/compute/skill/action/unit/DirectDamage.h"
#include "reversi/battle/compute/skill/action/unit/DoNothing.h"
#include "reversi/battle/compute/skill/action/unit/FixDirectDamage.h"
#include "reversi/battle/compute/skill/action/unit/HitPointPercentageDamage.h"
#include "reversi/battle/compute/skill/action/unit/HitPointRecovery.h"
#include "reversi/battle/compute/skill/action/unit/HitPointRecoveryByRecoveryPoint.h"
#include "reversi/battle/compute/skill/action/unit/HitpointFewPercentageDamage.h"
#include "reversi/battle/compute/skill/action/unit/SuicideBombing.h"
#include "reversi/battle/effect/data/master/EffectData.h"

#include <array>

namespace reversi::battle::compute::skill {

namespace {

using Data = effect::data::master::EffectData;
using Cell = console::board::cell::Cell;

// One move on the board, added to a point to reach the next cell.
struct Step {
    int32_t dx;
    int32_t dy;
};
// Half-line codes 1 to 8, in the order of the rules' directions.
constexpr std::array<Step, 8> kHalfLines{{{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};
// Whole-line codes 9 to 12: the two half-lines each walks.
constexpr std::array<std::array<uint32_t, 2>, 4> kWholeLines{{{1, 5}, {2, 6}, {3, 7}, {8, 4}}};
constexpr std::array<Step, 4> kOrthogonal{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
constexpr std::array<Step, 4> kDiagonal{{{1, -1}, {-1, 1}, {-1, -1}, {1, 1}}};

// Gives the concrete actions one return type, so each needs a constructor that takes the parent
// result.
template <class Action>
std::unique_ptr<action::AbstractAction> Make(ResultBattle* parent) {
    return std::make_unique<Action>(parent);
}

} // namespace

// Does nothing by default, so only a component that has to prepare an action overrides it.
void AbstractComponent::OnActionExecBefore(action::AbstractAction* /*action*/, uint32_t /*effectType*/, bool /*real*/) {
}

ResultBattle* AbstractComponent::GetBattleResult() const { return ResultAs<ResultBattle>(); }

std::unique_ptr<action::AbstractAction> AbstractComponent::CreateAction(uint32_t effectType) const {
    ResultBattle* parent = GetBattleResult();
    switch (effectType) {
    case Data::HitPointRecovery: return Make<action::unit::HitPointRecovery>(parent);
    case Data::DirectDamage: return Make<action::unit::DirectDamage>(parent);
    // These three share one action, which is not told here which of them it serves; the source
    // handed to Exec carries the type.
    case Data::AttackDown:
    case Data::DefenseDown:
    case Data::Debuff: return Make<action::unit::Debuffer>(parent);
    case Data::RecoveryByRecoveryPoint: return Make<action::unit::HitPointRecoveryByRecoveryPoint>(parent);
    case Data::FixDirectDamage: return Make<action::unit::FixDirectDamage>(parent);
    case Data::AttackPercentageDamage: return Make<action::unit::AttackPercentageDamage>(parent);
    case Data::Warp: return Make<action::cell::Warp>(parent);
    case Data::DamageFloor: return Make<action::cell::DamageFloor>(parent);
    case Data::Bomb: return Make<action::cell::Bomb>(parent);
    case Data::Barrier: return Make<action::cell::Barrier>(parent);
    case Data::TurnOver: return Make<action::cell::TurnOver>(parent);
    case Data::Blow: return Make<action::cell::Blow>(parent);
    case Data::DoNothing: return Make<action::unit::DoNothing>(parent);
    case Data::SuicideBombing: return Make<action::unit::SuicideBombing>(parent);
    case Data::HitPointPercentageDamage: return Make<action::unit::HitPointPercentageDamage>(parent);
    case Data::HitPointFewPercentageDamage: return Make<action::unit::HitpointFewPercentageDamage>(parent);
    default: return nullptr;
    }
}

// False means a missing owner, source or record, or a failed Init or Exec. The unit is not checked
// here but passed on to Init as it is. The action is destroyed on return, so the hook must not
// keep its pointer.
bool AbstractComponent::RunEffectSource(AbstractOwner* owner, player::Unit* unit, EffectSource* source, bool real) {
    if (!owner || !source || !source->GetMasterData()) return false; // no record: nothing to carry out
    const uint32_t effectType = source->GetMasterData()->getEffectType();
    std::unique_ptr<action::AbstractAction> action = CreateAction(effectType);
    if (!action) return true;
    bool ok = action->Init(owner, unit, board);
    if (ok) {
        // Runs after a successful Init and before Exec, so an override sees an action that is
        // ready but has not acted yet.
        OnActionExecBefore(action.get(), effectType, real);
        ok = action->Exec(source, real);
    }
    return ok;
}

bool AbstractComponent::CheckOccurrenceRate(int rate) {
    if (rate <= 0) return false;
    const int drawn = lib::RandomSingleton::GetInstance()->Pop();
    // With a rate of 250, a draw of 1249 leaves 249 and succeeds, while 1250 leaves 250 and fails.
    // A rate of 1000 or more always succeeds but still uses up a draw, which shifts the later
    // ones.
    return drawn % kRatePerMille < rate;
}

void AbstractComponent::AppendHalfLine(std::vector<Point>& points, const Point& from, uint32_t code) const {
    // Codes start at 1 and the table at 0: code 4 reads entry 3, {-1, 1}. The index is not
    // checked, so callers must pass 1 to 8.
    const Step step = kHalfLines[code - kFirstHalfLine];
    const auto size = static_cast<int32_t>(board->GetSize());
    // The start itself is left out. On a board of size 8, code 3 from (3, 3) gives (2, 3) and (1,
    // 3), then stops at (0, 3), which is on the ring.
    for (Point at(from.x + step.dx, from.y + step.dy); at.x >= 1 && at.x <= size && at.y >= 1 && at.y <= size;
         at = Point(at.x + step.dx, at.y + step.dy)) {
        // A wall inside the board is skipped without ending the line, so cells behind it are still
        // listed.
        if (board->GetState(at) != Cell::Wall) points.push_back(at);
    }
}

std::vector<console::board::cell::Point> AbstractComponent::GetBoardWayPointListByLineDirection(const Point& point,
                                                                                                uint32_t code) const {
    // The start is added whatever its state, and it is the sole entry when the code is outside 1
    // to 12.
    std::vector<Point> points{point};
    if (code >= kFirstHalfLine && code <= kLastHalfLine) {
        AppendHalfLine(points, point, code);
    } else if (code > kLastHalfLine && code <= kLastWholeLine) {
        for (const uint32_t half : kWholeLines[code - kLastHalfLine - 1]) AppendHalfLine(points, point, half);
    }
    return points;
}

std::vector<console::board::cell::Point> AbstractComponent::GetBoardAroundPointList(const Point& point,
                                                                                    uint32_t type) const {
    std::vector<Point> points;
    // The ring lies at 0 and size + 1. With size 8, last is 9, so the corner (8, 8) still gets (8,
    // 9) and (9, 8) as orthogonal neighbours.
    const auto last = static_cast<int32_t>(board->GetSize()) + 1;
    const auto around = [&](const std::array<Step, 4>& steps) {
        for (const Step& step : steps) {
            const Point next(point.x + step.dx, point.y + step.dy);
            if (next.x >= 0 && next.y >= 0 && next.x <= last && next.y <= last) points.push_back(next); // the ring
        }
    };
    switch (type) {
    case AroundOrthogonal: around(kOrthogonal); break;
    case AroundDiagonal: around(kDiagonal); break;
    // Cells and order come from the board's own neighbour list here, not from the step tables; an
    // unknown type gives an empty list.
    case AroundAll:
        for (const board::Cell* cell : board->GetAroundCellListByPoint(point)) points.emplace_back(cell->x, cell->y);
        break;
    default: break;
    }
    return points;
}

// Filters the unfiltered list and keeps its order; asking for Wall can return ring cells.
std::vector<console::board::cell::Point> AbstractComponent::GetBoardAroundPointList(const Point& point, E_State state,
                                                                                    uint32_t type) const {
    std::vector<Point> kept;
    for (const Point& at : GetBoardAroundPointList(point, type)) {
        if (board->GetState(at) == state) kept.push_back(at);
    }
    return kept;
}

} // namespace reversi::battle::compute::skill
