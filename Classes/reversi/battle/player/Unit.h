#pragma once
// A unit fighting in a participant's deck: its values and skills for this battle, its skill counter and the
// effects its abilities give it. A unit has no hit points of its own; its owner's maximum is their sum.
#include "reversi/battle/gimmick/AbstractPossessionOwner.h"
#include "reversi/battle/player/AbstractEffectOwner.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace reversi::unit {
class MasterAbility;
class MasterLeaderSkill;
class MasterSkill;
class MasterUnitMain;
} // namespace reversi::unit

namespace reversi::quest::data::assistor::local {
class Assistor;
}
namespace reversi::player::data::unit {
class UserUnit;
}
namespace lib::orm {
class VPlayerUnit;
}

namespace reversi::battle::player {

class Object;

class Unit : public AbstractEffectOwner, public gimmick::AbstractPossessionOwner {
public:
    // Where the unit came from; saved with it.
    enum class E_UnitPermission : int32_t { Default = 0, PlayerDeck = 1, Borrowed = 3 };
    static constexpr int ABILITY_SLOT_COUNT = 4;
    using Assistor = quest::data::assistor::local::Assistor;

    Unit(Object* owner, int32_t slot);
    Unit(const unit::MasterUnitMain& master, Object* owner, int32_t slot);
    Unit(const Assistor& assistor, Object* owner, int32_t slot);
    ~Unit() override;

    using UserUnit = reversi::player::data::unit::UserUnit;

    // Each set-up answers whether every ability could be loaded. Those of a player's unit and of the assistor
    // also fail without the unit or its master unit, which gives the name, size and race.
    bool SetDataFromDeck(const UserUnit* userUnit);
    bool SetDataFromAssistor(const Assistor& assistor);
    bool SetDataFromMasterUnit(const unit::MasterUnitMain& master);
    // The player's unit of that id from the cache of the player's units.
    bool GetUnitById(uint32_t tPlayerUnitId);
    // A unit given as a bare row (another player's, in a multiplayer battle), joined with its masters here.
    bool GetUnitByVPlayerUnit(const lib::orm::VPlayerUnit& row);

    // Loads the abilities of slots 1 to 4 in order and gives the unit their effects; false at the first ability
    // that cannot be loaded (the earlier ones stay).
    bool LoadAbility();
    void SetMasterAbility(uint32_t slot, const unit::MasterAbility* ability);
    const unit::MasterAbility* GetMasterAbility(uint32_t slot) const;
    std::vector<uint32_t> GetAbilityEffectTypeList() const;

    int64_t GetBasicHp() const { return basicHitPoint; }
    int64_t GetBasicAttack() const { return basicAttack; }
    int64_t GetBasicDefense() const { return basicDefense; }
    int64_t GetBasicRecovery() const { return basicRecovery; }
    // The basic values as the unit's own effects make them.
    int64_t GetHp() const { return CalculationBoostHitPoint(basicHitPoint); }
    int64_t GetAttack() const { return CalculationBoostAttack(basicAttack); }
    int64_t GetDefense() const { return CalculationBoostDefense(basicDefense); }
    int64_t GetRecovery() const { return CalculationBoostRecovery(basicRecovery); }

    // The skill counter: turns still needed before the skill can run.
    uint32_t GetSkillCounter() const { return skillCounter; }
    void SetSkillCounter(uint32_t counter) { skillCounter = counter; }
    uint32_t GetSkillPoint() const { return skillPoint; }
    // A resumed battle restores the turns the skill needs.
    void SetSkillPoint(uint32_t turns) { skillPoint = turns; }
    void InitSkillPoint() { skillCounter = skillPoint; }
    void ResetSkillPoint() { skillCounter = skillPoint; }
    void BoostSkillPoint() { skillCounter = 0; }
    void AddSkillPoint(uint32_t turns);
    void SubSkillPoint(uint32_t turns);
    // Ready, and neither silenced nor bound.
    bool HasUsableSkill() const;
    // Keeps the reservation only while the skill is usable; answers usability.
    bool SetSkillTriggerReservation(bool reserve);
    bool HasSkillTriggerReservation() const { return skillTriggerReservation; }

    bool HasSkill() const { return skillId != 0; }
    bool HasLeaderSkill() const { return leaderSkillId != 0; }
    bool HasAbility() const { return abilityIds[0] != 0; }

