#pragma once
// The plan of the attacks that close the beat mode. The model has already dealt every hit, so the plan keeps
// the hit points the screen shows (which lag behind) and counts planned and executed animations per target:
// an enemy's death is shown only after the last hit aimed at it, and the scene moves on once every damage
// show, removal and drop it planned has happened.
#include "engine/files/Value.h"
#include "engine/core/Types.h"

#include <cstdint>
#include <map>
#include <vector>

namespace reversi::battle::player {
class Object;
class Unit;
} // namespace reversi::battle::player
namespace reversi::battle::compute::battle {
class ResultCrazyBeat;
}

namespace reversi::battle::animation::crazybeat {

class Manage {
public:
    using Object = player::Object;
    using Point = engine::Vec2;

    // One planned attack: one combo of one unit.
    struct AttackAnimationData {
        int32_t comboBattleIndex = 0; // also the attacking unit's dock slot
        int32_t comboIndex = 0;
        int32_t attackType = 0;       // 1 single, 0 whole
        player::Unit* unit = nullptr; // not owned
        Point attackerPosition;
        std::vector<Point> targetPositions;
        std::vector<Point> destinationPoints; // filled when the effect starts
        int32_t reserved = 0;
        std::map<Object*, int32_t> damages; // keys not owned
        int32_t totalDamage = 0;
        std::map<Object*, int32_t> deadLocks; // keys not owned
        // Each hit in order: its target and damage, beside the target positions.
        std::vector<Object*> hitTargets; // not owned
        std::vector<int32_t> hitDamages;
    };
    // The hit points one target shows.
    struct Enemy {
        int32_t hitPoint = 0;
    };
    using Plan = std::map<int32_t, std::vector<AttackAnimationData>>;

    explicit Manage(const engine::ValueMap* layout);

    // The centre stored under `key` in the battle layout.
    Point GetLayoutPositionByKey(const std::string& key) const;
    // Every player of the list that is not dead shows its current hit points.
    void SaveTargetPlayer(const std::vector<Object*>& players);
    // Builds the plan from the compute's result; `dockPositions` by combo battle index, `enemyPositions` by
    // number in group. Only hits on the saved targets are planned: a reflected hit lands on the attacker's
    // own side and is shown by nothing here.
    void CreateAttackData(const std::vector<Object*>& aliveTargets, const compute::battle::ResultCrazyBeat& result,
                          const std::vector<Point>& dockPositions, const std::map<uint32_t, Point>& enemyPositions);
    const Plan& GetPlan() const { return plan; }

    bool HasSavedTargetPlayer(Object* player) const { return saved.count(player) != 0; }
    int32_t GetSavedTargetPlayerHitpoint(Object* player) const;
    bool IsDeadSavedTargetPlayer(Object* player) const { return GetSavedTargetPlayerHitpoint(player) == 0; }
    bool IsAliveSavedTargetPlayer() const;
    // Lowers the shown hit points, floored at 0 and never below the model's final value; false and nothing
    // when they are 0 already, else whether they are 0 now.
    bool AddDamageSavedTargetPlayer(Object* player, int32_t damage);

    void IncrementAttackAnimationCnt(Object* player) { ++planned[player]; }
    void IncrementExecAnimationCnt(Object* player) { ++executed[player]; }
    int32_t GetAttackAnimationCntForTargetPlayer(Object* player) const;
    int32_t GetExecedAttackAnimationCntForTargetPlayer(Object* player) const;
    // The animation now ending is the player's last planned one.
    bool IsCompletedAnimationForTargetPlayer(Object* player) const;
    bool IsLastAttackAnimation() const;
    // Every damage show, removal and drop planned has been seen.
    bool IsSettled() const;

    int32_t damageShowCount = 0;
    int32_t removedCount = 0;
    int32_t droppedCount = 0;
    int32_t plannedDamageShowCount = 0;
    int32_t plannedRemovedCount = 0;
    int32_t plannedDropCount = 0;

private:
    void PlanKills(const std::vector<Object*>& aliveTargets);

    const engine::ValueMap* layout; // not owned: the battle scene's
    Plan plan;
    std::map<Object*, Enemy> saved;   // keys not owned
    std::map<Object*, int32_t> floor; // the model's final hit points of each saved target
    std::map<Object*, int32_t> planned;
    std::map<Object*, int32_t> executed;
};

} // namespace reversi::battle::animation::crazybeat
