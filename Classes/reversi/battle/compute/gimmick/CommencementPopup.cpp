/*
 * Runs a lottery over the floor's gimmick rows and puts the winners' gimmicks on random empty
 * squares. Exec lists the live treasures, then hands the rows to PutGimmick, which adjusts each
 * rate, draws against it, loads the master when needed and passes a winning row to PlaceRow.
 * PlaceRow settles the number and the squares and adds what it placed to the result. The draws
 * come from one shared random source, so changing their order or number changes what later draws
 * get.
 */
#include "reversi/battle/compute/gimmick/CommencementPopup.h"

#include "lib/RandomSingleton.h"
#include "lib/orm/MGimmickMain.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/board/Cell.h"
#include "reversi/battle/gimmick/Gimmick.h"
#include "reversi/battle/gimmick/data/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/GimmickSource.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"
#include "reversi/battle/gimmick/data/master/Gimmick.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::compute::gimmick {

namespace {

using namespace battle::gimmick; // the gimmick types
using Registry = reversi::battle::gimmick::data::ControllerSingleton;
using MasterCache = reversi::battle::gimmick::data::master::ControllerSingleton;

// The factor of the recovery rates for a group of that many players, in thousandths.
uint32_t MultiLotFactor(uint32_t uniquePlayers) {
    // A rate of 300 with three players becomes 300 x 1350 / 1000 = 405; other group sizes keep the
    // plain rate.
    switch (uniquePlayers) {
    case 2: return 1250;
    case 3: return 1350;
    case 4: return 1500;
    default: return 1000;
    }
}

bool IsRecovery(uint32_t type) {
    return type == GimmickHitPointRecovery || type == GimmickSkillPointRecovery || type == GimmickTechnicPointRecovery;
}

// Live gimmicks of that type, whatever their master.
uint32_t CountLive(uint32_t type) {
    const std::vector<data::GimmickSource*> list = Registry::GetInstance()->GetListByGimmickType(type);
    return static_cast<uint32_t>(
        std::count_if(list.begin(), list.end(), [](const data::GimmickSource* g) { return !g->HasDied(); }));
}

// The shared source's next value, never negative.
uint32_t Draw() { return static_cast<uint32_t>(lib::RandomSingleton::GetInstance()->Pop()); }

} // namespace

const std::vector<lib::orm::VFloorGimmick>& CommencementPopup::Rows() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<lib::orm::VFloorGimmick> none;
    // The cast gives null for a missing option or one of another class, and the lottery then has
    // no rows.
    const auto* given = dynamic_cast<const Option*>(GetOption());
    return given ? given->floorGimmicks : none;
}

void CommencementPopup::Exec() {
    ResultData* done = GetResult();
    if (!done) return;
    // Listed before the lottery, so these treasures come first and one placed by this run is not
    // picked up a second time.
    for (data::GimmickSource* treasure : Registry::GetInstance()->GetListByGimmickType(GimmickTreasure)) {
        if (!treasure->HasDied()) done->gimmicks.push_back(treasure);
    }
    PutGimmick(Rows());
}

uint32_t CommencementPopup::GetGimmickLotRate(int gimmickMainId, uint32_t lotRate) const {
    const lib::orm::MGimmickMain record(static_cast<unsigned long long>(gimmickMainId));
    const player::Object* acting = GetPracticePlayer();
    const player::Group* group = acting ? acting->GetGroup() : nullptr;
    if (!acting || acting->IsCom() || !group || !group->IsMulti() || !IsRecovery(record.getGimmickType()))
        return lotRate;
    // The result may pass 1000, as 900 with four players gives 1350; such a row wins on every
    // draw.
    return lotRate * MultiLotFactor(group->GetCountUniquePlayer()) / kLotScale;
}

std::unique_ptr<data::GimmickSource> CommencementPopup::CreateGimmick(data::master::Gimmick* master) const {
    auto gimmick = data::GimmickSource::Create(master, nullptr, GetBoard()->GetCurrentState());
    gimmick->SetAttachType(E_Gimmick_Attach_Type::Placed);
    gimmick->SetContinuousTurn(data::GimmickSource::kPermanent);
    return gimmick;
}

void CommencementPopup::PutGimmick(const std::vector<lib::orm::VFloorGimmick>& rows) {
    // TurnPopup calls this directly, without the result check of Exec, and PlaceRow uses both
    // pointers unchecked.
    if (!GetBoard() || !GetResult()) return;
    bool obstaclePlaced = false;
    for (const lib::orm::VFloorGimmick& row : rows) {
        const uint32_t rate = GetGimmickLotRate(static_cast<int>(row.getMGimmickMainId()), row.getLotRate());
        // Skipped before the draw, so a row at rate 0 takes no value from the shared source.
        if (rate == 0) continue;
        // The remainder runs from 0 to 999, so a rate of 405 wins on the 405 values 0 to 404.
        if (Draw() % kLotScale >= rate) continue;
        const auto id = static_cast<int32_t>(row.getMGimmickMainId());
        MasterCache& masters = *MasterCache::GetInstance();
        // The master is loaded on first need; a row whose master cannot be loaded is dropped after
        // its draw was taken.
        if (!masters.Get(id) && !masters.Load(id)) continue;
        // PlaceRow stands left of the || on purpose: on the right it would be skipped for every
        // row after the first obstacle.
        obstaclePlaced = PlaceRow(row, masters.Get(id)) || obstaclePlaced;
    }
    // An obstacle ends lines: the legal moves change.
    if (obstaclePlaced) {
        // Done once after all the rows, when every new obstacle square is already marked as
        // blocked.
        GetBoard()->GetCountCell(console::board::cell::Cell::Empty, true);
        GetBoard()->InitLiberty();
        GetBoard()->InitMovable();
    }
}

bool CommencementPopup::PlaceRow(const lib::orm::VFloorGimmick& row, data::master::Gimmick* master) {
    const uint32_t type = master->getGimmickType();
    // Counted by type, so rows with different masters of one type are held against the same count,
    // each with its own maximum.
    const uint32_t existing = CountLive(type);
    // A row without a count places nothing (the count would divide by zero).
    if (existing >= row.getMaxValue() || row.getLotValue() == 0) return false;
    std::vector<console::board::cell::Point> empty = GetBoard()->GetEmptyPointList();
    // Taking the first n squares of the shuffled list gives n different squares without drawing
    // again.
    lib::RandomSingleton::RandomShuffle(empty);
    uint32_t n = Draw() % row.getLotValue() + 1;
    // With a lot value of 3 a draw of 8 gives 8 % 3 + 1 = 3; a maximum of 5 with 3 live cuts it to
    // 2. The subtraction cannot wrap, because the maximum was checked above, and a full board
    // gives 0.
    n = std::min({n, row.getMaxValue() - existing, static_cast<uint32_t>(empty.size())});
    bool obstacle = false;
    for (uint32_t i = 0; i < n; ++i) {
        std::unique_ptr<data::GimmickSource> gimmick = CreateGimmick(master);
        // Read before the call below, which moves the gimmick away.
        const E_Gimmick_Layer layer = gimmick->GetAttachLayer();
        battle::board::Cell* square = GetBoard()->GetBattleCell(empty[i]);
        data::GimmickSource* placed = square->SetGimmickByLayer(std::move(gimmick), layer);
        // A gimmick that was not placed is neither listed nor allowed to block its square.
        if (!placed) continue;
        GetResult()->gimmicks.push_back(placed);
        if (type == GimmickObstacle) {
            GetBoard()->SetBlocked(empty[i], true);
            obstacle = true;
        }
    }
    return obstacle;
}

} // namespace reversi::battle::compute::gimmick
