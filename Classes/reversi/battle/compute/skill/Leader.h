#pragma once
// A unit's leader skill: every effect rolls its rate, the effects that occur are granted to the owners they aim
// at and run; the participants they reach work their maximum hit points out again and are filled up to it.
#include "reversi/battle/compute/skill/AbstractSkillAria.h"
#include "reversi/battle/compute/skill/ResultBattle.h"

#include <vector>

namespace reversi::unit {
class MasterLeaderSkill;
}

namespace reversi::battle::compute::skill {

class Leader : public AbstractSkillAria {
public:
    class PracticeData : public Option {
    public:
        player::Unit* unit = nullptr; // not owned: whose leader skill runs
        // The leader unit's skill (0) or the assistor's (1).
        E_Take_Type takeType = EffectSource::TakeLeaderSkill;
        Object* practicePlayer = nullptr; // not owned
        Object* targetPlayer = nullptr;   // not owned
    };

    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultBattle>(); }
    void Exec() override;

    std::vector<uint32_t> CheckEffectOccurrenceCondition(const reversi::unit::MasterLeaderSkill* skill) const;

    const PracticeData* GetOption() const { return dynamic_cast<const PracticeData*>(AbstractCompute::GetOption()); }
    ResultBattle* GetResult() const { return GetBattleResult(); }

private:
    // The participant a reached owner stands for.
    static Object* ParticipantOf(AbstractOwner* owner);
};

} // namespace reversi::battle::compute::skill
