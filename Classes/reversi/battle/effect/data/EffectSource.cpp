/*
 * Tracks the progress of one granted effect: elapsed turns are counted on the side it occurred on
 * and compared with the delay and turn limit of its master record. The effect id and the granter's
 * identity are kept beside the pointers, so that a restored source can be linked again through
 * Reload.
 */
#include "reversi/battle/effect/data/EffectSource.h"

#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/effect/data/master/EffectData.h"

namespace reversi::battle::effect::data {

// The identity is copied now, so it stays as it was at the grant. A null record gives effect id 0.
EffectSource::EffectSource(EffectData* record, E_State side, E_Take_Type take, AbstractOwner* grantingUnit)
    : masterData(record), occurrenceState(side), takeSkillType(take), practiceUnit(grantingUnit),
      effectId(record ? record->getMUnitBattleEffectId() : 0),
      identity(grantingUnit ? grantingUnit->GetGrantIdentity() : AbstractOwner::GrantIdentity{}) {}

bool EffectSource::Reload(AbstractOwner* grantingUnit) {
    // On an unknown id nothing is changed, and the caller learns of it from the false result.
    EffectData* record = master::ControllerSingleton::GetInstance()->GetEffectById(effectId);
    if (!record) return false;
    masterData = record;
    practiceUnit = grantingUnit;
    return true;
}

uint32_t EffectSource::ContinuousTurn() const { return masterData ? masterData->getContinuousTurn() : 0; }

bool EffectSource::HasTurnInvoke() const {
    const uint32_t delay = masterData ? masterData->getDelayTurn() : 0;
    // A delay of 2 holds the effect back at 0 and 1 elapsed turns and lets it act from 2 on; a
    // delay of 0 lets it act at once.
    return static_cast<uint32_t>(elapsedTurns) >= delay;
}

bool EffectSource::HasProgressExtinction() const {
    const uint32_t turns = ContinuousTurn();
    // A limit of 0 means the effect does not run out by turns.
    return turns != 0 && static_cast<uint32_t>(elapsedTurns) >= turns;
}

int32_t EffectSource::GetExtincitionTurn() const { return static_cast<int32_t>(ContinuousTurn()) - elapsedTurns; }

void EffectSource::TurnProgress(const E_State& side) {
    // An effect without a turn limit never counts: its delay never passes and a barrier of it is never used up.
    if (side == occurrenceState && ContinuousTurn() != 0) ++elapsedTurns;
}

void EffectSource::TurnExpend() {
    // Jumps straight to the limit, so HasProgressExtinction holds from now on, but the source
    // stays held until its manager next counts a turn.
    if (ContinuousTurn() != 0) elapsedTurns = static_cast<int32_t>(ContinuousTurn());
}

std::vector<EffectSource*> EffectSource::FilterTakeSkillType(const std::vector<EffectSource*>& list, E_Take_Type take) {
    std::vector<EffectSource*> filtered;
    for (EffectSource* source : list) {
        if (source->GetTakeSkillType() == take) filtered.push_back(source);
    }
    return filtered;
}

} // namespace reversi::battle::effect::data
