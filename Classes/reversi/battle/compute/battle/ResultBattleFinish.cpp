/*
 * Condenses the hits of all recorded combos into one view per player, either as summed damage or
 * as a list of who was hit.
 */
#include "reversi/battle/compute/battle/ResultBattleFinish.h"

#include <algorithm>

namespace reversi::battle::compute::battle {

// The map is sorted by pointer, so its order says nothing about the hits; GetImpingePlayerList
// keeps that order.
std::map<ResultData::Object*, uint32_t> ResultBattleFinish::GetDamageForPlayerMap() const {
    std::map<Object*, uint32_t> damage;
    for (const ResultCombo& combo : comboList)
        for (const ResultDamage& entry : combo.damageList) damage[entry.player] += entry.damage;
    return damage;
}

std::vector<ResultData::Object*> ResultBattleFinish::GetImpingePlayerList() const {
    std::vector<Object*> players;
    for (const ResultCombo& combo : comboList) {
        for (const ResultDamage& entry : combo.damageList) {
            if (std::find(players.begin(), players.end(), entry.player) == players.end())
                players.push_back(entry.player);
        }
    }
    return players;
}

} // namespace reversi::battle::compute::battle
