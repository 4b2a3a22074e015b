/*
 * Hurts the player by a share of the unit's hit points unless the unit is immune to the floor's
 * element. Exec works out and caps the amount, lets BlocksElement cancel it, then records and
 * applies it.
 */
#include "reversi/battle/compute/gimmick/action/DamageFloor.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/gimmick/data/DamageFloor.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"

namespace reversi::battle::compute::gimmick::action {

bool DamageFloor::BlocksElement(uint32_t element) {
    if (!unit) return false;
    bool blocked = false;
    for (const effect::data::EffectSource* source :
         unit->GetEffectManage()->GetListByEffectType(ImmunityDamageFloor, false)) {
        const auto* record = source->GetMasterData();
        // An immunity counts only when it is bound to an element and that element is the floor's.
        if (record->getTargetTriggerType() != effect::data::master::EffectData::TriggerElement ||
            record->getTargetTriggerValue() != element)
            continue;
        // The loop goes on after a match, so two matching effects leave two entries at the square.
        WriteAntiInvocation(ImmunityDamageFloor);
        blocked = true;
    }
    return blocked;
}

void DamageFloor::Exec() {
    // A gimmick of another class gets the default element.
    const auto* floor = dynamic_cast<const reversi::battle::gimmick::data::DamageFloor*>(gimmick);
    const uint32_t element = floor ? floor->GetElement() : reversi::battle::gimmick::data::DamageFloor::kDefaultElement;
    // Always relative to the unit's hit points, whatever the master says.
    uint32_t amount = SparingAmount(*practicePlayer, AmountOf(unit ? unit->GetHp() : 0, ValueRelative), false);
    // A blocked floor still records its element and lists the player, with damage 0.
    if (BlocksElement(element)) amount = 0;
    auto* done = ResultAs<ResultAction>();
    done->damage = amount;
    done->element = element;
    Hurt(*practicePlayer, amount);
    result->players.push_back(practicePlayer);
}

} // namespace reversi::battle::compute::gimmick::action
