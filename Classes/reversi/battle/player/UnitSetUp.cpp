// Units built from the player's own units, another player's row and the assistor.
#include "reversi/battle/player/Unit.h"

#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/quest/data/assistor/local/Assistor.h"
#include "reversi/unit/MasterSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/unit/SkillSingleton.h"

#include <algorithm>

namespace reversi::battle::player {

// As with the master unit's constructor, the answer of the set-up is dropped here. When the master
// unit is missing, the unit keeps its default values.
Unit::Unit(const Assistor& assistor, Object* unitOwner, int32_t slot) : Unit(unitOwner, slot) {
    SetDataFromAssistor(assistor);
}

// Both checks come before the first write, so a refused unit stays as it was. The permission is
// left alone, unlike in the other set-ups, and is up to the caller.
bool Unit::SetDataFromDeck(const UserUnit* userUnit) {
    if (!userUnit || !userUnit->getMasterUnit()) return false;
    const unit::MasterUnitMain& master = *userUnit->getMasterUnit();
    SetMasterValues(master);
    // The player's unit has its own id and name, which replace the master's. The image key has to
    // be made again because it derives from the id.
    masterUnitId = userUnit->getMUnitMainId();
    imageKey = std::to_string(masterUnitId);
    name = userUnit->getName();
    element = static_cast<int32_t>(userUnit->getElement());
    rarity = userUnit->getRarity();
    cost = userUnit->getCost();
    race = userUnit->getRace();
    level = userUnit->getLevel();
    basicHitPoint = userUnit->getHp();
    basicAttack = userUnit->getAttack();
    basicDefense = userUnit->getDefense();
    basicRecovery = userUnit->getRecovery();
    skillId = static_cast<int32_t>(userUnit->getMUnitSkillId());
    skillLevel = static_cast<uint32_t>(std::max(0, userUnit->getSkillLevel()));
    leaderSkillId = userUnit->getMUnitLeaderskillId();
    abilityIds = {userUnit->getMUnitAbilityId1(), userUnit->getMUnitAbilityId2(), userUnit->getMUnitAbilityId3(),
                  userUnit->getMUnitAbilityId4()};
    updatedAt = userUnit->getUpdatedAt();
    createdAt = userUnit->getCreatedAt();
    // The turns come ready from the player's unit and must be in place before InitSkillPoint
    // copies them into the counter.
    skillPoint = userUnit->GetSkillPoint();
    skill = userUnit->getMasterSkill();
    leaderSkill = userUnit->getMasterLeaderSkill();
    InitSkillPoint();
    return LoadAbility();
}

// A null from the cache needs no check here: SetDataFromDeck turns it into false.
bool Unit::GetUnitById(uint32_t tPlayerUnitId) {
    return SetDataFromDeck(reversi::player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(tPlayerUnitId));
}

// Builds a temporary player's unit so that both kinds of unit share one set-up. The masters must
// be joined before SetDataFromDeck reads them. The temporary ends with this call, and no pointer
// to it is kept.
bool Unit::GetUnitByVPlayerUnit(const lib::orm::VPlayerUnit& row) {
    UserUnit userUnit(row);
    // Id 0 means no leader skill, so the lookup is left out; the skill below is treated alike. The
    // master unit is looked up in any case, and without it the set-up answers false.
    if (row.getMUnitLeaderskillId() != 0)
        userUnit.setMasterLeaderSkill(
            unit::LeaderSkillSingleton::GetInstance()->GetLeaderSkillById(row.getMUnitLeaderskillId()));
    userUnit.setMasterUnit(unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(row.getMUnitMainId()));
    if (row.getMUnitSkillId() != 0)
        userUnit.setMasterSkill(unit::SkillSingleton::GetInstance()->GetSkillById(row.getMUnitSkillId()));
    return SetDataFromDeck(&userUnit);
}

// The values come from the assistor's row, while the name, size, race name and timing beat come
// from the master unit, which is therefore checked before anything is written.
bool Unit::SetDataFromAssistor(const Assistor& assistor) {
    const lib::orm::VAssistorMain& row = assistor.vAssistorMain;
    const unit::MasterUnitMain* master = unit::MasterUnitSingleton::GetInstance()->GetMasterUnit(row.getMUnitMainId());
    if (!master) return false;
    SetMasterValues(*master);
    element = static_cast<int32_t>(row.getElement());
    rarity = row.getRarity();
    cost = row.getCost();
    race = row.getRace();
    level = row.getLevel();
    basicHitPoint = row.getHp();
    basicAttack = row.getAttack();
    basicDefense = row.getDefense();
    basicRecovery = row.getRecovery();
    skillId = static_cast<int32_t>(row.getMUnitSkillId());
    skillLevel = static_cast<uint32_t>(std::max(0, row.getSkillLevel()));
    leaderSkillId = row.getMUnitLeaderskillId();
    abilityIds = {row.getMUnitAbilityId1(), row.getMUnitAbilityId2(), row.getMUnitAbilityId3(),
                  row.getMUnitAbilityId4()};
    skill = assistor.masterSkill;
    leaderSkill = assistor.masterLeaderSkill;
    // The turns are worked out from the skill's level and its default turns, so skillLevel must be
    // set first. Without a skill they are 0, and a negative default counts as 0.
    skillPoint =
        skill ? UserUnit::CalcSkillPoint(skillLevel, static_cast<uint32_t>(std::max(0, skill->getDefaultSp()))) : 0;
    updatedAt = 0;
    createdAt = 0;
    unitPermission = E_UnitPermission::Borrowed;
    InitSkillPoint();
    return LoadAbility();
}

} // namespace reversi::battle::player
