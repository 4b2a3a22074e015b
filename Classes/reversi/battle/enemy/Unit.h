#pragma once
// A plain copy of a stage enemy unit, with the size of the unit master it shows.
#include <array>
#include <cstdint>
#include <string>

namespace reversi::unit {
class MasterLeaderSkill;
}

namespace reversi::battle::enemy {

namespace stage {
class MasterStageEnemyUnit;
}

class Unit {
public:
    static constexpr std::size_t kAbilityCount = 4;

    Unit() = default;
    void init() { *this = Unit(); }
    // Copies the record; the size comes from its unit master, when it has one.
    void SetDataFromEnemyStageUnit(const stage::MasterStageEnemyUnit& record);

    unsigned GetElement() const { return element; }
    const std::string& GetName() const { return name; }
    const std::string& GetImage() const { return image; }
    unsigned GetSize() const { return size; }
    unsigned GetRace() const { return race; }
    unsigned GetLevel() const { return level; }
    unsigned GetHp() const { return hp; }
    unsigned GetAttack() const { return attack; }
    unsigned GetDefense() const { return defense; }
    unsigned GetRecovery() const { return recovery; }
    unsigned GetLeaderSkillId() const { return leaderSkillId; }
    const std::array<unsigned, kAbilityCount>& GetAbilityIds() const { return abilityIds; }
    unsigned GetRoutineGroupId() const { return routineGroupId; }
    // Null when the unit has none.
    const unit::MasterLeaderSkill* GetLeaderSkill() const { return leaderSkill; }
    int64_t GetUpdatedAt() const { return updatedAt; }
    int64_t GetCreatedAt() const { return createdAt; }

private:
    unsigned element = 0;
    std::string name;
    std::string image;
    unsigned size = 0;
    unsigned race = 0;
    unsigned level = 0;
    unsigned hp = 0;
    unsigned attack = 0;
    unsigned defense = 0;
    unsigned recovery = 0;
    unsigned leaderSkillId = 0;
    std::array<unsigned, kAbilityCount> abilityIds{};
    unsigned routineGroupId = 0;
    const unit::MasterLeaderSkill* leaderSkill = nullptr; // not owned: the leader-skill cache keeps it
    int64_t updatedAt = 0;
    int64_t createdAt = 0;
};

} // namespace reversi::battle::enemy
