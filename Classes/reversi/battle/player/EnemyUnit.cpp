/*
 * Turns a stage's enemy unit into a battle unit and picks its skill from routine rows by the
 * owner's hit points. SetDataFromDeck copies the values and keeps the routine group id, while
 * SetRoutine builds the lookup by index, a run counter per index and the list of hit-point rows.
 * RunRoutine takes the first row in that list whose condition holds, or a successor when that row
 * is used up, counts the run and sets the skill. Before SetRoutine and after DestroyRoutine it
 * chooses nothing.
 */
#include "reversi/battle/player/EnemyUnit.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/enemy/Unit.h"
#include "reversi/battle/player/Object.h"
#include "reversi/unit/MasterSkill.h"
#include "reversi/unit/SkillSingleton.h"

#include <algorithm>
#include <set>

namespace reversi::battle::player {

namespace {

// The routines that answer to the owner's hit points.
constexpr uint32_t kHitPointCondition = 1;
// The owner's hit points are compared in thousandths of the maximum.
constexpr float kRatioScale = 1000.0F;

} // namespace

bool EnemyUnit::SetDataFromDeck(const enemy::Unit* enemyUnit) {
    if (!enemyUnit) return false;
    Values values;
    values.element = static_cast<int32_t>(enemyUnit->GetElement());
    values.name = enemyUnit->GetName();
    values.imageKey = enemyUnit->GetImage();
    values.size = enemyUnit->GetSize();
    values.race = enemyUnit->GetRace();
    values.level = enemyUnit->GetLevel();
    values.hp = enemyUnit->GetHp();
    values.attack = enemyUnit->GetAttack();
    values.defense = enemyUnit->GetDefense();
    values.recovery = enemyUnit->GetRecovery();
    values.leaderSkillId = enemyUnit->GetLeaderSkillId();
    values.leaderSkill = enemyUnit->GetLeaderSkill();
    // std::copy checks no bounds, so values.abilityIds must have room for the enemy unit's whole
    // list.
    std::copy(enemyUnit->GetAbilityIds().begin(), enemyUnit->GetAbilityIds().end(), values.abilityIds.begin());
    values.updatedAt = enemyUnit->GetUpdatedAt();
    values.createdAt = enemyUnit->GetCreatedAt();
    SetValues(values);
    routineGroupId = enemyUnit->GetRoutineGroupId();
    InitSkillPoint();
    return true;
}

void EnemyUnit::SetRoutine(const std::vector<Routine>& rows) {
    routines = rows;
    for (const Routine& row : routines) {
        // The first row of a repeated index wins the lookup, and rows sharing an index share one
        // counter, which starts again at zero here.
        routineByIndex.try_emplace(row.getIndexOfGroup(), row);
        routineSources[row.getIndexOfGroup()] = std::make_unique<RoutineSource>();
    }
    routineSources[NO_ROUTINE_INDEX] = std::make_unique<RoutineSource>();
    hitPointRoutines.clear();
    for (const Routine& row : routines) {
        if (row.getInvocationConditionType() == kHitPointCondition) hitPointRoutines.push_back(row);
    }
}

EnemyUnit::Routine EnemyUnit::GetRoutine(uint32_t index) const {
    const auto found = routineByIndex.find(index);
    return found != routineByIndex.end() ? found->second : Routine();
}

// The raw pointers dangle once SetRoutine replaces a counter or DestroyRoutine clears them, so
// fetch the map again after either.
std::map<uint32_t, EnemyUnit::RoutineSource*> EnemyUnit::GetRoutineMap() const {
    std::map<uint32_t, RoutineSource*> sources;
    for (const auto& [index, source] : routineSources) sources.emplace(index, source.get());
    return sources;
}

void EnemyUnit::DestroyRoutine() {
    routineSources.clear();
    routines.clear();
    routineByIndex.clear();
    hitPointRoutines.clear();
}

bool EnemyUnit::CompareInvocationCondition(uint32_t lhs, uint32_t rhs, int32_t code) {
    return effect::Manage::CompareInvocationCondition(lhs, rhs, code);
}

EnemyUnit::RoutineSource* EnemyUnit::SourceOf(const Routine& routine) const {
    const auto found = routineSources.find(routine.getIndexOfGroup());
    return found != routineSources.end() ? found->second.get() : nullptr;
}

// A limit of 0 means unlimited. With a limit of 2, counts 0 and 1 still allow a run and count 2
// does not.
bool EnemyUnit::HasReachedLimit(const Routine& routine) const {
    const RoutineSource* source = SourceOf(routine);
    return routine.getLimitNum() > 0 && source && source->GetLimitNum() >= routine.getLimitNum();
}

// If routine 2 is used up and hands over to 3, which is not, the result is 3. If 3 is used up too
// and leads back to 2, the second insert of 2 fails and the loop ends.
EnemyUnit::Routine EnemyUnit::RecursiveRoutine(const Routine& next) const {
    // A chain that comes back to a routine it passed is used up all along: no routine.
    std::set<uint32_t> visited;
    Routine current = next;
    while (SourceOf(current) && visited.insert(current.getIndexOfGroup()).second) {
        if (!HasReachedLimit(current)) return current;
        if (current.getUnmatchedNextIndex() == 0) break;
        current = GetRoutine(current.getUnmatchedNextIndex());
    }
    return Routine();
}

// An id of 0 returns before SetSkill, so the unit keeps the skill it had; callers must go by the
// returned id.
uint32_t EnemyUnit::TakeSkill(const Routine& routine) {
    const uint32_t id = routine.getMUnitSkillId();
    if (id == 0) return 0;
    const unit::MasterSkill* master = unit::SkillSingleton::GetInstance()->GetSkillById(id);
    SetSkill(master);
    // A skill the master data lacks cannot run: the routine then chose none.
    return master ? id : 0;
}

uint32_t EnemyUnit::RunRoutine() {
    if (hitPointRoutines.empty() || !GetOwner()) return 0;
    // The fraction is cut off, so a ratio of 0.4567 compares as 456. The step through int64_t
    // avoids converting a negative float straight to unsigned, which is undefined.
    const auto permille =
        static_cast<uint32_t>(static_cast<int64_t>(GetOwner()->GetRemainHitPointRatio() * kRatioScale));
    const Routine* picked = nullptr;
    // Row order is priority: at 250, a row asking for at most 500 hides a later one asking for at
    // most 300.
    for (const Routine& routine : hitPointRoutines) {
        if (CompareInvocationCondition(permille, routine.getInvocationConditionValue(),
                                       routine.getInvocationConditionSymbol())) {
            picked = &routine;
            break;
        }
    }
    if (!picked) return 0;
    if (HasReachedLimit(*picked)) {
        const Routine found = RecursiveRoutine(GetRoutine(picked->getUnmatchedNextIndex()));
        if (RoutineSource* source = SourceOf(found)) source->CountUpLimitNum();
        return TakeSkill(found);
    }
    // The run is counted before the skill lookup, so a routine whose skill cannot be found still
    // spends one of its runs.
    if (RoutineSource* source = SourceOf(*picked)) source->CountUpLimitNum();
    return TakeSkill(*picked);
}

} // namespace reversi::battle::player
