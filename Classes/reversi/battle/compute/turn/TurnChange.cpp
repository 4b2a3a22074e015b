/*
 * Calls SubSkillPoint with 1 on the units in the current deck of each alive group member, and does
 * nothing for a computer participant or one without a group.
 */
#include "reversi/battle/compute/turn/TurnChange.h"

#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::turn {

namespace {
constexpr uint32_t kTurnsPerTurnChange = 1;
} // namespace

void TurnChange::Exec() {
    if (practicePlayer->IsCom()) return;
    const player::Group* group = practicePlayer->GetGroup();
    if (!group) return;
    for (const Object* member : group->GetAliveQueueList()) {
        // The member's own deck number picks the list, so units in its other decks keep their
        // count.
        for (player::Unit* unit : member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber())))
            unit->SubSkillPoint(kTurnsPerTurnChange);
    }
}

} // namespace reversi::battle::compute::turn
