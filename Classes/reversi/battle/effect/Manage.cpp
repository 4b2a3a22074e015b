/*
 * Holds one owner's effect sources and answers queries for the live ones through one path: Live
 * tests the record against the asked type, then the invocation condition, then whether a bind
 * mutes leader-skill effects. Conditions are worked out at the time of the query from the owner,
 * its player and the board last given by SetEnvironment, so an answer can change with no source
 * added or removed. Add uses the same queries to settle the override rules. The lists hold
 * borrowed pointers, which end with the removal of their source. A manager registers itself on
 * construction and leaves the registry on destruction.
 */
#include "reversi/battle/effect/Manage.h"

#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/AbstractOwner.h"
#include "reversi/battle/effect/ManageProcessor.h"
#include "reversi/battle/effect/OwnerPlayer.h"
#include "reversi/battle/effect/data/master/EffectData.h"

#include <algorithm>
#include <utility>

namespace reversi::battle::effect {

namespace {
constexpr float kRatioScale = 1000.0F;

const char* const kFilterEffectType = "effect_type";
const char* const kFilterInvocationType = "invocation_type";
const char* const kFilterValueReferenceType = "value_reference_type";

// A key absent from the filter accepts any value. The unsigned value is widened before comparing,
// so a negative filter entry matches nothing.
bool FilterAccepts(const Manage::Filter& filter, const char* key, uint32_t value) {
    const auto found = filter.find(key);
    return found == filter.end() || found->second == static_cast<int64_t>(value);
}
} // namespace

// Calculation ----------------------------------------------------------------------------------------------

void Manage::Calculation::Add(uint32_t value) {
    fixedValue += value;
    found = true;
}

void Manage::Calculation::Multiple(uint32_t value) {
    // The par stands for a factor of 1.0. With a par of 1000, the values 1500 and then 2000 give
    // 1.5 and then 3.0.
    const float factor = static_cast<float>(value) / static_cast<float>(EffectData::GetRelativeRatePar());
    relativeValue = found ? factor * relativeValue : factor;
    found = true;
}

// The earlier count is kept, even when there was none, so scopes can nest as long as they end in
// reverse order.
Manage::RawComboCountScope::RawComboCountScope(Manage& target, uint32_t count)
    : manage(target), previous(target.rawComboCount) {
    manage.rawComboCount = count;
}

Manage::RawComboCountScope::~RawComboCountScope() { manage.rawComboCount = previous; }

// Manage ---------------------------------------------------------------------------------------------------

Manage::Manage(AbstractOwner* effectOwner) : owner(effectOwner) { ManageProcessor::Regist(this); }

// Leaves the registry so that later walks over the managers do not reach a destroyed one.
Manage::~Manage() { ManageProcessor::UnRegist(this); }

template <class Predicate>
Manage::SourceList Manage::Live(bool flag, Predicate matches) const {
    SourceList list;
    for (const auto& source : sources) {
        // The record can be dereferenced unchecked because Add refuses a source without one. The
        // type match comes first, so conditions are worked out for matching sources alone.
        if (matches(*source->GetMasterData()) && HasLive(*source, flag)) list.push_back(source.get());
    }
    return list;
}

bool Manage::HasLive(const EffectSource& source, bool flag) const {
    return HasInvocationTypeCondition(source) && HasPracticeConfirm(source, flag);
}

Manage::SourceList Manage::GetListByEffectType(uint32_t type, bool flag) const {
    return Live(flag, [type](const EffectData& data) { return data.getEffectType() == type; });
}

Manage::SourceList Manage::GetListByInvocationType(uint32_t invocationType, bool flag) const {
    return Live(flag, [invocationType](const EffectData& data) { return data.getInvocationType() == invocationType; });
}

Manage::SourceList Manage::GetListByEffectTypeAndInvocationType(uint32_t type, uint32_t invocationType,
                                                                bool flag) const {
    return Live(flag, [type, invocationType](const EffectData& data) {
        return data.getEffectType() == type && data.getInvocationType() == invocationType;
    });
}

Manage::SourceList Manage::GetList(const Filter& filter, bool flag) const {
    return Live(flag, [&filter](const EffectData& data) {
        return FilterAccepts(filter, kFilterEffectType, data.getEffectType()) &&
               FilterAccepts(filter, kFilterInvocationType, data.getInvocationType()) &&
               FilterAccepts(filter, kFilterValueReferenceType, data.getValueReferenceType());
    });
}

Manage::SourceList Manage::GetAllList() const {
    SourceList list;
    for (const auto& source : sources) list.push_back(source.get());
    return list;
}

// Compares addresses without reading through the pointer that was passed in.
bool Manage::HasHold(const EffectSource* source) const {
    return std::any_of(sources.begin(), sources.end(),
                       [source](const std::unique_ptr<EffectSource>& held) { return held.get() == source; });
}

data::EffectSource* Manage::GetAttackUpEnchantEffectSourceBySkillAndElement(uint32_t element) const {
    // A bind does not affect the outcome, since leader-skill sources fail the take-type test
    // below; the true flag just spares the bind lookup.
    for (EffectSource* source : GetListByEffectType(EffectData::AttackUp, true)) {
        const EffectData& data = *source->GetMasterData();
        if (source->GetTakeSkillType() == EffectSource::TakeSkill &&
            data.getTargetScopeType() == EffectData::kScopeElement && data.getTargetScopeValue() == element) {
            return source;
        }
    }
    return nullptr;
}

// Skips a null source, a missing record and a record of another reference type, so one mixed list
// can be summed once for fixed and once for relative values.
void Manage::Accumulate(Calculation& calculation, const EffectSource* source, uint32_t referenceType) {
    const EffectData* data = source ? source->GetMasterData() : nullptr;
    if (!data || data->getValueReferenceType() != referenceType) return;
    // The column is signed; the sum takes it as unsigned, like its own width.
    const auto value = static_cast<uint32_t>(data->getValue());
    if (referenceType == EffectData::ValueFixed) {
        calculation.Add(value);
    } else {
        calculation.Multiple(value);
    }
}

Manage::Calculation Manage::CalculationValueReference(const SourceList& list, uint32_t referenceType) {
    Calculation calculation;
    for (const EffectSource* source : list) Accumulate(calculation, source, referenceType);
    return calculation;
}

Manage::Calculation Manage::CalculationValueReference(const EffectSource* source, uint32_t referenceType) {
    Calculation calculation;
    Accumulate(calculation, source, referenceType);
    return calculation;
}

uint32_t Manage::CalculationReflactionDamage(uint32_t damage) const {
    const SourceList reflections = GetListByEffectType(EffectData::Reflection, false);
    if (reflections.empty()) return 0;
    const int64_t fixed = CalculationValueReference(reflections, EffectData::ValueFixed).GetFixedValue();
    const float relative = CalculationValueReference(reflections, EffectData::ValueRelative).GetRelativelyValue();
    const float reflected = static_cast<float>(static_cast<int64_t>(damage) + fixed) * relative;
    // The conversion drops the fraction, so 2.5 becomes 2.
    return static_cast<uint32_t>(static_cast<int64_t>(reflected));
}

// Takes ownership in every case: a refused source is destroyed on return. The override rules
// compare sources of the same effect type and the same take type, so a skill effect and a
// leader-skill effect of one type do not displace each other.
data::EffectSource* Manage::Add(std::unique_ptr<EffectSource> source, bool force) {
    // An effect whose record is missing is skipped rather than held without a meaning.
    if (!source || !source->GetMasterData()) return nullptr;
    const EffectData& data = *source->GetMasterData();
    const uint32_t type = data.getEffectType();
    const EffectSource::E_Take_Type take = source->GetTakeSkillType();
    if (!force) {
        switch (data.getOverrideType()) {
        case EffectData::OverrideKeepFirst:
            // Only a live effect blocks the newcomer. One whose condition fails now, or that a
            // bind mutes, does not, and both are then held.
            if (!EffectSource::FilterTakeSkillType(GetListByEffectType(type, false), take).empty()) return nullptr;
            break;
        case EffectData::OverrideReplace:
            // For TakeLeaderSkill the flag is false, so effects muted by a bind are not found and
            // stay beside the new one; other take types ignore the bind. The list is complete
            // before the loop starts, so erasing from the sources does not disturb the walk.
            for (EffectSource* older : EffectSource::FilterTakeSkillType(
                     GetListByEffectType(type, take != EffectSource::TakeLeaderSkill), take)) {
                RemoveBySource(older);
            }
            break;
        case EffectData::OverrideStack: break;
        // An unknown override type refuses the source.
        default: return nullptr;
        }
    }
    sources.push_back(std::move(source));
    // The pointer stays valid when the vector grows, because growth moves the owning pointers and
    // not the sources themselves.
    return sources.back().get();
}

template <class Predicate>
void Manage::RemoveIf(Predicate matches) {
    // The remaining sources keep their order of addition, which the query results rely on. Removed
    // sources are destroyed here, so pointers to them from earlier lists must not be used
    // afterwards.
    sources.erase(std::remove_if(sources.begin(), sources.end(),
                                 [&matches](const std::unique_ptr<EffectSource>& source) { return matches(*source); }),
                  sources.end());
}

void Manage::RemoveBySource(const EffectSource* source) {
    // Matches by address, so null or a source held by another manager removes nothing.
    RemoveIf([source](const EffectSource& held) { return &held == source; });
}

void Manage::RemoveByEffectType(uint32_t type) {
    RemoveIf([type](const EffectSource& held) { return held.GetMasterData()->getEffectType() == type; });
}

void Manage::RemoveByEffectType(uint32_t type, EffectSource::E_Take_Type take) {
    RemoveIf([type, take](const EffectSource& held) {
        return held.GetMasterData()->getEffectType() == type && held.GetTakeSkillType() == take;
    });
}

void Manage::CheckDigestion(const E_State& side) {
    if (!owner) return;
    // The predicate also counts the turn, which works because remove_if applies it exactly once to
    // each source. A source limited to 2 turns survives the first count of its side and goes at
    // the second. The limit is tested whichever side is counted, so a source already used up by
    // TurnExpend goes at the next count of either side.
    RemoveIf([&side](EffectSource& held) {
        held.TurnProgress(side);
        return held.HasProgressExtinction();
    });
}

void Manage::CheckContinue(uint32_t continuousType, const E_State& /*side*/) {
    if (!owner) return;
    RemoveIf([continuousType](const EffectSource& held) {
        return held.GetMasterData()->getContinuousType() == continuousType;
    });
}

Manage::SourceList Manage::GetProgressExtinctionList(const E_State& side) const {
    SourceList list;
    for (const auto& source : sources) {
        if (source->GetOccurrenceState() != side || source->GetMasterData()->getContinuousTurn() == 0) continue;
        // A limit of 3 with 2 turns elapsed leaves 1 and is listed. Whether the source is live is
        // not asked, so one with a failing condition is listed too.
        if (source->GetExtincitionTurn() == 1) list.push_back(source.get());
    }
    return list;
}

// Conditions -----------------------------------------------------------------------------------------------

bool Manage::HasLeaderSkillEffect(const EffectSource& source) {
    // Without a granting unit the effect does not count as a leader-skill one, so a bind leaves it
    // active.
    const EffectSource::E_Take_Type take = source.GetTakeSkillType();
    return source.GetPracticeUnit() &&
           (take == EffectSource::TakeLeaderSkill || take == EffectSource::TakeOtherLeaderSkill);
}

bool Manage::HasPracticeConfirm(const EffectSource& source, bool flag) const {
    // The flag must be tested first: HasBindEffect runs its own query with a true flag, which
    // stops here instead of asking for the bind again without end.
    return flag || !HasLeaderSkillEffect(source) || !HasBindEffect();
}

bool Manage::CompareInvocationCondition(uint32_t left, uint32_t right, int32_t symbol) {
    switch (symbol) {
    case EffectData::Equal: return left == right;
    case EffectData::Greater: return left > right;
    case EffectData::GreaterOrEqual: return left >= right;
    case EffectData::NotEqual: return left != right;
    case EffectData::Less: return left < right;
    case EffectData::LessOrEqual: return left <= right;
    default: return false;
    }
}

// An empty result means that this owner has no such value, which is different from a value of 0.
std::optional<uint32_t> Manage::ConditionLeftValue(uint32_t conditionType) const {
    if (!owner) return std::nullopt;
    if (conditionType == EffectData::ConditionSkillCounter) {
        if (owner->GetEffectOwnerType() != AbstractOwner::E_EffectOwnerType::Unit) return std::nullopt;
        return owner->GetOwnerSkillCounter();
    }
    // Tested before the player lookup, so a raw count answers even for an owner without a player.
    if (conditionType == EffectData::ConditionComboCount && rawComboCount) return rawComboCount;
    const OwnerPlayer* player = owner->GetOwnerPlayer();
    if (!player) return std::nullopt; // a square has no player
    switch (conditionType) {
    case EffectData::ConditionHitPointRatio: {
        // While the participants are built their maximum is still 0: the ratio is then 0.
        const int64_t maximum = player->GetConditionMaxHitPoint();
        if (maximum == 0) return 0U;
        const float ratio = static_cast<float>(player->GetConditionHitPoint()) / static_cast<float>(maximum);
        // The ratio is in thousandths, cut to a whole number: 500 of 2000 points gives 250, and 1
        // of 3 gives 333.
        return static_cast<uint32_t>(static_cast<int64_t>(ratio * kRatioScale));
    }
    case EffectData::ConditionDiscCount:
        // Before any board is told there are no discs to count.
        if (!environment.board) return std::nullopt;
        // Counts the cells in the participant's own colour.
        return environment.board->GetCountCell(player->GetEffectState());
    case EffectData::ConditionComboCount: return player->GetConditionComboCount();
    case EffectData::ConditionTechnicPoint: return player->GetConditionTechnicPoint();
    default: return std::nullopt;
    }
}

bool Manage::HasInvocationTypeCondition(const EffectSource& source) const {
    const EffectData* data = source.GetMasterData();
    if (!data) return false;
    switch (const uint32_t type = data->getInvocationConditionType()) {
    case EffectData::ConditionAlways: return true;
    // The delay is read from the source's own elapsed turns, so this condition needs neither owner
    // nor board.
    case EffectData::ConditionDelayTurn: return source.HasTurnInvoke();
    case EffectData::ConditionHitPointRatio:
    case EffectData::ConditionDiscCount:
    case EffectData::ConditionSkillCounter:
    case EffectData::ConditionComboCount:
    case EffectData::ConditionTechnicPoint: {
        const std::optional<uint32_t> left = ConditionLeftValue(type);
        // With no left value the condition fails whatever the symbol, so even NotEqual is false
        // then.
        return left && CompareInvocationCondition(*left, data->getInvocationConditionValue(),
                                                  data->getInvocationConditionSymbol());
    }
    // An unknown condition type keeps the effect held but not live.
    default: return false;
    }
}

} // namespace reversi::battle::effect
