#pragma once
// One attack (one combo) of one unit: its hits in order, each followed at once by the hit reflected back.
#include "reversi/battle/compute/battle/ResultDamage.h"

#include <cstdint>
#include <vector>

namespace reversi::battle::player {
class Unit;
}

namespace reversi::battle::compute::battle {

enum class E_Attack_Type : int32_t { Whole = 0, Single = 1 };

class ResultCombo {
public:
    using Object = player::Object;

    ResultCombo() = default;
    ResultCombo(const ResultCombo&) = default;
    ResultCombo& operator=(const ResultCombo&) = default;
    virtual ~ResultCombo() = default;

    // The damage of the entries that `player` took.
    uint32_t GetTotalDamage(const Object* player) const;
    std::vector<ResultDamage> GetDamageDataList(const Object* player) const;

    E_Attack_Type attackType = E_Attack_Type::Whole;
    std::vector<ResultDamage> damageList;
    // Single attacks only; 0 for whole ones.
    int32_t targetHitPointAfter = 0;
    // After the reflections.
    int32_t ownerHitPointAfter = 0;
    player::Unit* unit = nullptr; // not owned: the attacking unit
};

} // namespace reversi::battle::compute::battle
