#pragma once
// One entry of a skill's result: what one action did to one owner, in the order the scene animates it.
#include <cstdint>

namespace reversi::battle::effect {
class AbstractOwner;
}

namespace reversi::battle::compute::skill::action {

class ResultAction {
public:
    // The element relation when no element applies (neutral).
    static constexpr int32_t kNoDeadLock = 1;

    ResultAction() = default;
    ResultAction(const ResultAction&) = delete;
    ResultAction& operator=(const ResultAction&) = delete;
    virtual ~ResultAction() = default;

    uint32_t effectType = 0;
    effect::AbstractOwner* owner = nullptr; // not owned; may be null
    int32_t value = 0;                      // damage dealt
    int32_t recovery = 0;                   // hit points restored
    int32_t deadLock = kNoDeadLock;
};

// A damage, recovery, debuff or do-nothing entry.
class ResultDamage : public ResultAction {
public:
    uint32_t reserved = 0;
    // 1 when an abnormal-state immunity took the effect off again.
    uint32_t resisted = 0;
};

} // namespace reversi::battle::compute::skill::action
