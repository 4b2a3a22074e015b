#pragma once
// One of the player's five decks: three unit slots, slot 1 the leader; 0 is an empty slot.
#include "lib/orm/TPlayerDeck.h"

namespace reversi::player::data::deck {

class UserDeck : public lib::orm::TPlayerDeck {
public:
    static constexpr int FIRST_SLOT = 1;
    static constexpr int LAST_SLOT = 3;
    static constexpr int LEADER_SLOT = 1;

    UserDeck() = default;
    explicit UserDeck(const lib::orm::TPlayerDeck& record) : lib::orm::TPlayerDeck(record) {}

    static bool IsSlot(int slot) { return slot >= FIRST_SLOT && slot <= LAST_SLOT; }
    // The unit id in the slot; 0 for an empty slot or a number that is no slot.
    unsigned GetDeckUnitId(int slot) const;
    // Writes nothing for a number that is no slot.
    void SetDeckUnitId(int slot, unsigned unitId);
};

} // namespace reversi::player::data::deck
