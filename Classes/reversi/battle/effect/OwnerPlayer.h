#pragma once
// What the effects read of a battle participant: the values their invocation conditions compare, and the hit
// points to work out again when effects run out. Participants implement it.
#include "reversi/console/board/cell/Cell.h"

#include <cstdint>

namespace reversi::battle::effect {

class OwnerPlayer {
public:
    using E_State = console::board::cell::Cell::E_State;

    virtual ~OwnerPlayer() = default;

    // The participant's disc colour.
    virtual E_State GetEffectState() const = 0;
    // The hit points and their maximum, the group's pool for a pooled member.
    virtual int64_t GetConditionHitPoint() const = 0;
    virtual int64_t GetConditionMaxHitPoint() const = 0;
    // The combo count of the current turn, raised by its combo effects.
    virtual uint32_t GetConditionComboCount() const = 0;
    virtual uint32_t GetConditionTechnicPoint() const = 0;
    // Works the maximum hit points out again for the current deck: hit-point boosts may have ended.
    virtual void CalculationHitPoint() = 0;

protected:
    OwnerPlayer() = default;
    OwnerPlayer(const OwnerPlayer&) = default;
    OwnerPlayer& operator=(const OwnerPlayer&) = default;
};

} // namespace reversi::battle::effect
