#pragma once
// The interrupted battle: seventeen slots that together rebuild a running battle.
#include "reversi/battle/save/AbstractManage.h"

namespace reversi::battle::save {

class Battle : public AbstractManage {
public:
    // Slot numbers; 13 is registered after 14 and 15 and named "p_0302.dat".
    enum E_Slot : int {
        PrepareData = 1,
        Deck = 2,
        Unit = 3,
        MultiUnit = 4,
        ParticipantGroup = 5,
        ParticipantMember = 6,
        ParticipantGroupPlayer = 7,
        ParticipantDeck = 8,
        ParticipantDeckUnit = 9,
        ParticipantRoutine = 10,
        ParticipantEffect = 11,
        ParticipantUnitEffect = 12,
        CellEffect = 13,
        BoardState = 14,
        BoardCell = 15,
        CellGimmick = 16,
        NormalMode = 17,
    };

    using AbstractManage::AbstractManage;
    void InitListInformation() override;
    // A solo battle has no multiplayer participants; slot 4 holds [1] only to complete the set.
    bool SaveSoloMultiUnitPlaceholder();
};

} // namespace reversi::battle::save
