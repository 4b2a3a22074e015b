/*
 * Fills a unit from its master row, finds its skill, leader skill and abilities through
 * singletons, and turns the abilities into effects held by the unit itself. The set-up runs in a
 * fixed order: values and ability ids first, then the turns the skill needs, then the counter that
 * starts from them, and the abilities last because they are read from the ids. After that the
 * counter moves between zero and those turns, and the queries combine it with the unit's effects
 * or ask the owner.
 */
#include "reversi/battle/player/Unit.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/effect/data/master/ControllerSingleton.h"
#include "reversi/battle/player/Group.h"
#include "reversi/battle/player/Object.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterAbilitySingleton.h"
#include "reversi/unit/MasterSkill.h"
#include "reversi/unit/MasterUnitMain.h"
#include "reversi/unit/SkillSingleton.h"

#include <algorithm>

namespace reversi::battle::player {

namespace {

using constant::E_ConstId;

// The ease rate for a missing constant row: the ring runs unchanged.
constexpr float kNeutralEaseRate = 1.0F;

// The caller chooses what a missing row means: the ease rate below passes -1 for a threshold and
// the neutral rate for a rate.
float ConstantValue(E_ConstId id, float missing) {
    const lib::orm::MConstMain* row = constant::ConstantSingleton::GetInstance()->GetMConstMainById(id);
    return row ? static_cast<float>(row->getConstIntValue()) : missing;
}

} // namespace

Unit::Unit(Object* unitOwner, int32_t slot)
    : AbstractEffectOwner(E_EffectOwnerType::Unit), owner(unitOwner), slotNumber(slot) {}

// A constructor cannot pass on the set-up's answer, so a unit with an ability that failed to load
// still comes into being, with the abilities before it.
Unit::Unit(const unit::MasterUnitMain& master, Object* unitOwner, int32_t slot) : Unit(unitOwner, slot) {
    SetDataFromMasterUnit(master);
}

Unit::~Unit() = default;

// Shared by the set-ups that have a master unit. They call it first, because some then overwrite
// part of what it writes.
void Unit::SetMasterValues(const unit::MasterUnitMain& master) {
    masterUnitId = master.getMUnitMainId();
    // The key is the id in decimal and becomes a folder name: id 120 leads to
    // "unit/120/piece_player.png".
    imageKey = std::to_string(masterUnitId);
    name = master.getName();
    size = master.getSize();
    raceName = master.GetRaceName();
    timingBeatRate = master.getTimingBeatRate();
    timingBeatSpeed = master.getTimingBeatSpeed();
}

bool Unit::SetDataFromMasterUnit(const unit::MasterUnitMain& master) {
    SetMasterValues(master);
    element = static_cast<int32_t>(master.getElement());
    rarity = master.getRarity();
    cost = master.getCost();
    race = master.getRace();
    level = 1;
    basicHitPoint = master.getHp();
    basicAttack = master.getAttack();
    basicDefense = master.getDefense();
    basicRecovery = master.getRecovery();
    skillId = static_cast<int32_t>(master.getMUnitSkillId());
    // Id 0 means no skill, which gives level 0 and no lookup.
    skillLevel = skillId != 0 ? 1 : 0;
    skill = skillId != 0 ? unit::SkillSingleton::GetInstance()->GetSkillById(master.getMUnitSkillId()) : nullptr;
    // The clamp comes before the cast, since a negative number would turn into a huge unsigned
    // one. Without a skill the turns are 0, so the counter starts at 0 too.
    skillPoint = skill ? static_cast<uint32_t>(std::max(0, skill->getDefaultSp())) : 0;
    leaderSkillId = master.getMUnitLeaderskillId();
    leaderSkill =
        leaderSkillId != 0 ? unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(leaderSkillId) : nullptr;
    abilityIds = {master.getMUnitAbilityId1(), master.getMUnitAbilityId2(), master.getMUnitAbilityId3(),
                  master.getMUnitAbilityId4()};
    updatedAt = 0;
    createdAt = 0;
    unitPermission = E_UnitPermission::Borrowed;
    // Copies skillPoint into the counter, so it must follow the line that sets skillPoint.
    InitSkillPoint();
    return LoadAbility();
}

// Only copies. The skill is cleared, its turns are 0, the counter keeps its old value and no
// ability is loaded; a subclass has to do those steps itself. The master id, race name and
// timing-beat values are not touched either.
void Unit::SetValues(const Values& values) {
    element = values.element;
    name = values.name;
    imageKey = values.imageKey;
    size = values.size;
    rarity = values.rarity;
    cost = values.cost;
    race = values.race;
    level = values.level;
    basicHitPoint = values.hp;
    basicAttack = values.attack;
    basicDefense = values.defense;
    basicRecovery = values.recovery;
    skillId = values.skillId;
    skillLevel = values.skillLevel;
    leaderSkillId = values.leaderSkillId;
    leaderSkill = values.leaderSkill;
    abilityIds = values.abilityIds;
    updatedAt = values.updatedAt;
    createdAt = values.createdAt;
    skill = nullptr;
    skillPoint = 0;
}

// Nothing here removes abilities or effects from an earlier call. The side is read from the owner
// once, before the loop, so the owner's state must be set before the unit is; without an owner it
// is Empty.
bool Unit::LoadAbility() {
    unit::MasterAbilitySingleton* cache = unit::MasterAbilitySingleton::GetInstance();
    const console::board::cell::Cell::E_State side = owner ? owner->GetState() : console::board::cell::Cell::Empty;
    // Slots count from 1 and the array from 0. An id of 0 is skipped and does not end the loop:
    // ids {5, 0, 7, 0} fill slots 1 and 3.
    for (uint32_t slot = 1; slot <= ABILITY_SLOT_COUNT; ++slot) {
        const uint32_t id = abilityIds[slot - 1];
        if (id == 0) continue;
        if (!cache->Load(id)) return false;
        const unit::MasterAbility* ability = cache->Get(id);
        if (!ability) return false;
        abilities[slot] = ability;
        for (const uint32_t effectId : ability->GetEffectIdList()) {
            auto* record = effect::data::master::ControllerSingleton::GetInstance()->GetEffectById(effectId);
            if (!record) continue; // an effect that cannot be read is left out
            GetEffectManage()->Add(std::make_unique<effect::data::EffectSource>(
                                       record, side, effect::data::EffectSource::TakeAbility, this),
                                   false);
        }
    }
    return true;
}

void Unit::SetMasterAbility(uint32_t slot, const unit::MasterAbility* ability) { abilities[slot] = ability; }

const unit::MasterAbility* Unit::GetMasterAbility(uint32_t slot) const {
    const auto found = abilities.find(slot);
    return found != abilities.end() ? found->second : nullptr;
}

// Reads the ability masters, not the unit's effect manager. The types come in slot order, since
// the map is sorted by slot, and a type that occurs twice is listed twice.
std::vector<uint32_t> Unit::GetAbilityEffectTypeList() const {
    std::vector<uint32_t> types;
    for (const auto& [slot, ability] : abilities) {
        if (!ability) continue;
        for (const uint32_t effectId : ability->GetEffectIdList()) {
            const auto* record = effect::data::master::ControllerSingleton::GetInstance()->GetEffectById(effectId);
            if (record) types.push_back(record->getEffectType());
        }
    }
    return types;
}

// A slot outside 1 to 4 answers 0, the same as an empty slot.
uint32_t Unit::GetAbilityId(uint32_t slot) const {
    return slot >= 1 && slot <= ABILITY_SLOT_COUNT ? abilityIds[slot - 1] : 0;
}

// Raises the counter, which puts the skill further off, up to the full number of turns. The sum is
// made in 64 bits so that it cannot wrap: with 8 turns needed and a counter of 6, adding 5 gives
// min(8, 11) = 8.
void Unit::AddSkillPoint(uint32_t turns) {
    skillCounter = static_cast<uint32_t>(std::min<uint64_t>(skillPoint, uint64_t{skillCounter} + turns));
}

// Compares before subtracting, as the unsigned counter would wrap below zero: 3 less 5 gives 0.
void Unit::SubSkillPoint(uint32_t turns) { skillCounter = skillCounter > turns ? skillCounter - turns : 0; }

bool Unit::HasUsableSkill() const {
    const effect::Manage* effects = GetEffectManage();
    return skillCounter == 0 && !effects->HasSilenceEffect() && !effects->HasBindEffect();
}

// The answer is about the skill, not the reservation: withdrawing a reservation from a unit with a
// usable skill still answers true.
bool Unit::SetSkillTriggerReservation(bool reserve) {
    skillTriggerReservation = reserve;
    const bool usable = HasUsableSkill();
    if (!usable) skillTriggerReservation = false;
    return usable;
}

std::string Unit::GetCellImagePath(bool forPlayer) const {
    return "unit/" + imageKey + (forPlayer ? "/piece_player.png" : "/piece_enemy.png");
}

// The first threshold not below the rarity picks the rate, so the thresholds must ascend. With
// thresholds 2, 4 and 5, rarity 4 takes rate 2 and rarity 6 takes rate 0. A missing one reads -1,
// which no unsigned rarity can reach.
float Unit::GetTimingBeatScaleEaseRate() const {
    // A missing threshold lets every rarity pass on to the next band.
    if (static_cast<float>(rarity) <= ConstantValue(E_ConstId::BeatEaseThreshold0, -1.0F))
        return ConstantValue(E_ConstId::BeatEaseRate1, kNeutralEaseRate);
    if (static_cast<float>(rarity) <= ConstantValue(E_ConstId::BeatEaseThreshold1, -1.0F))
        return ConstantValue(E_ConstId::BeatEaseRate2, kNeutralEaseRate);
    if (static_cast<float>(rarity) <= ConstantValue(E_ConstId::BeatEaseThreshold2, -1.0F))
        return ConstantValue(E_ConstId::BeatEaseRate3, kNeutralEaseRate);
    return ConstantValue(E_ConstId::BeatEaseRate0, kNeutralEaseRate);
}

effect::OwnerPlayer* Unit::GetOwnerPlayer() const { return owner; }

// Without an owner the identity is a default one; without a group only the hierarchy number falls
// back to 0. The slot number tells apart the units of one owner.
effect::AbstractOwner::GrantIdentity Unit::GetGrantIdentity() const {
    if (!owner) return {};
    const Group* group = owner->GetGroup();
    return {static_cast<int32_t>(owner->GetPlayerId()), group ? static_cast<int32_t>(group->GetNumberOfHierarchy()) : 0,
            static_cast<int32_t>(owner->GetNumberOfGroup()), slotNumber};
}

} // namespace reversi::battle::player
