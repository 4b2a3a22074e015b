/*
 * Keeps a participant's hit points, rewards and constraint behaviours during a battle. Hit point
 * calls pass through HitPointTarget, which sends a member of a human group to the shared pool
 * unless its own figures are asked for. Maximums come from the boosted sum of the deck and are
 * stored on the participant itself before the group player is brought up to date. Working out
 * received damage changes nothing; SubHp is what takes hit points away.
 */
#include "reversi/battle/player/Object.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/BaseConstraintBehavior.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/acquisition/Manage.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/technic/Manage.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>

namespace reversi::battle::player {

namespace {

using Data = effect::Manage::EffectData;

// The remaining share of hit points at which each state begins.
constexpr float kFullRatio = 1.0F;
constexpr float kHalfRatio = 0.5F;
constexpr float kFewRatio = 0.3F;
// A target is strong when its deck's attack reaches this share of the maximum hit points.
constexpr float kStrongAttackRatio = 0.8F;

// The reward kinds (the server's `effect_type`) that also pay their object number as money.
constexpr std::array<uint32_t, 2> kMoneyRewardTypes = {1, 2};

bool PaysMoney(uint32_t effectType) {
    return std::find(kMoneyRewardTypes.begin(), kMoneyRewardTypes.end(), effectType) != kMoneyRewardTypes.end();
}

// What a damage-cut effect's trigger names: the attacker's race or its element.
enum E_Trigger_Type : uint32_t { TriggerRace = 2, TriggerElement = 3 };

// Sums are made in 64 bits and narrowed here, so a result out of range stops at the int32 limit
// instead of wrapping round.
int32_t Clamped(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

} // namespace

// The deck and the managers receive this while the object is still being built. The deck's Init
// waits for the body, when all four of them exist.
Object::Object(E_Player_Id id)
    : playerId(id), deck(std::make_unique<Deck>(this)), technic(std::make_unique<technic::Manage>(this)),
      acquisition(std::make_unique<acquisition::Manage>(this)), combo(std::make_unique<combo::Manage>(this)) {
    deck->Init();
}

// Defaulted here and not in the header, because the unique_ptr members need the complete types,
// which the header only declares.
Object::~Object() = default;

void Object::JoinGroup(Group* joined, uint32_t number) {
    group = joined;
    numberOfGroup = number;
}

bool Object::HasGroupHasMan() const { return group && playerId == E_Player_Id::Man; }

const Object* Object::HitPointTarget(bool own) const {
    const Object* target = this;
    if (own) return target;
    // The walk ends at the first object that is not a human in a group, so a computer participant
    // or one without a group is its own target. The assert catches a group player that points to
    // itself, which would loop for ever.
    while (target->HasGroupHasMan()) {
        const Object* pool = target->group->GetGroupPlayer();
        assert(pool != target && "a group player is never its own member");
        target = pool;
    }
    return target;
}

Object* Object::HitPointTarget(bool own) {
    return const_cast<Object*>(static_cast<const Object*>(this)->HitPointTarget(own));
}

int32_t Object::GetHp(bool own) const { return HitPointTarget(own)->hitPoint; }

int32_t Object::GetMaxHp(bool own) const { return HitPointTarget(own)->maxHitPoint; }

void Object::SetHp(int32_t value, bool own) {
    Object* target = HitPointTarget(own);
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // The maximum must be set first: while it is still 0, SetHp(500) stores 0.
    target->hitPoint = std::clamp(value, 0, std::max(0, target->maxHitPoint));
}

void Object::SetMaxHp(int32_t value, bool own) { HitPointTarget(own)->maxHitPoint = value; }

void Object::AddHp(int32_t value, bool own) {
    Object* target = HitPointTarget(own);
    target->hitPoint = Clamped(std::min<int64_t>(target->maxHitPoint, int64_t{target->hitPoint} + value));
}

// True is returned only by the blow that kills. With 300 hit points left, a hit of 500 stores 0
// and returns true, and a further hit returns false.
bool Object::SubHp(int32_t value, bool /*own*/) {
    Object* target = HitPointTarget(false);
    if (target->hitPoint <= 0) return false;
    target->hitPoint = Clamped(std::max<int64_t>(0, int64_t{target->hitPoint} - value));
    return target->hitPoint <= 0;
}

// The maximum is stored before the refill because SetHp clamps to it. Both writes use the
// participant's own figures even inside a human group, so the group player has to be updated
// afterwards.
void Object::CalculationHitPoint(int32_t deckId, bool refill) {
    const int32_t maximum = Clamped(CalculationBoostHitPoint(deck->GetSumUnitHp(deckId)));
    SetMaxHp(maximum, true);
    if (refill) SetHp(maximum, true);
    if (HasGroupHasMan()) group->InitGroupPlayer(false);
}

int32_t Object::GetDefense() const {
    return Clamped(CalculationBoostDefense(deck->GetSumUnitDefense(static_cast<int32_t>(deckNumber))));
}

int32_t Object::GetRecovery() const {
    return Clamped(CalculationBoostRecovery(deck->GetSumUnitRecovery(static_cast<int32_t>(deckNumber))));
}

bool Object::IsDied() {
    if (GetHp(false) > 0) return false;
    if (HasGroupHasMan()) {
        for (Object* member : group->GetQueueList()) member->SetHp(0, false);
    }
    return true;
}

float Object::GetRemainHitPointRatio() const {
    const int32_t maximum = GetMaxHp(false);
    // While the participants are still being built there is no maximum yet.
    if (maximum == 0) return 0.0F;
    return static_cast<float>(GetHp(false)) / static_cast<float>(maximum);
}

// The limits are tested from the top and each belongs to the higher state. With a maximum of 1000,
// 1000 is full, 500 is half, 499 is few and 200 is low. A maximum of 0 gives the ratio 0 and so
// low.
Object::E_HitPoint_State Object::CheckHitPointStateDistinction() const {
    const float ratio = GetRemainHitPointRatio();
    if (ratio >= kFullRatio) return HitPointFull;
    if (ratio >= kHalfRatio) return HitPointHalf;
    if (ratio >= kFewRatio) return HitPointFew;
    return HitPointLow;
}

// For a member of a human group the measure is the shared maximum. With a maximum of 1000, a deck
// attack of 850 gives 1 and one of 750 gives 0.
int32_t Object::GetTargetStrength(const Object* target) const {
    const int64_t attack = target->deck->GetSumUnitAttack(static_cast<int32_t>(target->deckNumber));
    return static_cast<float>(attack) >= kStrongAttackRatio * static_cast<float>(GetMaxHp(false)) ? 1 : 0;
}

int32_t Object::CalculationReceivedDamage(uint32_t damage, uint32_t attackerElement, uint32_t attackerRace) const {
    effect::Manage::SourceList cuts =
        GetEffectManage()->GetListByEffectTypeAndInvocationType(Data::DamageCut, Data::OnDamageReceived, false);
    // Leaves out the cuts tied to another race or element than the attacker's; cuts with other
    // trigger types stay. Only this local list shrinks, not the effects themselves.
    std::erase_if(cuts, [&](const effect::Manage::EffectSource* source) {
        const Data* data = source->GetMasterData();
        switch (data->getTargetTriggerType()) {
        case TriggerRace: return data->getTargetTriggerValue() != attackerRace;
        case TriggerElement: return data->getTargetTriggerValue() != attackerElement;
        default: return false;
        }
    });
    const int64_t fixed = effect::Manage::CalculationValueReference(cuts, Data::ValueFixed).GetFixedValue();
    // The fixed cut comes off first and the relative one applies to what is left: 1000 damage with
    // a fixed 200 and a relative 0.25 gives 800, then 600. A fixed cut as large as the damage
    // leaves 1.
    int64_t remaining = fixed < int64_t{damage} ? int64_t{damage} - fixed : 1;
    const effect::Manage::Calculation relative = effect::Manage::CalculationValueReference(cuts, Data::ValueRelative);
    if (relative.HasFound()) {
        const float left = static_cast<float>(remaining);
        remaining = static_cast<int64_t>(left - left * relative.GetRelativelyValue());
    }
    // The floor is needed again because a relative cut of 1.0 or more would bring the rest to 0 or
    // below.
    return Clamped(std::max<int64_t>(1, remaining));
}

// Anything but an enemy, null included, brings nothing. Object number and gold add up: effect type
// 1 with object number 50 and gold 30 pays 80, while effect type 3 pays only the 30.
void Object::DefeatPlayer(const Object* defeated) {
    const auto* enemy = dynamic_cast<const EnemyObject*>(defeated);
    if (!enemy) return;
    const lib::orm::VStagePlayerEnemy& record = enemy->GetStagePlayerEnemy();
    acquisition->AddItem(record.getEffectType());
    if (PaysMoney(record.getEffectType())) acquisition->AddMoney(record.getObjectNum());
    acquisition->AddExp(record.getExp());
    acquisition->AddMoney(record.getGold());
}

bool Object::AddTreasure(const lib::orm::VTreasure& treasure) {
    // The treasure is kept as well as booked. SetTreasures replaces this list without booking
    // anything, so restoring it does not pay twice.
    treasures.push_back(treasure);
    acquisition->AddItem(treasure.getEffectType());
    if (PaysMoney(treasure.getEffectType())) acquisition->AddMoney(treasure.getObjectNum());
    return true;
}

std::string Object::GetTypeName() const {
    // The label follows the isCom flag and not playerId; the constructor leaves that flag false
    // whatever the id. Number 2 with the flag set reads COM(2).
    return std::string(isCom ? "COM" : "人間") + "(" + std::to_string(numberOfGroup) + ")";
}

void Object::ResetActionParamator() {
    InitSelectPoint();
    targetNumberOfGroup = 0;
}

uint32_t Object::GetCumulationCellCount() const {
    return std::accumulate(cumulationCellCounts.begin(), cumulationCellCounts.end(), 0U);
}

void Object::AppendConstraintBehavior(std::unique_ptr<BaseConstraintBehavior> behavior) {
    // Null is dropped here, which lets the methods below call each stored behaviour without a
    // check.
    if (behavior) constraintBehaviors.push_back(std::move(behavior));
}

bool Object::IsExistConstraintBehavior(uint32_t type) const {
    return std::any_of(constraintBehaviors.begin(), constraintBehaviors.end(), [type](const auto& behavior) {
        return static_cast<uint32_t>(behavior->GetConstraintBehaviorType()) == type;
    });
}

void Object::DissolveConstraintBehavior(uint32_t /*dissolutionType*/, uint32_t turn) {
    // Each behaviour judges by itself whether it has ended, and one call may remove several.
    // Removal destroys them, so no pointer to one may be kept across it.
    std::erase_if(constraintBehaviors, [turn](const auto& behavior) { return behavior->HasEndedAt(turn); });
}

void Object::RemoveConstraintBehavior(uint32_t type) {
    std::erase_if(constraintBehaviors, [type](const auto& behavior) {
        return static_cast<uint32_t>(behavior->GetConstraintBehaviorType()) == type;
    });
}

uint32_t Object::GetConditionComboCount() const { return combo->GetCount(); }

uint32_t Object::GetConditionTechnicPoint() const { return technic->GetTechnicPoint(); }

// A participant without a group counts as one player, not zero.
uint32_t Object::GetUniquePlayerCountOfGroup() const { return group ? group->GetCountUniquePlayer() : 1; }

} // namespace reversi::battle::player
