#pragma once
// An enemy unit of a stage, with the unit master whose data it shows and its leader skill.
#include "lib/orm/MStageEnemyUnit.h"

namespace reversi::unit {
class MasterLeaderSkill;
class MasterUnitMain;
} // namespace reversi::unit

namespace reversi::battle::enemy::stage {

class MasterStageEnemyUnit : public lib::orm::MStageEnemyUnit {
public:
    const unit::MasterLeaderSkill* GetLeaderSkill() const { return leaderSkill; }
    void SetLeaderSkill(const unit::MasterLeaderSkill* skill) { leaderSkill = skill; }
    const unit::MasterUnitMain* GetMasterUnit() const { return masterUnit; }
    void SetMasterUnit(const unit::MasterUnitMain* unit) { masterUnit = unit; }

private:
    const unit::MasterLeaderSkill* leaderSkill = nullptr; // not owned: the leader-skill cache keeps it
    const unit::MasterUnitMain* masterUnit = nullptr;     // not owned: the unit master cache keeps it
};

} // namespace reversi::battle::enemy::stage
