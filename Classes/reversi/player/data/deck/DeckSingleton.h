#pragma once
// The player's decks as the deck screens edit them: rebuilt from the server's t_player_deck (or from an
// interrupted battle's save), edited locally, and committed as the slots that differ from the server's
// last state together with the whole favourite list. An operation on a deck id that is not cached treats
// it as an empty deck: it changes nothing and sums to 0. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/deck/UserDeck.h"

namespace reversi::player::data::deck {

class DeckSingleton {
public:
    static constexpr unsigned FIRST_DECK_ID = 1;
    static constexpr unsigned LAST_DECK_ID = 5;
    static constexpr unsigned DEFAULT_DECK_ID = 1;
    // The battle save's slot of the decks.
    static constexpr int SAVE_SLOT = 2;
    static constexpr const char* COMMIT_CATEGORY = "unit/deck/commit";
    using RequestData = lib::orm::GameDataManager::RequestData;

    static DeckSingleton* GetInstance();
    // Deletes the instance and its decks (tests).
    static void Destroy();

    // Rebuilds the cache from the answers' t_player_deck, and keeps the rows in an incomplete battle save;
    // false, leaving the cache, when there is no row.
    bool LoadFromGameDataManager();
    // Rebuilds the cache from the resumed battle's save; false, leaving the cache, when there is none, it
    // is damaged or it holds no deck.
    bool LoadFromSaveCache();
    // One deck per row, keyed by deck id (the first row of an id wins); true when a deck is cached.
    bool ConstructDeckMapList(const std::vector<lib::orm::TPlayerDeck>& rows);
    void Clear() { decks_.clear(); }

    std::map<unsigned, UserDeck*> GetAllUserDeck() const;
    UserDeck* GetUserDeck(unsigned deckId) const;

    static unsigned GetDeckUnitId(const UserDeck* deck, int slot);
    static void SetDeckUnitId(UserDeck* deck, int slot, unsigned unitId);
    static bool CompareDeckUnit(const UserDeck* deck, int slot, unsigned unitId);
    unsigned GetUserDeckSlotUnitId(unsigned deckId, int slot) const;
    // The first slot holding the unit, or 0.
    int GetDeckSlotByUnitId(unsigned deckId, unsigned unitId) const;
    bool IsDeckUnit(unsigned deckId, unsigned unitId) const;
    bool IsDeckUnitInAllDeck(unsigned unitId) const;
    bool IsEmptyDeckSlot(unsigned deckId, int slot) const;
    bool IsEmptyLeaderDeckSlot(unsigned deckId) const { return IsEmptyDeckSlot(deckId, UserDeck::LEADER_SLOT); }
    // The first empty slot, or 0 when all are filled.
    int GetLeadingEmptyDeckSlot(unsigned deckId) const;

    // Local edits, sent by PostUpdatedDeck.
    void ChangeDeckUnit(unsigned deckId, int slot, unsigned unitId);
    void RemoveDeckUnit(unsigned deckId, int slot) { ChangeDeckUnit(deckId, slot, 0); }
    void ClearAllDeckSlot(unsigned deckId);
    void SwapDeckUnit(unsigned deckId, int slotA, int slotB);

    // Sums over the filled slots, from the unit cache (a unit not cached counts 0).
    unsigned GetSumDeckUnitCost(unsigned deckId) const;
    unsigned GetSumDeckUnitHp(unsigned deckId) const;
    unsigned GetSumDeckUnitRecovery(unsigned deckId) const;
    unsigned GetSumDeckUnitAttack(unsigned deckId) const;
    // The same over slots 1 and 2: a multiplayer deck fields two units.
    unsigned GetSumMultiDeckUnitCost(unsigned deckId) const;
    unsigned GetSumMultiDeckUnitHp(unsigned deckId) const;
    unsigned GetSumMultiDeckUnitRecovery(unsigned deckId) const;
    unsigned GetSumMultiDeckUnitAttack(unsigned deckId) const;

    static void SetLastSelectedDeckId(unsigned deckId);
    static unsigned GetLastSelectedDeckId();

    // "deck_list[d][s]" = the cached unit id, for every slot that differs from the server's last state,
    // decks and slots in ascending order.
    std::vector<RequestData> GetUpdatedDeckSlotMap() const;
    // Posts the changed slots with the whole favourite list when a slot or a favourite changed. True when
    // it sent; the callback runs only then.
    bool PostUpdatedDeck(lib::orm::GameDataManager::Handler callback) const;

private:
    DeckSingleton() = default;
    static std::unique_ptr<DeckSingleton> instance_;

    enum class E_Stat { Cost, Hp, Recovery, Attack };
    unsigned sum(unsigned deckId, E_Stat stat, int lastSlot) const;

    std::map<unsigned, std::unique_ptr<UserDeck>> decks_;
};

} // namespace reversi::player::data::deck
