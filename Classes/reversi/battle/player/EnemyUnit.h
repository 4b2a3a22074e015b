#pragma once
// A unit of the computer's deck. Its skill is not its own: routines pick one by the owner's hit points, each
// routine at most its limit of times, a used-up routine handing over to the next in its chain.
#include "lib/orm/VEnemyRoutine.h"
#include "reversi/battle/player/Unit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace reversi::battle::enemy {
class Unit;
}

namespace reversi::battle::player {

class EnemyUnit : public Unit {
public:
    using Routine = lib::orm::VEnemyRoutine;

    // How often one routine ran.
    class RoutineSource {
    public:
        int32_t GetLoopNum() const { return loopNum; }
        int32_t CountUpLoopNum() { return ++loopNum; }
        int32_t GetLimitNum() const { return limitNum; }
        int32_t CountUpLimitNum() { return ++limitNum; }
        // A resumed battle restores the counts.
        void Restore(int32_t loops, int32_t limits) {
            loopNum = loops;
            limitNum = limits;
        }

    private:
        int32_t loopNum = 0;
        int32_t limitNum = 0;
    };

    // The index of the source counted when no routine is found.
    static constexpr uint32_t NO_ROUTINE_INDEX = 0;

    EnemyUnit(Object* unitOwner, int32_t slot) : Unit(unitOwner, slot) {}
    ~EnemyUnit() override = default;

    // Copies the values of the stage's enemy unit; no skill until a routine picks one. Its abilities are not
    // loaded. False without a unit.
    bool SetDataFromDeck(const enemy::Unit* enemyUnit);

    void SetRoutine(const std::vector<Routine>& rows);
    // The skill the routines choose now (its master is set on the unit), or 0 for none.
    uint32_t RunRoutine();
    bool InitRoutine() { return true; }
    // The first routine of that index in its group, or an empty routine.
    Routine GetRoutine(uint32_t index) const;
    // The counting sources by routine index; not owned by the caller.
    std::map<uint32_t, RoutineSource*> GetRoutineMap() const;
    uint32_t GetRoutineGroupId() const { return routineGroupId; }
    void DestroyRoutine();

    // Compares left with right by a comparison code, unsigned; an unknown code is false.
    static bool CompareInvocationCondition(uint32_t lhs, uint32_t rhs, int32_t code);

private:
    // The routine that takes over from a used-up one, following the chain of next indexes; empty when none.
    Routine RecursiveRoutine(const Routine& next) const;
    RoutineSource* SourceOf(const Routine& routine) const;
    bool HasReachedLimit(const Routine& routine) const;
    // Sets the skill of the chosen routine; its id, or 0 when it names none that can be found.
    uint32_t TakeSkill(const Routine& routine);

    uint32_t routineGroupId = 0;
    std::vector<Routine> routines;
    std::map<uint32_t, Routine> routineByIndex;
    std::vector<Routine> hitPointRoutines;
    std::map<uint32_t, std::unique_ptr<RoutineSource>> routineSources;
};

} // namespace reversi::battle::player
