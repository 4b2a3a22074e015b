// The deck sums and the commit of the local edits.
#include "reversi/player/data/deck/DeckSingleton.h"

#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/quest/data/TempRows.h"

namespace reversi::player::data::deck {

namespace {

constexpr int MULTI_LAST_SLOT = 2;

// Applied twice it builds a two-level key: "deck_list" with 2 and then 3 becomes
// "deck_list[2][3]".
std::string indexed(const std::string& key, unsigned index) { return key + "[" + std::to_string(index) + "]"; }

} // namespace

// Adds one stat over the slots up to and including lastSlot, which is all that separates the full
// sums from the multiplayer ones. Costs of 5, an empty slot and 8 add up to 13.
unsigned DeckSingleton::sum(unsigned deckId, E_Stat stat, int lastSlot) const {
    const unit::UnitSingleton& units = *unit::UnitSingleton::GetInstance();
    unsigned total = 0;
    for (int slot = UserDeck::FIRST_SLOT; slot <= lastSlot; ++slot) {
        const unsigned unitId = GetUserDeckSlotUnitId(deckId, slot);
        // Id 0 marks an empty slot, or a deck that is not cached, and is never looked up as a
        // unit.
        const unit::UserUnit* user = unitId == 0 ? nullptr : units.GetUserUnit(unitId);
        if (user == nullptr) continue;
        switch (stat) {
        case E_Stat::Cost: total += user->getCost(); break;
        case E_Stat::Hp: total += user->getHp(); break;
        case E_Stat::Recovery: total += user->getRecovery(); break;
        case E_Stat::Attack: total += user->getAttack(); break;
        }
    }
    return total;
}

unsigned DeckSingleton::GetSumDeckUnitCost(unsigned deckId) const {
    return sum(deckId, E_Stat::Cost, UserDeck::LAST_SLOT);
}
unsigned DeckSingleton::GetSumDeckUnitHp(unsigned deckId) const { return sum(deckId, E_Stat::Hp, UserDeck::LAST_SLOT); }
unsigned DeckSingleton::GetSumDeckUnitRecovery(unsigned deckId) const {
    return sum(deckId, E_Stat::Recovery, UserDeck::LAST_SLOT);
}
unsigned DeckSingleton::GetSumDeckUnitAttack(unsigned deckId) const {
    return sum(deckId, E_Stat::Attack, UserDeck::LAST_SLOT);
}
unsigned DeckSingleton::GetSumMultiDeckUnitCost(unsigned deckId) const {
    return sum(deckId, E_Stat::Cost, MULTI_LAST_SLOT);
}
unsigned DeckSingleton::GetSumMultiDeckUnitHp(unsigned deckId) const {
    return sum(deckId, E_Stat::Hp, MULTI_LAST_SLOT);
}
unsigned DeckSingleton::GetSumMultiDeckUnitRecovery(unsigned deckId) const {
    return sum(deckId, E_Stat::Recovery, MULTI_LAST_SLOT);
}
unsigned DeckSingleton::GetSumMultiDeckUnitAttack(unsigned deckId) const {
    return sum(deckId, E_Stat::Attack, MULTI_LAST_SLOT);
}

// Compares the edited decks with the server's rows slot by slot and changes neither. If the server
// has unit 41 in deck 2, slot 3 and the cache has 57, the entry is "deck_list[2][3]" = "57"; an
// emptied slot is sent as "0".
std::vector<DeckSingleton::RequestData> DeckSingleton::GetUpdatedDeckSlotMap() const {
    std::map<unsigned, UserDeck> server;
    // The first row of a deck id wins, as in ConstructDeckMapList, so a duplicate row cannot show
    // up as an edit.
    for (const lib::orm::TPlayerDeck* row : quest::data::tempRows<lib::orm::TPlayerDeck>())
        server.try_emplace(row->getDeckId(), *row);
    std::vector<RequestData> changed;
    // Walks the fixed range of ids rather than the cached decks. A deck missing from the cache
    // reads as empty, so each slot the server has filled there is reported as 0.
    for (unsigned deckId = FIRST_DECK_ID; deckId <= LAST_DECK_ID; ++deckId) {
        const auto found = server.find(deckId);
        for (int slot = UserDeck::FIRST_SLOT; slot <= UserDeck::LAST_SLOT; ++slot) {
            const unsigned cached = GetUserDeckSlotUnitId(deckId, slot);
            // A deck the server does not list counts as empty.
            const unsigned stored = found == server.end() ? 0 : found->second.GetDeckUnitId(slot);
            if (cached == stored) continue;
            changed.push_back(
                {indexed(indexed("deck_list", deckId), static_cast<unsigned>(slot)), std::to_string(cached)});
        }
    }
    return changed;
}

bool DeckSingleton::PostUpdatedDeck(lib::orm::GameDataManager::Handler callback) const {
    std::vector<RequestData> params = GetUpdatedDeckSlotMap();
    const unit::UnitSingleton& units = *unit::UnitSingleton::GetInstance();
    // This test must come before the entries below are added, because they would make the list
    // non-empty every time.
    if (params.empty() && !units.CheckUpdateFavorite()) return false;
    // The full list goes along even when only a slot changed, and the indexes run from 0 without
    // gaps.
    const std::vector<unsigned> favorites = units.GetFavoriteUnitIds();
    for (unsigned i = 0; i < favorites.size(); ++i)
        params.push_back({indexed("favorite_t_player_unit_id_list", i), std::to_string(favorites[i])});
    params.push_back({"want_t_player_unit", "1"});
    return lib::orm::GameDataManager::GetInstance()->AsyncOrmData(COMMIT_CATEGORY, std::move(callback), params);
}

} // namespace reversi::player::data::deck
