/*
 * Goes through the current deck slot of each member of the practice player's group, lowers the
 * skill points of the units that have a skill and notes each amount in the result.
 */
#include "reversi/battle/compute/gimmick/action/RecoverySkillPoint.h"

#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::gimmick::action {

void RecoverySkillPoint::Exec() {
    auto* done = ResultAs<ResultAction>();
    const player::Group* group = practicePlayer->GetGroup();
    // Alive or not, in queue order.
    const std::vector<Object*> members = group ? group->GetQueueList() : std::vector<Object*>{practicePlayer};
    for (Object* member : members) {
        for (Unit* held : member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber()))) {
            if (!held->HasSkill()) continue;
            // Worked out per unit from its own skill points, so amounts can differ within one
            // group.
            const uint32_t amount = AmountOf(held->GetSkillPoint());
            held->SubSkillPoint(amount);
            done->total += amount;
            done->units.emplace_back(amount, held);
        }
        // A member is listed even when none of its units has a skill.
        result->players.push_back(member);
    }
}

} // namespace reversi::battle::compute::gimmick::action
