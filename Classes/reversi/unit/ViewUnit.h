/*
 * Carries the values of one unit from whoever builds it to whoever displays it. The setters store
 * what they are given, without range checks and without touching other fields. Setting a master
 * record therefore fills in neither its id nor the copied stats, and the builder has to set each
 * of them. What is left unset reads as zero, false, null or the empty text.
 */
#pragma once
// What the unit detail screens show of one unit, made from a master unit or from one of the player's
// units. The master records it points to belong to their caches.
#include <map>
#include <string>

#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterSkill.h"
#include "reversi/unit/MasterUnitMain.h"

namespace reversi::unit {

// Copying a view copies the raw pointers and not the records behind them, so all copies rely on
// the same records staying alive.
class ViewUnit {
public:
    virtual ~ViewUnit() = default;

    // ConvertFromMasterUnit sets 0 here, as a master unit is not one of the player's own.
    unsigned getTPlayerUnitId() const { return tPlayerUnitId_; }
    void setTPlayerUnitId(unsigned value) { tPlayerUnitId_ = value; }
    // May be null even when getMUnitMainId is not 0, because the pointer and the id are set
    // separately.
    const MasterUnitMain* getMasterUnit() const { return masterUnit_; }
    void setMasterUnit(const MasterUnitMain* value) { masterUnit_ = value; }
    unsigned getMUnitMainId() const { return mUnitMainId_; }
    void setMUnitMainId(unsigned value) { mUnitMainId_ = value; }
    unsigned getElement() const { return element_; }
    void setElement(unsigned value) { element_ = value; }
    // The reference is good only while the view lives, and its text changes with the next setName.
    const std::string& getName() const { return name_; }
    void setName(const std::string& value) { name_ = value; }
    unsigned getSize() const { return size_; }
    void setSize(unsigned value) { size_ = value; }
    unsigned getRarity() const { return rarity_; }
    void setRarity(unsigned value) { rarity_ = value; }
    unsigned getCost() const { return cost_; }
    void setCost(unsigned value) { cost_ = value; }
    unsigned getRace() const { return race_; }
    void setRace(unsigned value) { race_ = value; }
    long long getExp() const { return exp_; }
    void setExp(long long value) { exp_ = value; }
    unsigned getLevel() const { return level_; }
    void setLevel(unsigned value) { level_ = value; }
    unsigned getHp() const { return hp_; }
    void setHp(unsigned value) { hp_ = value; }
    unsigned getAttack() const { return attack_; }
    void setAttack(unsigned value) { attack_ = value; }
    unsigned getDefense() const { return defense_; }
    void setDefense(unsigned value) { defense_ = value; }
    unsigned getRecovery() const { return recovery_; }
    void setRecovery(unsigned value) { recovery_ = value; }
    unsigned getMUnitSkillId() const { return mUnitSkillId_; }
    void setMUnitSkillId(unsigned value) { mUnitSkillId_ = value; }
    unsigned getSkillLevel() const { return skillLevel_; }
    void setSkillLevel(unsigned value) { skillLevel_ = value; }
    unsigned getSkillPoint() const { return skillPoint_; }
    void setSkillPoint(unsigned value) { skillPoint_ = value; }
    unsigned getMUnitLeaderSkillId() const { return mUnitLeaderSkillId_; }
    void setMUnitLeaderSkillId(unsigned value) { mUnitLeaderSkillId_ = value; }
    // Null when no record was set; a non-zero getMUnitSkillId alone does not promise one.
    const MasterSkill* getMasterSkill() const { return masterSkill_; }
    void setMasterSkill(const MasterSkill* value) { masterSkill_ = value; }
    const MasterLeaderSkill* getMasterLeaderSkill() const { return masterLeaderSkill_; }
    void setMasterLeaderSkill(const MasterLeaderSkill* value) { masterLeaderSkill_ = value; }
    bool isFavorite() const { return favorite_; }
    void setIsFavorite(bool value) { favorite_ = value; }
    const MasterAbility* getMasterAbility(unsigned slot) const;
    // Replaces what the slot held. A null ability is stored as an entry, but both lookups treat it
    // like a slot that was never set.
    void setMasterAbility(const MasterAbility* ability, unsigned slot) { abilities_[slot] = ability; }
    // The ability id in a slot, 0 when the slot is empty.
    unsigned getMUnitAbilityId(unsigned slot) const;

private:
    unsigned tPlayerUnitId_ = 0;
    // Not owned: the view never deletes it, and the record must outlive its use here.
    const MasterUnitMain* masterUnit_ = nullptr;
    unsigned mUnitMainId_ = 0;
    unsigned element_ = 0;
    std::string name_;
    unsigned size_ = 0;
    unsigned rarity_ = 0;
    unsigned cost_ = 0;
    unsigned race_ = 0;
    // Signed and at least 64 bits wide, unlike the unsigned stats around it.
    long long exp_ = 0;
    unsigned level_ = 0;
    unsigned hp_ = 0;
    unsigned attack_ = 0;
    unsigned defense_ = 0;
    unsigned recovery_ = 0;
    unsigned mUnitSkillId_ = 0;
    unsigned skillLevel_ = 0;
    unsigned skillPoint_ = 0;
    unsigned mUnitLeaderSkillId_ = 0;
    const MasterSkill* masterSkill_ = nullptr;
    const MasterLeaderSkill* masterLeaderSkill_ = nullptr;
    bool favorite_ = false;
    // Keyed by slot number. ConvertFromMasterUnit fills 1 to 4, but nothing here limits the range.
    std::map<unsigned, const MasterAbility*> abilities_;
};

} // namespace reversi::unit
