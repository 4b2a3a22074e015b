/*
 * Serves skill and leader-skill lookups from two separate shared caches built alike: a getter
 * first has the record loaded, then returns the cache's pointer to it.
 */
#include "reversi/unit/SkillSingleton.h"

namespace reversi::unit {

namespace {
constexpr unsigned NO_SKILL = 0;
} // namespace

std::unique_ptr<SkillSingleton> SkillSingleton::instance_;
std::unique_ptr<LeaderSkillSingleton> LeaderSkillSingleton::instance_;

SkillSingleton* SkillSingleton::GetInstance() {
    if (!instance_) instance_.reset(new SkillSingleton());
    return instance_.get();
}

void SkillSingleton::Destroy() { instance_.reset(); }

// The id test comes first, so 0 gives false without touching the cache.
bool SkillSingleton::LoadDataById(unsigned id) { return id != NO_SKILL && skills_.Load(id); }

// Null for id 0 or a failed load, so callers must check the result.
const MasterSkill* SkillSingleton::GetSkillById(unsigned id) { return LoadDataById(id) ? skills_.Find(id) : nullptr; }

LeaderSkillSingleton* LeaderSkillSingleton::GetInstance() {
    if (!instance_) instance_.reset(new LeaderSkillSingleton());
    return instance_.get();
}

// Pointers to the old instance must not be used afterwards.
void LeaderSkillSingleton::Destroy() { instance_.reset(); }

bool LeaderSkillSingleton::LoadDataById(unsigned id) { return id != NO_SKILL && leaderSkills_.Load(id); }

const MasterLeaderSkill* LeaderSkillSingleton::GetLeaderSkillById(unsigned id) {
    return LoadDataById(id) ? leaderSkills_.Find(id) : nullptr;
}

} // namespace reversi::unit
