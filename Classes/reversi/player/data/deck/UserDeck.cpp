/*
 * Maps slot numbers 1 to 3 onto the record's three numbered unit columns, for reading and writing;
 * both switches must list the same slots or the two fall out of step.
 */
#include "reversi/player/data/deck/UserDeck.h"

namespace reversi::player::data::deck {

unsigned UserDeck::GetDeckUnitId(int slot) const {
    switch (slot) {
    case 1: return getTPlayerUnitId1();
    case 2: return getTPlayerUnitId2();
    case 3: return getTPlayerUnitId3();
    default: return 0;
    }
}

void UserDeck::SetDeckUnitId(int slot, unsigned unitId) {
    switch (slot) {
    case 1: setTPlayerUnitId1(unitId); return;
    case 2: setTPlayerUnitId2(unitId); return;
    case 3: setTPlayerUnitId3(unitId); return;
    default: return;
    }
}

} // namespace reversi::player::data::deck
