/*
 * Holds the editable decks, keyed by deck id, and answers the screens' questions about their
 * slots. A load gathers rows from the server's answers or from the battle save, and both paths end
 * in ConstructDeckMapList, which replaces the whole cache. Lookups and edits then go through
 * GetUserDeck and the null-tolerant static helpers, which is how an unknown deck behaves as an
 * empty one. The last selected deck id is kept apart, in the preference store.
 */
#include "reversi/player/data/deck/DeckSingleton.h"

#include <exception>

#include "engine/files/UserDefault.h"
#include "lib/extension/util/UnpackLimit.h"
#include "reversi/UserDefault.h"
#include "reversi/player/data/deck/SaveCache.h"
#include "reversi/quest/data/SaveForm.h"
#include "reversi/quest/data/TempRows.h"

namespace reversi::player::data::deck {

std::unique_ptr<DeckSingleton> DeckSingleton::instance_;

DeckSingleton* DeckSingleton::GetInstance() {
    if (!instance_) instance_.reset(new DeckSingleton());
    return instance_.get();
}

void DeckSingleton::Destroy() { instance_.reset(); }

namespace {

std::string packDecks(const std::vector<lib::orm::TPlayerDeck>& rows) {
    msgpack::sbuffer buffer;
    quest::data::saveform::Packer packer(buffer);
    quest::data::saveform::packList(packer, rows);
    return {buffer.data(), buffer.size()};
}

// False for bytes that are not a list of decks.
bool unpackDecks(const std::string& bytes, std::vector<lib::orm::TPlayerDeck>& rows) {
    // Both the unpacking and the conversion to rows can throw, so both sit inside the try; a
    // damaged save becomes a plain false.
    try {
        const msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr,
                                                              lib::extension::util::unpackLimit(bytes.size()));
        rows = quest::data::saveform::unpackList<lib::orm::TPlayerDeck>(handle.get());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// The battle save is written before the test for empty rows, so an incomplete save receives the
// deck list even when it is empty and the cache stays as it was.
bool DeckSingleton::LoadFromGameDataManager() {
    const auto rows = quest::data::tempCopies<lib::orm::TPlayerDeck>();
    SaveCache* cache = SaveCache::Get();
    // While a battle is prepared its set is incomplete; the decks it starts with belong in it.
    if (cache != nullptr && cache->IsBattleLoaded() && !cache->IsComplete())
        cache->SaveSlot(SAVE_SLOT, packDecks(rows));
    if (rows.empty()) return false;
    return ConstructDeckMapList(rows);
}

bool DeckSingleton::LoadFromSaveCache() {
    const SaveCache* cache = SaveCache::Get();
    std::string bytes;
    std::vector<lib::orm::TPlayerDeck> rows;
    if (cache == nullptr || !cache->IsBattleLoaded() || !cache->LoadSlot(SAVE_SLOT, bytes)) return false;
    // Both tests must pass before the rebuild, since ConstructDeckMapList clears the cache first
    // and the current decks would be lost.
    if (!unpackDecks(bytes, rows) || rows.empty()) return false;
    return ConstructDeckMapList(rows);
}

// Destroys the old decks, so pointers from GetUserDeck or GetAllUserDeck must not be kept across a
// load.
bool DeckSingleton::ConstructDeckMapList(const std::vector<lib::orm::TPlayerDeck>& rows) {
    decks_.clear();
    for (const lib::orm::TPlayerDeck& row : rows) decks_.try_emplace(row.getDeckId(), std::make_unique<UserDeck>(row));
    return !decks_.empty();
}

// The map is a copy but the decks are not: edits through its pointers change the cache, which
// still owns them.
std::map<unsigned, UserDeck*> DeckSingleton::GetAllUserDeck() const {
    std::map<unsigned, UserDeck*> all;
    for (const auto& [id, deck] : decks_) all[id] = deck.get();
    return all;
}

UserDeck* DeckSingleton::GetUserDeck(unsigned deckId) const {
    const auto found = decks_.find(deckId);
    return found == decks_.end() ? nullptr : found->second.get();
}

// A null deck reads as 0, the same as an empty slot. GetUserDeckSlotUnitId and the methods built
// on it rely on this.
unsigned DeckSingleton::GetDeckUnitId(const UserDeck* deck, int slot) {
    return deck == nullptr ? 0 : deck->GetDeckUnitId(slot);
}

void DeckSingleton::SetDeckUnitId(UserDeck* deck, int slot, unsigned unitId) {
    if (deck != nullptr) deck->SetDeckUnitId(slot, unitId);
}

// Comparing with 0 is true for an empty slot and also for a null deck.
bool DeckSingleton::CompareDeckUnit(const UserDeck* deck, int slot, unsigned unitId) {
    return GetDeckUnitId(deck, slot) == unitId;
}

unsigned DeckSingleton::GetUserDeckSlotUnitId(unsigned deckId, int slot) const {
    return GetDeckUnitId(GetUserDeck(deckId), slot);
}

// Slots count from 1, which leaves 0 free to mean not found. Asked for unit 0, it returns the
// first empty slot.
int DeckSingleton::GetDeckSlotByUnitId(unsigned deckId, unsigned unitId) const {
    const UserDeck* deck = GetUserDeck(deckId);
    if (deck == nullptr) return 0;
    for (int slot = UserDeck::FIRST_SLOT; slot <= UserDeck::LAST_SLOT; ++slot)
        if (deck->GetDeckUnitId(slot) == unitId) return slot;
    return 0;
}

// Without the test for 0, a deck with an empty slot would seem to contain unit 0.
bool DeckSingleton::IsDeckUnit(unsigned deckId, unsigned unitId) const {
    return unitId != 0 && GetDeckSlotByUnitId(deckId, unitId) != 0;
}

bool DeckSingleton::IsDeckUnitInAllDeck(unsigned unitId) const {
    for (unsigned deckId = FIRST_DECK_ID; deckId <= LAST_DECK_ID; ++deckId)
        if (IsDeckUnit(deckId, unitId)) return true;
    return false;
}

bool DeckSingleton::IsEmptyDeckSlot(unsigned deckId, int slot) const {
    return GetUserDeckSlotUnitId(deckId, slot) == 0;
}

// For a deck that is not cached this returns the first slot, yet ChangeDeckUnit would still change
// nothing there.
int DeckSingleton::GetLeadingEmptyDeckSlot(unsigned deckId) const {
    for (int slot = UserDeck::FIRST_SLOT; slot <= UserDeck::LAST_SLOT; ++slot)
        if (IsEmptyDeckSlot(deckId, slot)) return slot;
    return 0;
}

// Does not look for the unit in other slots; a caller moving a unit within a deck has to empty its
// old slot or use SwapDeckUnit.
void DeckSingleton::ChangeDeckUnit(unsigned deckId, int slot, unsigned unitId) {
    SetDeckUnitId(GetUserDeck(deckId), slot, unitId);
}

void DeckSingleton::ClearAllDeckSlot(unsigned deckId) {
    for (int slot = UserDeck::FIRST_SLOT; slot <= UserDeck::LAST_SLOT; ++slot) RemoveDeckUnit(deckId, slot);
}

// Both slots are checked before anything is written, so a bad slot number cannot leave half a
// swap. An empty slot takes part like any other: 41 and 0 become 0 and 41.
void DeckSingleton::SwapDeckUnit(unsigned deckId, int slotA, int slotB) {
    UserDeck* deck = GetUserDeck(deckId);
    if (deck == nullptr || !UserDeck::IsSlot(slotA) || !UserDeck::IsSlot(slotB)) return;
    const unsigned unitA = deck->GetDeckUnitId(slotA);
    deck->SetDeckUnitId(slotA, deck->GetDeckUnitId(slotB));
    deck->SetDeckUnitId(slotB, unitA);
}

void DeckSingleton::SetLastSelectedDeckId(unsigned deckId) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setIntegerForKey(reversi::UserDefault::KEY_LAST_SELECTED_DECK_ID, static_cast<int>(deckId));
    store.flush();
}

// The stored id is not compared with the cached decks, so GetUserDeck may still return null for
// it.
unsigned DeckSingleton::GetLastSelectedDeckId() {
    return static_cast<unsigned>(engine::UserDefault::getInstance().getIntegerForKey(
        reversi::UserDefault::KEY_LAST_SELECTED_DECK_ID, static_cast<int>(DEFAULT_DECK_ID)));
}

} // namespace reversi::player::data::deck
