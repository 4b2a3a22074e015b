/*
 * Pools the combos of a group and replays them as attacks of its units through the shared damage
 * chain. The deal fills the attack counts in the result first, since the attack loop reads each
 * unit's share from there. Each unit gets a combo battle of its own, while the guts handling runs
 * once, after the last of them.
 */
#include "reversi/battle/compute/battle/CrazyBeat.h"

#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/combo/Manage.h"

namespace reversi::battle::compute::battle {

namespace {
constexpr double kBaseFactor = 0.8;
constexpr double kModeMultiplier = 0.5;

// A player without a group counts as a group of one.
std::vector<player::Object*> GroupMembers(const player::Object& player) {
    if (const player::Group* group = player.GetGroup()) return group->GetQueueList();
    return {const_cast<player::Object*>(&player)};
}
} // namespace

// Truncates: a basic attack of 1234 gives 987.
uint32_t CrazyBeat::GetUnitBaseDamage(const Unit* unit) const {
    return static_cast<uint32_t>(static_cast<double>(unit->GetBasicAttack()) * kBaseFactor);
}

uint32_t CrazyBeat::GetTotalComboCount(const Object* player) const {
    uint32_t total = 0;
    for (const Object* member : GroupMembers(*player)) total += member->GetComboManage()->GetCount();
    return total;
}

void CrazyBeat::DealAttacks(const Object& player, uint32_t total, ResultCrazyBeat& record) {
    const std::vector<Object*> members = GroupMembers(player);
    uint32_t left = total;
    while (left > 0) {
        // Guards against an endless loop: if no deck holds a unit, nothing would ever lower the
        // remaining count. Five attacks over three units are dealt 2, 2 and 1.
        bool found = false;
        for (const Object* member : members) {
            for (Unit* unit : member->GetDeck()->GetDeckSlotList(static_cast<int32_t>(member->GetDeckNumber()))) {
                found = true;
                record.DealAttack(unit);
                if (--left == 0) return;
            }
        }
        if (!found) return;
    }
}

void CrazyBeat::Exec() {
    ResultCrazyBeat* record = GetResult();
    uint32_t total = GetTotalComboCount(practicePlayer);
    // A group without combos still makes one attack, which goes to the first unit found.
    if (total == 0) total = 1;
    record->totalComboCount = total;
    DealAttacks(*practicePlayer, total, *record);

    for (Unit* unit : record->GetParticipateUnitList()) {
        ResultCrazyComboBattle battle;
        battle.practicePlayer = unit->GetOwner();
        const uint32_t count = record->attackCount[unit];
        // The default point and the line count of 0 keep corner and unison bonuses out of these
        // attacks.
        const unsigned sweeps = ExecWholeAttack(unit, unit, Point(), count, 0, &battle, kModeMultiplier);
        ExecIndividualAttack(unit, unit, Point(), count - sweeps, 0, &battle, kModeMultiplier);
        record->comboBattles.push_back(battle);
    }
    FinishGuts(record->gutsPlayers);
}

} // namespace reversi::battle::compute::battle
