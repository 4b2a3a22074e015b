/*
 * Counts the cells a warp could lead to, then places it on the lower layer.
 * SetNextMovablePointList has to be called before Exec: with an empty list there is no destination
 * and both the dry and the real run fail.
 */
#include "reversi/battle/compute/skill/action/cell/Warp.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/Warp.h"
#include "reversi/battle/player/Object.h"

namespace reversi::battle::compute::skill::action::cell {

namespace {
constexpr uint32_t kWarpMaster = 300000;
// The first warp of a board needs a second cell to lead to.
constexpr size_t kFirstWarpDestinations = 2;
} // namespace

bool Warp::Exec(const EffectSource* source, bool real) {
    const board::Cell* cell = TargetCell();
    // The wall ring has no view and is never saved: a warp there would be lost.
    if (!cell || cell->state == board::Cell::Wall || !cell->HasEmptyGimmick()) return false;
    size_t destinations = 0;
    for (const auto& point : nextMovablePoints) {
        // A warp cannot lead to its own cell, so the target does not count even if it is in the
        // list.
        if (point.x == cell->x && point.y == cell->y) continue;
        if (board->GetBattleCell(point)->HasEmptyGimmick()) ++destinations;
    }
    if (destinations == 0) return false;
    const bool firstWarp =
        gimmick::data::ControllerSingleton::GetInstance()->GetListByGimmickType(gimmick::GimmickWarp).empty();
    // With one other free cell, destinations is 1: too few for the first warp, since 1 < 2, but
    // enough once the controller lists a warp.
    if (firstWarp && destinations < kFirstWarpDestinations) return false;
    if (!real) return true;
    gimmick::data::master::Gimmick* master = FindMasterGimmick(kWarpMaster);
    if (!master) return false;
    auto warp = std::make_unique<gimmick::data::Warp>(master, PracticeOwner(), board->GetCurrentState());
    // The duration is read straight from the effect, not through TurnLimitOf as for Bomb and
    // DamageFloor.
    const auto turns = static_cast<int32_t>(source->GetMasterData()->getContinuousTurn());
    auto entry = std::make_unique<ResultAction>();
    entry->gimmickSource = Place(std::move(warp), turns, gimmick::E_Gimmick_Layer::Lower);
    AppendCellEntry(source, std::move(entry));
    return true;
}

} // namespace reversi::battle::compute::skill::action::cell
