/*
 * Runs the live OnTurnEnd effects of the registered owners through RunEffectSource, with the
 * granting unit as the one who acts. An effect takes part when the side it occurred on is the
 * board's current side.
 */
#include "reversi/battle/compute/turn/TurnEnd.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/battle/effect/data/master/EffectData.h"
#include "reversi/battle/player/Unit.h"

#include <vector>

namespace reversi::battle::compute::turn {

void TurnEnd::Exec() {
    using Data = effect::data::master::EffectData;
    // A copy: an action may end a manager's owner while the list is walked.
    const std::vector<effect::Manage*> managers = effect::ManageProcessor::GetList();
    std::vector<effect::AbstractOwner*> owners;
    owners.reserve(managers.size());
    for (const effect::Manage* manage : managers) owners.push_back(manage->GetOwner());
    for (effect::AbstractOwner* owner : owners) {
        if (!owner) continue;
        // The false flag leaves out leader-skill effects of a bound owner.
        for (EffectSource* source : owner->GetEffectManage()->GetListByInvocationType(Data::OnTurnEnd, false)) {
            if (source->GetOccurrenceState() != board->GetCurrentState()) continue;
            // The cast gives null for a missing granting unit and for a granter that is not a
            // unit; both are skipped.
            auto* granting = dynamic_cast<player::Unit*>(source->GetPracticeUnit());
            if (!granting) continue;
            RunEffectSource(owner, granting, source, true);
        }
    }
}

} // namespace reversi::battle::compute::turn
