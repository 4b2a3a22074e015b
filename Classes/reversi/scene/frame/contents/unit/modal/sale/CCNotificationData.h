/*
 * Carries one answer code in a reference-counted object, so an owner can receive every sale dialog
 * under a single notification id and tell the answers apart by the code.
 */
#pragma once
// What the sale dialogs tell their owner: which answer the player gave.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace reversi::scene::frame::contents::unit::modal::sale {

class CCNotificationData : public engine::Ref {
public:
    // The values skip 5, so they form no unbroken range.
    enum E_Event : int32_t {
        NONE = 0,
        CONFIRM_OK = 1,
        CONFIRM_CANCEL = 2,
        RARITY_OK = 3,
        RARITY_CANCEL = 4,
        NO_SELECTION_CLOSED = 6,
    };

    static CCNotificationData* create(int32_t event) { return engine::makeAutoreleased<CCNotificationData>(event); }
    bool init(int32_t answer) {
        event = answer;
        return true;
    }

    int32_t event = NONE;

protected:
    ~CCNotificationData() override = default;
};

} // namespace reversi::scene::frame::contents::unit::modal::sale
