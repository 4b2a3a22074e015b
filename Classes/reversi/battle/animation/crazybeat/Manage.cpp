/*
 * Turns a computed beat result into a queue of attacks and then answers the scene's questions
 * while the queue is shown. SaveTargetPlayer has to run before the model deals the hits, because
 * it records the hit points from which the display counts down; CreateAttackData runs after them
 * and reads the final values. From then on each shown hit lowers the saved hit points and the
 * caller raises the executed and shown counters, which the queries compare with the planned ones.
 */
#include "reversi/battle/animation/crazybeat/Manage.h"

#include "lib/extension/util/NodeUtil.h"
#include "reversi/battle/compute/battle/ResultCrazyBeat.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Object.h"

#include <algorithm>

namespace reversi::battle::animation::crazybeat {

namespace {
// Only money and the three treasure grades ever land; other effect types drop nothing.
enum E_Drop : uint32_t { Money = 1, TreasureBronze = 7, TreasureSilver = 8, TreasureGold = 9 };

bool HasDrop(uint32_t effectType) {
    return effectType == Money || effectType == TreasureBronze || effectType == TreasureSilver ||
           effectType == TreasureGold;
}
} // namespace

Manage::Manage(const engine::ValueMap* layoutDictionary) : layout(layoutDictionary) {}

Manage::Point Manage::GetLayoutPositionByKey(const std::string& key) const {
    if (!layout) return {};
    return lib::extension::util::getCenterPositionForKeyByLayout(key, *layout);
}

// The players saved here also decide which hits CreateAttackData plans, so a player who is already
// dead gets no damage show and no planned removal. Saving a player again overwrites its value;
// earlier entries are not cleared.
void Manage::SaveTargetPlayer(const std::vector<Object*>& players) {
    for (Object* player : players) {
        if (!player || player->IsDied()) continue;
        saved[player].hitPoint = player->GetHp(false);
    }
}

// Adds to the plan and to the planned counters without clearing them, so a second call on the same
// object would count its hits and kills on top of the first.
void Manage::CreateAttackData(const std::vector<Object*>& aliveTargets, const compute::battle::ResultCrazyBeat& result,
                              const std::vector<Point>& dockPositions,
                              const std::map<uint32_t, Point>& enemyPositions) {
    PlanKills(aliveTargets);
    for (std::size_t i = 0; i < result.comboBattles.size(); ++i) {
        const auto& combos = result.comboBattles[i].comboList;
        for (std::size_t c = 0; c < combos.size(); ++c) {
            const compute::battle::ResultCombo& combo = combos[c];
            AttackAnimationData data;
            data.comboBattleIndex = static_cast<int32_t>(i);
            data.comboIndex = static_cast<int32_t>(c);
            data.attackType = static_cast<int32_t>(combo.attackType);
            data.unit = combo.unit;
            data.attackerPosition = i < dockPositions.size() ? dockPositions[i] : Point{};
            for (const compute::battle::ResultDamage& hit : combo.damageList) {
                // A reflected hit is an entry on the attacker's own side: nothing of the plan shows it.
                if (!hit.player || !HasSavedTargetPlayer(hit.player)) continue;
                const int32_t amount = static_cast<int32_t>(hit.damage);
                data.totalDamage += amount;
                const auto found = enemyPositions.find(hit.player->GetNumberOfGroup());
                data.targetPositions.push_back(found != enemyPositions.end() ? found->second : Point{});
                // Damage is summed per target, while the position, target and damage lists keep
                // one entry per hit. Hits of 30 and 20 on A and 10 on B give a total of 60, 50 for
                // A, 10 for B and the hit damages 30, 20, 10.
                data.damages[hit.player] += amount;
                data.deadLocks[hit.player] = hit.deadLock;
                data.hitTargets.push_back(hit.player);
                data.hitDamages.push_back(amount);
                // Counted per hit, not per attack: a target struck twice by one combo needs two
                // executed animations before its last one is reached.
                IncrementAttackAnimationCnt(hit.player);
                ++plannedDamageShowCount;
            }
            data.destinationPoints.assign(data.targetPositions.size(), Point{});
            plan[data.comboBattleIndex].push_back(std::move(data));
        }
    }
}

// A kill is a saved target absent from the alive list; its hit points are not consulted for that.
void Manage::PlanKills(const std::vector<Object*>& aliveTargets) {
    for (auto& [player, shown] : saved) {
        // The shown hit points never go below what the model left: a guts revival keeps 1.
        floor[player] = std::max(0, player->GetHp(false));
        if (std::find(aliveTargets.begin(), aliveTargets.end(), player) != aliveTargets.end()) continue;
        ++plannedRemovedCount;
        // A saved player that is not an EnemyObject gives null here and so plans a removal but no
        // drop.
        const auto* enemy = dynamic_cast<const player::EnemyObject*>(player);
        if (enemy && HasDrop(enemy->GetStagePlayerEnemy().getEffectType())) ++plannedDropCount;
    }
}

// A player that was never saved also reads as 0, so IsDeadSavedTargetPlayer is true for it.
int32_t Manage::GetSavedTargetPlayerHitpoint(Object* player) const {
    const auto found = saved.find(player);
    return found == saved.end() ? 0 : found->second.hitPoint;
}

bool Manage::IsAliveSavedTargetPlayer() const {
    return std::any_of(saved.begin(), saved.end(), [](const auto& entry) { return entry.second.hitPoint > 0; });
}

bool Manage::AddDamageSavedTargetPlayer(Object* player, int32_t damage) {
    const auto found = saved.find(player);
    if (found == saved.end() || found->second.hitPoint == 0) return false;
    const auto least = floor.find(player);
    const int32_t bottom = least == floor.end() ? 0 : least->second;
    // With 50 shown and a floor of 1, a hit of 80 leaves 1 and the result is false. With a floor
    // of 0 the same hit leaves 0 and gives true, and later hits return false above, so a death is
    // reported once. Negative damage counts as 0.
    found->second.hitPoint = std::max(bottom, found->second.hitPoint - std::max(0, damage));
    return found->second.hitPoint == 0;
}

int32_t Manage::GetAttackAnimationCntForTargetPlayer(Object* player) const {
    const auto found = planned.find(player);
    return found == planned.end() ? 0 : found->second;
}

int32_t Manage::GetExecedAttackAnimationCntForTargetPlayer(Object* player) const {
    const auto found = executed.find(player);
    return found == executed.end() ? 0 : found->second;
}

bool Manage::IsCompletedAnimationForTargetPlayer(Object* player) const {
    // The ending animation is not yet in the executed count, hence the + 1: with 3 planned and 2
    // executed this is the last. Ask before calling IncrementExecAnimationCnt.
    return GetAttackAnimationCntForTargetPlayer(player) == GetExecedAttackAnimationCntForTargetPlayer(player) + 1;
}

bool Manage::IsLastAttackAnimation() const {
    // Here the counts must be equal, so the last animation has to be counted first. An empty plan
    // gives true.
    return std::all_of(planned.begin(), planned.end(), [this](const auto& entry) {
        return GetExecedAttackAnimationCntForTargetPlayer(entry.first) == entry.second;
    });
}

bool Manage::IsSettled() const {
    return damageShowCount >= plannedDamageShowCount && removedCount >= plannedRemovedCount &&
           droppedCount >= plannedDropCount;
}

} // namespace reversi::battle::animation::crazybeat
