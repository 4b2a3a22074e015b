/*
 * Runs a unit's active skill, or previews it, through the same path. Simulation fixes the trigger
 * point, picks the effects that occur, grants them and lets RunGranted run each source on each
 * owner. A preview really grants its effects too, so RunGranted must take them off again before it
 * returns. Exec makes the real run and then drops the remembered choices, whatever the run
 * returned.
 */
#include "reversi/battle/compute/skill/Unit.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/compute/skill/action/cell/Warp.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::battle::compute::skill {

void Unit::Exec() {
    Simulation(true);
    ReleaseSimulation();
}

void Unit::OnActionExecBefore(action::AbstractAction* action, uint32_t effectType, bool /*real*/) {
    if (effectType != EffectData::Warp) return;
    auto* warp = dynamic_cast<action::cell::Warp*>(action);
    // Gives the warp its possible destinations before it runs; other effect types pass through
    // untouched.
    if (warp && GetOption()) warp->SetNextMovablePointList(GetOption()->candidatePoints);
}

std::vector<uint32_t> Unit::CheckEffectOccurrenceCondition(const reversi::unit::MasterSkill* skill, bool real) const {
    std::vector<uint32_t> ids;
    auto* masters = effect::data::master::ControllerSingleton::GetInstance();
    for (int n = 1; n <= reversi::unit::MasterSkill::EFFECT_COUNT; ++n) {
        const auto rate = static_cast<int>(skill->GetEffectSuccessRate(n));
        // A preview draws no roll and accepts any rate but 0, so it can answer 1 for a skill whose
        // real roll then fails.
        const bool occurs = real ? CheckOccurrenceRate(rate) : rate != 0;
        // An effect that names no record is left out; its roll is drawn all the same.
        if (occurs && masters->GetEffectById(skill->GetEffectId(n))) ids.push_back(skill->GetEffectId(n));
    }
    return ids;
}

console::board::cell::Point Unit::ChooseTriggerPoint() const {
    const PracticeData* data = GetOption();
    // A point given in the option wins; otherwise the first movable cell is used, or (0, 0) when
    // there is none.
    if (data && data->point != Point()) return data->point;
    const std::vector<Point> movable = board->GetMovableList();
    return movable.empty() ? Point() : movable.front();
}

int Unit::Simulation(bool real) {
    // Must come before the grant, since the cell scopes and the remembered choices read the
    // trigger point.
    SetTriggerPoint(ChooseTriggerPoint());
    const PracticeData* data = GetOption();
    player::Unit* unit = data ? data->unit : nullptr;
    if (!unit || !unit->HasUsableSkill() || !unit->GetSkill()) return 0;
    const reversi::unit::MasterSkill* skill = unit->GetSkill();
    ResultBattle* battle = GetResult();
    if (battle) {
        battle->unit = unit;
        battle->triggerPoint = triggerPoint;
    }
    const std::vector<uint32_t> ids = CheckEffectOccurrenceCondition(skill, real);
    if (ids.empty()) return 0;
    // Runs before the grant, so it meets only effects from earlier uses and not the ones about to
    // be added.
    if (real) RemoveSimilarEffect(unit, ids, EffectSource::TakeSkill);
    OwnerList owners = GrantEffect(unit, ids, EffectSource::TakeSkill, real);
    // Leaves before the skill points are reset: a skill that reaches no owner costs nothing, just
    // like one whose rolls all failed.
    if (owners.empty()) return 0;
    owners = GetUniqueOwnerList(owners);
    impingeOwners.clear();
    const int successes = RunGranted(unit, owners, real);
    // Once an owner has been granted an effect, the points are spent even if every action fails.
    if (real) unit->ResetSkillPoint();
    if (skill->getSetupAction() == kSetupAlwaysUsed) return 1;
    return successes > 0 ? 1 : 0;
}

int Unit::RunGranted(player::Unit* unit, const OwnerList& owners, bool real) {
    int successes = 0;
    int realSuccesses = 0;
    ResultBattle* battle = GetResult();
    for (AbstractOwner* owner : owners) {
        effect::Manage* effects = owner->GetEffectManage();
        // Only the sources the owner still holds: a later source of the same grant may have replaced one.
        for (EffectSource* source : GetJustImpingeEffectList(owner)) {
            const bool ok = RunEffectSource(owner, unit, source, real);
            // An immune target has already lost a debuff: the source is gone, the run still counts.
            const bool held = effects->HasHold(source);
            if (ok) {
                // Counts sources, not owners: two owners with two successful sources each make 4,
                // and impingeOwners then lists each owner twice.
                ++successes;
                impingeOwners.push_back(owner);
            }
            if (ok && real) {
                if (auto* participant = dynamic_cast<Object*>(owner))
                    participant->CalculationHitPoint(static_cast<int32_t>(participant->GetDeckNumber()), false);
                if (held) CheckRunEffectSourceRemove(owner, source);
                ++realSuccesses;
            } else if (held) {
                // Also reached in a real run, when the action failed and the source is still held.
                effects->RemoveBySource(source); // a preview leaves no effect behind
            }
        }
        if (realSuccesses > 0 && battle) battle->owners.push_back(owner);
    }
    return successes;
}

} // namespace reversi::battle::compute::skill
