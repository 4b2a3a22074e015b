#pragma once
// One end of a warp: a disc placed on it travels to another live warp before the discs flip. A timed warp that
// is left alone closes at the next turn.
#include "reversi/battle/gimmick/data/GimmickSource.h"

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::gimmick::data {

class Warp : public GimmickSource {
public:
    Warp(master::Gimmick* record, AbstractPossessionOwner* possessor, E_State turnSide)
        : GimmickSource(record, possessor, turnSide) {
        SetExecuteIdentifier(E_Execute_Identifier::BeforeFlip);
    }

    // The base count; a timed warp with no other live warp in the registry is marked died and answers false.
    bool TurnProgress(const E_State& turnSide) override;

    // The destination chosen at the last passage.
    void SetToGimmickSource(Warp* destination) { toGimmickSource = destination; }
    Warp* GetToGimmickSource() const { return toGimmickSource; }
    // The unit that travelled last.
    void SetWarpUnit(player::Unit* unit) { warpUnit = unit; }
    player::Unit* GetWarpUnit() const { return warpUnit; }

private:
    bool HasOtherLiveWarp() const;

    Warp* toGimmickSource = nullptr;  // not owned
    player::Unit* warpUnit = nullptr; // not owned
};

} // namespace reversi::battle::gimmick::data
