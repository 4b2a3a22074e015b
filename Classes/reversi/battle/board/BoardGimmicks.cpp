// Gimmicks and effects that the battle's steps lay on or take off the battle board's squares.
#include "reversi/battle/board/Board.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/HitPointRecovery.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::board {

// Loads the master record first, then lays one gimmick on each square in the current movable list.
// The cells take ownership, so the returned pointers only refer to what was attached. A record
// that can't be loaded gives an empty list and touches no square.
std::vector<gimmick::data::GimmickSource*> Board::SetGimmickManually(unsigned gimmickMainId) {
    using Registry = gimmick::data::master::ControllerSingleton;
    std::vector<gimmick::data::GimmickSource*> made;
    const auto id = static_cast<int32_t>(gimmickMainId);
    if (!Registry::GetInstance()->Load(id)) return made;
    gimmick::data::master::Gimmick* master = Registry::GetInstance()->Get(id);
    for (const Point& point : GetMovableList()) {
        auto gimmick = std::make_unique<gimmick::data::HitPointRecovery>(master, nullptr, GetCurrentState());
        // Read before the gimmick is moved: the order in which call arguments are evaluated is not
        // fixed, so asking for the layer inside the call could use an emptied pointer.
        const gimmick::E_Gimmick_Layer layer = gimmick->GetAttachLayer();
        made.push_back(GetBattleCell(point)->SetGimmickByLayer(std::move(gimmick), layer));
    }
    return made;
}

// The final comparison makes sure the gimmick still occupies its layer, so another one attached
// there in the meantime stays. True means that it was released by this call.
bool Board::ReleaseGimmickByPutDestroyCheck(gimmick::data::GimmickSource* gimmick) {
    if (!gimmick || !gimmick->HasAttributePutDestroy()) return false;
    if (!gimmick::data::ControllerSingleton::GetInstance()->HasConfirmation(gimmick)) return false;
    BattleCell* cell = GetBattleCell(gimmick->GetAttachPoint());
    if (!cell || cell->GetGimmickByLayer(gimmick->GetAttachLayer()) != gimmick) return false;
    cell->ReleaseGimmickByLayer(gimmick->GetAttachLayer());
    return true;
}

std::vector<Board::BattleCell*> Board::GetDestroyTurnProgressEffectCellList(const E_State& side) const {
    std::vector<BattleCell*> cells;
    for (BattleCell* cell : GetCellList()) {
        if (!cell->GetEffectManage()->GetProgressExtinctionList(side).empty()) cells.push_back(cell);
    }
    return cells;
}

// Looks just past the last flipped cell of each direction in the newest log entry. With (4,4) and
// (5,4) flipped towards growing x, the square compared is (6,4). The point itself goes last, so
// the list is empty only when no unit stands there.
std::vector<Board::Point> Board::GetSameElementPointList(const Point& point) const {
    std::vector<Point> points;
    const BattleCell* origin = GetBattleCell(point);
    if (!origin || !origin->GetUnit()) return points;
    const std::vector<DirectionFlips> directions = GetDirectionLog();
    if (!directions.empty()) {
        for (const auto& [direction, flipped] : directions.back()) {
            if (flipped.empty()) continue;
            const Point beyond = GetPointByDirection(flipped.back(), static_cast<int>(direction));
            const BattleCell* cell = GetBattleCell(beyond);
            if (cell && cell->GetUnit() && cell->GetUnit()->GetElement() == origin->GetUnit()->GetElement())
                points.push_back(beyond);
        }
    }
    points.push_back(point);
    return points;
}

} // namespace reversi::battle::board
