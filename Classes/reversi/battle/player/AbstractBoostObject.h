#pragma once
// A participant as a boosted effect owner that also possesses gimmicks, with the two sheet results that the
// technic beats read.
#include "reversi/battle/gimmick/AbstractPossessionOwner.h"
#include "reversi/battle/player/AbstractEffectOwner.h"

namespace reversi::battle::player {

class AbstractBoostObject : public AbstractEffectOwner, public gimmick::AbstractPossessionOwner {
public:
    AbstractBoostObject() : AbstractEffectOwner(E_EffectOwnerType::Player) {}

    // The participant emptied the board of the other side's discs at the last sheet change.
    bool HasAllColor() const { return allColor; }
    void SetAllColor(bool value) { allColor = value; }
    // The participant won the last sheet on discs without emptying the board.
    bool HasBoardAdvantage() const { return boardAdvantage; }
    void SetBoardAdvantage(bool value) { boardAdvantage = value; }

private:
    bool allColor = false;
    bool boardAdvantage = false;
};

} // namespace reversi::battle::player