    Object* GetOwner() const { return owner; }
    int32_t GetSlotNumber() const { return slotNumber; }
    void SetSlotNumber(int32_t slot) { slotNumber = slot; }
    E_UnitPermission GetUnitPermission() const { return unitPermission; }
    void SetUnitPermission(E_UnitPermission permission) { unitPermission = permission; }

    std::string GetCellImagePath(bool forPlayer) const;
    float GetTimingBeatScaleEaseRate() const;
    // The timing beat is never drawn.
    uint32_t LotOccuranceTimingBeat() const { return 0; }

    uint32_t GetMasterUnitId() const { return masterUnitId; }
    int32_t GetElement() const { return element; }
    const std::string& GetName() const { return name; }
    const std::string& GetImageKey() const { return imageKey; }
    uint32_t GetSize() const { return size; }
    uint32_t GetRarity() const { return rarity; }
    uint32_t GetCost() const { return cost; }
    uint32_t GetRace() const { return race; }
    const std::string& GetRaceName() const { return raceName; }
    uint32_t GetLevel() const { return level; }
    int32_t GetSkillId() const { return skillId; }
    uint32_t GetSkillLevel() const { return skillLevel; }
    uint32_t GetLeaderSkillId() const { return leaderSkillId; }
    uint32_t GetAbilityId(uint32_t slot) const;
    uint32_t GetTimingBeatRate() const { return timingBeatRate; }
    uint32_t GetTimingBeatSpeed() const { return timingBeatSpeed; }
    const unit::MasterSkill* GetSkill() const { return skill; }
    void SetSkill(const unit::MasterSkill* master) { skill = master; }
    const unit::MasterLeaderSkill* GetLeaderSkill() const { return leaderSkill; }
    int64_t GetUpdatedAt() const { return updatedAt; }
    int64_t GetCreatedAt() const { return createdAt; }

    // What the effects' conditions read.
    effect::OwnerPlayer* GetOwnerPlayer() const override;
    std::optional<uint32_t> GetOwnerSkillCounter() const override { return skillCounter; }
    GrantIdentity GetGrantIdentity() const override;

protected:
    // The values an enemy unit copies from its stage record.
    struct Values {
        int32_t element = 0;
        std::string name;
        std::string imageKey;
        uint32_t size = 0, rarity = 0, cost = 0, race = 0, level = 0;
        uint32_t hp = 0, attack = 0, defense = 0, recovery = 0;
        int32_t skillId = 0;
        uint32_t skillLevel = 0;
        uint32_t leaderSkillId = 0;
        const unit::MasterLeaderSkill* leaderSkill = nullptr;
        std::array<uint32_t, ABILITY_SLOT_COUNT> abilityIds{};
        int64_t updatedAt = 0, createdAt = 0;
    };
    void SetValues(const Values& values);

private:
    void SetMasterValues(const unit::MasterUnitMain& master);

    uint32_t masterUnitId = 0;
    int32_t element = 0;
    std::string name;
    std::string imageKey;
    uint32_t size = 0;
    uint32_t rarity = 0;
    uint32_t cost = 0;
    uint32_t race = 0;
    std::string raceName;
    uint32_t level = 0;
    uint32_t basicHitPoint = 0;
    uint32_t skillCounter = 0;
    uint32_t skillPoint = 0;
    uint32_t basicAttack = 0;
    uint32_t basicDefense = 0;
    uint32_t basicRecovery = 0;
    int32_t skillId = 0;
    uint32_t skillLevel = 0;
    uint32_t leaderSkillId = 0;
    std::array<uint32_t, ABILITY_SLOT_COUNT> abilityIds{};
    uint32_t timingBeatRate = 0;
    uint32_t timingBeatSpeed = 0;
    const unit::MasterSkill* skill = nullptr;                 // not owned: the skill cache keeps it
    const unit::MasterLeaderSkill* leaderSkill = nullptr;     // not owned
    std::map<uint32_t, const unit::MasterAbility*> abilities; // not owned: the ability cache keeps them
    int64_t updatedAt = 0;
    int64_t createdAt = 0;
    E_UnitPermission unitPermission = E_UnitPermission::Default;
    Object* owner; // not owned: the owner's deck owns this unit
    int32_t slotNumber;
    bool skillTriggerReservation = false;
};

} // namespace reversi::battle::player
