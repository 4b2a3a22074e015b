/*
 * Tallies the cached units by master id into all, free and kept, then answers counts from that
 * tally. Init takes the snapshot, so later changes to favourites or decks show only after it runs
 * again, while IsKept reads the current state.
 */
#include "reversi/player/data/unit/UnitPossesion.h"

#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"

namespace reversi::player::data::unit {

void UnitPossesion::Init() {
    counts_.clear();
    for (const UserUnit* unit : UnitSingleton::GetInstance()->GetUnits()) {
        auto& counts = counts_[unit->getMUnitMainId()];
        ++counts[E_Possession_Status::All];
        ++counts[IsKept(*unit) ? E_Possession_Status::Kept : E_Possession_Status::Free];
    }
}

bool UnitPossesion::IsKept(const UserUnit& unit) {
    return unit.isFavorite() || deck::DeckSingleton::GetInstance()->IsDeckUnitInAllDeck(unit.getTPlayerUnitId());
}

unsigned UnitPossesion::GetFreeNumBesides(unsigned mUnitMainId, const UserUnit& base) const {
    const unsigned free = GetPossesionNum(mUnitMainId, E_Possession_Status::Free);
    const bool baseCounted = base.getMUnitMainId() == mUnitMainId && !IsKept(base);
    // With 3 free copies including the base, 2 remain. The test for free > 0 stops the unsigned
    // count from wrapping when the base became free after the snapshot.
    return baseCounted && free > 0 ? free - 1 : free;
}

unsigned UnitPossesion::GetPossesionNum(unsigned mUnitMainId, E_Possession_Status status) const {
    const auto unit = counts_.find(mUnitMainId);
    if (unit == counts_.end()) return 0;
    const auto count = unit->second.find(status);
    return count == unit->second.end() ? 0 : count->second;
}

} // namespace reversi::player::data::unit
