#pragma once
// One hit of an attack, or the hit a reflection sends back to the attacker's owner.
#include <cstdint>

namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::compute::battle {

class ResultDamage {
public:
    // The element relation when none was worked out (neutral).
    static constexpr int32_t kNoDeadLock = 1;

    ResultDamage() = default;
    ResultDamage(const ResultDamage&) = default;
    ResultDamage& operator=(const ResultDamage&) = default;
    virtual ~ResultDamage() = default;

    uint32_t damage = 0;
    // For a reflected hit: the hit points of the player that reflected.
    int32_t hitPointBefore = 0;
    int32_t hitPointAfter = 0;
    player::Object* player = nullptr; // not owned: the player that took the damage
    int32_t deadLock = kNoDeadLock;
};

} // namespace reversi::battle::compute::battle
