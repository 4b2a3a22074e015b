#pragma once
// The skill and leader-skill master records by id, read on first use. Id 0 means "no skill" and is
// never read.
#include <memory>

#include "reversi/RecordCache.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::unit {

class SkillSingleton {
public:
    static SkillSingleton* GetInstance();
    // Deletes the instance and its records (tests).
    static void Destroy();

    bool LoadDataById(unsigned id);
    const MasterSkill* GetSkillById(unsigned id);
    void Clear() { skills_.Clear(); }

private:
    SkillSingleton() = default;
    static std::unique_ptr<SkillSingleton> instance_;

    RecordCache<MasterSkill> skills_;
};

class LeaderSkillSingleton {
public:
    static LeaderSkillSingleton* GetInstance();
    static void Destroy();

    bool LoadDataById(unsigned id);
    const MasterLeaderSkill* GetLeaderSkillById(unsigned id);
    void Clear() { leaderSkills_.Clear(); }

private:
    LeaderSkillSingleton() = default;
    static std::unique_ptr<LeaderSkillSingleton> instance_;

    RecordCache<MasterLeaderSkill> leaderSkills_;
};

} // namespace reversi::unit
