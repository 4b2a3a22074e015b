#include "reversi/battle/gimmick/data/Warp.h"

#include "reversi/battle/gimmick/data/ControllerSingleton.h"

namespace reversi::battle::gimmick::data {

bool Warp::TurnProgress(const E_State& turnSide) {
    if (GimmickSource::TurnProgress(turnSide)) return true;
    // A warp leads nowhere alone: once no partner is live, it counts as died from now on.
    if (!HasOtherLiveWarp()) SetElapsedTurns(static_cast<uint32_t>(GetContinuousTurn()) + 1);
    return false;
}

bool Warp::HasOtherLiveWarp() const {
    for (const GimmickSource* other : ControllerSingleton::GetInstance()->GetListByGimmickType(GimmickWarp)) {
        if (other != this && !other->HasDied()) return true;
    }
    return false;
}

} // namespace reversi::battle::gimmick::data
