/*
 * Runs a leader skill in one pass: roll the three effects, grant those that occur, then run each
 * granted source on each distinct owner. Exec takes the unit and take type from its option and
 * does nothing without a unit that has a leader skill. A source that fails is taken off its owner
 * again, while one that succeeds is removed only if CheckRunEffectSourceRemove decides so.
 */
#include "reversi/battle/compute/skill/Leader.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/MasterLeaderSkill.h"

#include <array>

namespace reversi::battle::compute::skill {

std::vector<uint32_t> Leader::CheckEffectOccurrenceCondition(const reversi::unit::MasterLeaderSkill* skill) const {
    const std::array<std::array<uint32_t, 2>, 3> effects{{
        {skill->getMUnitBattleEffectId1(), skill->getEffectSuccessRate1()},
        {skill->getMUnitBattleEffectId2(), skill->getEffectSuccessRate2()},
        {skill->getMUnitBattleEffectId3(), skill->getEffectSuccessRate3()},
    }};
    auto* masters = effect::data::master::ControllerSingleton::GetInstance();
    std::vector<uint32_t> ids;
    for (const auto& [id, rate] : effects) {
        // An effect that names no record is left out; its roll is drawn all the same.
        if (CheckOccurrenceRate(static_cast<int>(rate)) && masters->GetEffectById(id)) ids.push_back(id);
    }
    return ids;
}

// Units stand for the participant that owns them; any other kind of owner, such as a board cell,
// gives null and has no parameters to refresh.
player::Object* Leader::ParticipantOf(AbstractOwner* owner) {
    if (auto* participant = dynamic_cast<Object*>(owner)) return participant;
    if (auto* unit = dynamic_cast<player::Unit*>(owner)) return unit->GetOwner();
    return nullptr;
}

void Leader::Exec() {
    const PracticeData* data = GetOption();
    player::Unit* unit = data ? data->unit : nullptr;
    if (!unit || !unit->GetLeaderSkill()) return;
    if (ResultBattle* battle = GetResult()) battle->unit = unit;
    const std::vector<uint32_t> ids = CheckEffectOccurrenceCondition(unit->GetLeaderSkill());
    const OwnerList owners = GetUniqueOwnerList(GrantEffect(unit, ids, data->takeType, true));
    impingeOwners.clear();
    for (AbstractOwner* owner : owners) {
        effect::Manage* effects = owner->GetEffectManage();
        for (EffectSource* source : GetJustImpingeEffectList(owner)) {
            const bool ok = RunEffectSource(owner, unit, source, true);
            // Asked after the run, because running a source may already have taken it off the
            // owner.
            const bool held = effects->HasHold(source);
            if (ok) {
                impingeOwners.push_back(owner);
                // Done after each successful source, so the next one meets refreshed parameters.
                if (Object* participant = ParticipantOf(owner))
                    participant->SetParameter(static_cast<int32_t>(participant->GetDeckNumber()));
                if (held) CheckRunEffectSourceRemove(owner, source);
            } else if (held) {
                effects->RemoveBySource(source);
            }
        }
    }
}

} // namespace reversi::battle::compute::skill
