/*
 * Keeps one process-wide list of effect managers and passes turn counts, endings and the current
 * board on to them. Managers enter and leave the list from their own constructor and destructor.
 */
#include "reversi/battle/effect/ManageProcessor.h"

#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/battle/effect/OwnerPlayer.h"

#include <algorithm>

namespace reversi::battle::effect {

std::vector<Manage*>& ManageProcessor::Managers() {
    // Created on first use, so it exists before the first manager registers, however early that
    // is.
    static std::vector<Manage*> managers;
    return managers;
}

void ManageProcessor::Regist(Manage* manage) { Managers().push_back(manage); }

void ManageProcessor::UnRegist(Manage* manage) {
    std::vector<Manage*>& managers = Managers();
    managers.erase(std::remove(managers.begin(), managers.end(), manage), managers.end());
}

void ManageProcessor::NotifyEnvironment(const Manage::Environment& environment) {
    for (Manage* manage : Managers()) manage->SetEnvironment(environment);
}

void ManageProcessor::CheckDigestion(const E_State& side) {
    // Finishes the count on every manager before any hit points are worked out, so that those read
    // no effect that has just expired.
    for (Manage* manage : Managers()) manage->CheckDigestion(side);
    // Copied: working the hit points out must not disturb the walk should it create or drop a manager.
    const std::vector<Manage*> managers = Managers();
    for (Manage* manage : managers) {
        const AbstractOwner* owner = manage->GetOwner();
        // Units and squares are passed over, which keeps a participant from being worked out again
        // for each of its units.
        if (!owner || owner->GetEffectOwnerType() != AbstractOwner::E_EffectOwnerType::Player) continue;
        if (OwnerPlayer* player = owner->GetOwnerPlayer()) player->CalculationHitPoint();
    }
}

void ManageProcessor::CheckContinue(uint32_t continuousType, const E_State& side) {
    for (Manage* manage : Managers()) manage->CheckContinue(continuousType, side);
}

} // namespace reversi::battle::effect
