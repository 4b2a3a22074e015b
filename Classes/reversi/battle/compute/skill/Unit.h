#pragma once
// A unit's active skill: chooses the skill's effects by their rates, grants them to the owners they aim at and
// runs each granted effect's action. `Check` asks first, changing nothing the battle shows, whether the skill
// would do something; it remembers its random choices so that the run that follows reaches the same owners.
#include "reversi/battle/compute/skill/AbstractSkillAria.h"
#include "reversi/battle/compute/skill/ResultBattle.h"

#include <vector>

namespace reversi::unit {
class MasterSkill;
}

namespace reversi::battle::compute::skill {

class Unit : public AbstractSkillAria {
public:
    class PracticeData : public Option {
    public:
        player::Unit* unit = nullptr;       // not owned: the unit whose skill runs
        Point point;                        // the cell the skill is triggered on; (0, 0) when none
        std::vector<Point> candidatePoints; // where a disc could be put next; the warp leads there
    };
    // `setup_action` 1: the skill counts as used whatever its actions did.
    static constexpr uint32_t kSetupAlwaysUsed = 1;

    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultBattle>(); }
    // The real run; the remembered choices are released after it.
    void Exec() override;
    void OnActionExecBefore(action::AbstractAction* action, uint32_t effectType, bool real) override;
    // 1 when the skill did (or, in a preview, would do) something, else 0.
    virtual int Simulation(bool real);
    virtual int Check() { return Simulation(false); }

    // The ids of the effects that occur: rolled in a real run, those with a rate in a preview.
    std::vector<uint32_t> CheckEffectOccurrenceCondition(const reversi::unit::MasterSkill* skill, bool real) const;

    const PracticeData* GetOption() const { return dynamic_cast<const PracticeData*>(AbstractCompute::GetOption()); }
    ResultBattle* GetResult() const { return GetBattleResult(); }

private:
    Point ChooseTriggerPoint() const;
    // Runs every source the grant gave each owner; the number of sources that ran.
    int RunGranted(player::Unit* unit, const OwnerList& owners, bool real);
};

} // namespace reversi::battle::compute::skill
