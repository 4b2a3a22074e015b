#pragma once
// One of the player's units: the server's row joined with its master unit, skills and abilities (owned
// by their caches). Also the level, experience, status and price formulas the server uses as well.
#include <string>
#include <utility>

#include "lib/orm/VPlayerUnit.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterSkill.h"
#include "reversi/unit/MasterUnitMain.h"

namespace reversi::player::data::unit {

class UnitPossesion;

class UserUnit : public lib::orm::VPlayerUnit {
public:
    UserUnit() = default;
    explicit UserUnit(const lib::orm::VPlayerUnit& row) : lib::orm::VPlayerUnit(row) {}

    const reversi::unit::MasterUnitMain* getMasterUnit() const { return masterUnit_; }
    void setMasterUnit(const reversi::unit::MasterUnitMain* unit) { masterUnit_ = unit; }
    const reversi::unit::MasterLeaderSkill* getMasterLeaderSkill() const { return masterLeaderSkill_; }
    void setMasterLeaderSkill(const reversi::unit::MasterLeaderSkill* skill) { masterLeaderSkill_ = skill; }
    const reversi::unit::MasterSkill* getMasterSkill() const { return masterSkill_; }
    void setMasterSkill(const reversi::unit::MasterSkill* skill) { masterSkill_ = skill; }
    const reversi::unit::MasterAbility* getMasterAbility1() const { return ability1_; }
    void setMasterAbility1(const reversi::unit::MasterAbility* ability) { ability1_ = ability; }
    const reversi::unit::MasterAbility* getMasterAbility2() const { return ability2_; }
    void setMasterAbility2(const reversi::unit::MasterAbility* ability) { ability2_ = ability; }

    // From the master unit (empty or 0 without one).
    std::string getName() const;
    unsigned getSize() const;
    std::string getDescription() const;
    unsigned getLevelMax() const;
    unsigned GetHpMax() const;
    unsigned getAttackMax() const;
    unsigned getDefenseMax() const;
    unsigned getEnhancementExp() const;
    std::string GetRaceName() const;
    std::string GetUnitPieceImage() const;

    // The sale price: the master's price grown with the level.
    unsigned getPrice() const;
    bool IsCompositionMaterialUnit() const;
    bool IsEvolutionMaterialUnit() const;
    bool IsSellMaterialUnit() const;

    // The points the skill needs before it can be used; 0 without a skill.
    unsigned GetSkillPoint() const;
    // The skill's default points less the levels above 1, at least 1.
    static unsigned CalcSkillPoint(unsigned skillLevel, unsigned defaultSp);

    static unsigned CalcLevelFromExp(long long exp, unsigned levelFactor);
    static unsigned CalcExpFromLevel(unsigned level, unsigned levelFactor);
    unsigned CalcExpFromLevel() const { return CalcExpFromLevel(getLevel(), getLevelFactor()); }
    // The level the experience reaches and the experience kept, both capped by the master's maximum level.
    static std::pair<unsigned, long long> CalcLevel(long long exp, const lib::orm::MUnitMain& master);
    static long long GetExpToNextLevel(unsigned level, unsigned levelMax, long long exp, unsigned levelFactor);
    long long GetExpToNextLevel() const;
    static float GetExpRateToNextLevel(unsigned level, unsigned levelMax, long long exp, unsigned levelFactor);
    float GetExpRateToNextLevel() const;
    // A status value at a level, grown from the base value to the top one along the growth curve.
    static unsigned CalcStatus(unsigned level, unsigned levelMax, unsigned growthFactor, unsigned base, unsigned top);

    // Whether the master unit evolves on the route with a material group that names something.
    bool HasEvolution(unsigned route) const;
    bool CanEvolve(unsigned route, const UnitPossesion& possession, unsigned gold) const;

private:
    const reversi::unit::MasterUnitMain* masterUnit_ = nullptr;
    const reversi::unit::MasterLeaderSkill* masterLeaderSkill_ = nullptr;
    const reversi::unit::MasterSkill* masterSkill_ = nullptr;
    const reversi::unit::MasterAbility* ability1_ = nullptr;
    const reversi::unit::MasterAbility* ability2_ = nullptr;
};

} // namespace reversi::player::data::unit
