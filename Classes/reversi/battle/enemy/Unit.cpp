/*
 * Copies a stage enemy unit record into plain fields, gathering its four ability columns into one
 * array. Texts and numbers belong to the copy, but the leader skill stays a borrowed pointer that
 * must not be used after its cache drops it.
 */
#include "reversi/battle/enemy/Unit.h"

#include "reversi/battle/enemy/stage/MasterStageEnemyUnit.h"
#include "reversi/unit/MasterUnitMain.h"

namespace reversi::battle::enemy {

void Unit::SetDataFromEnemyStageUnit(const stage::MasterStageEnemyUnit& record) {
    element = record.getElement();
    name = record.getName();
    image = record.getEnemyImage();
    // Without a unit master the size is 0.
    size = record.GetMasterUnit() ? record.GetMasterUnit()->getSize() : 0;
    race = record.getRace();
    level = record.getLevel();
    hp = record.getHp();
    attack = record.getAttack();
    defense = record.getDefense();
    recovery = record.getRecovery();
    leaderSkillId = record.getMUnitLeaderskillId();
    abilityIds = {record.getMUnitAbilityId1(), record.getMUnitAbilityId2(), record.getMUnitAbilityId3(),
                  record.getMUnitAbilityId4()};
    routineGroupId = record.getRoutineGroupId();
    leaderSkill = record.GetLeaderSkill();
    updatedAt = record.getUpdatedAt();
    createdAt = record.getCreatedAt();
}

} // namespace reversi::battle::enemy
