// The deck calls: committing the deck screens' edits and flipping one unit's favourite flag.
#include <charconv>
#include <optional>
#include <set>
#include <string_view>

#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/DeckStore.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

using store::PlayerDeck;
using store::PlayerUnit;

constexpr const char* DECK_TABLE = "t_player_deck";
constexpr const char* UNIT_TABLE = "v_player_unit";
constexpr const char* WANT_UNITS = "want_t_player_unit";
// Ends in the bracket, so the prefix test matches only indexed keys; applySlot steps back over
// that one character.
constexpr std::string_view DECK_KEY = "deck_list[";
// Has no bracket, because "unit/deck/favorite" sends this key bare while "unit/deck/commit" puts
// an index after it.
constexpr std::string_view FAVORITE_KEY = "favorite_t_player_unit_id_list";

// Takes the whole text or nothing: "12" gives 12, while "12x", "-3", an empty text and a number
// too large for 64 bits give nothing. Ids and indexes can therefore be compared without a check
// for negatives.
std::optional<std::int64_t> integerOf(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "[n]" at the front of `text`: n, and `text` moved past it.
std::optional<std::int64_t> takeIndex(std::string_view& text) {
    if (text.empty() || text.front() != '[') return std::nullopt;
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    // For "[12][3]" the bracket closes at 3, so the two characters from 1 on are read as 12 and
    // "[3]" is left for the next call.
    const auto index = integerOf(text.substr(1, close - 1));
    // The text moves on even when the number was bad, so a caller has to test the result and not
    // only what is left of the text.
    text.remove_prefix(close + 1);
    return index;
}

// One of the caller's units, or the call is refused.
PlayerUnit ownUnit(CallContext& call, std::int64_t unitId) {
    // The search is made with the caller's player id, so a unit of another player is refused just
    // like one that does not exist.
    auto unit = store::findUnit(call.database, call.caller().id, unitId);
    if (!unit) throw CallError(E_ErrorCode::BadParameter);
    return *unit;
}

// The cells are matched by position alone, so a new or moved cell must follow the table's column
// order. The four ability cells need four entries in abilityIds.
void addUnitRow(Answer& answer, const PlayerUnit& unit) {
    answer.addRow(UNIT_TABLE, {u32(static_cast<std::uint32_t>(unit.id)),
                               unit.playerId,
                               u32(unit.masterId),
                               u32(unit.rarity),
                               u32(unit.element),
                               u32(unit.cost),
                               u32(unit.race),
                               unit.exp,
                               u32(unit.level),
                               u32(unit.levelFactor),
                               u32(unit.hp),
                               u32(unit.plusHp),
                               u32(unit.attack),
                               u32(unit.plusAttack),
                               u32(unit.defense),
                               u32(unit.plusDefense),
                               u32(unit.recovery),
                               u32(unit.plusRecovery),
                               u32(unit.skillId),
                               std::int64_t{unit.skillLevel},
                               u32(unit.leaderSkillId),
                               flag(unit.favorite),
                               flag(unit.isNew),
                               u32(unit.abilityIds[0]),
                               u32(unit.abilityIds[1]),
                               u32(unit.abilityIds[2]),
                               u32(unit.abilityIds[3]),
                               japanTime(unit.updatedAt),
                               japanTime(unit.createdAt)});
}

// Whole tables: a table sent empty clears it in the client.
void addUnits(CallContext& call) {
    // Marks the table as sent before any row is added, so that a player without units still gets
    // it.
    call.answer.touch(UNIT_TABLE);
    for (const PlayerUnit& unit : store::listUnits(call.database, call.caller().id)) addUnitRow(call.answer, unit);
}

void addDecks(CallContext& call, const std::vector<PlayerDeck>& decks) {
    call.answer.touch(DECK_TABLE);
    for (const PlayerDeck& deck : decks) call.answer.addRow(DECK_TABLE, store::deckRow(deck));
}

// "deck_list[d][s]" = unit id (0 empties the slot).
void applySlot(CallContext& call, std::vector<PlayerDeck>& decks, std::string_view key, const std::string& value) {
    // Leaves the opening bracket in place, since takeIndex expects it: "deck_list[2][5]" becomes
    // "[2][5]".
    key.remove_prefix(DECK_KEY.size() - 1);
    const auto deckId = takeIndex(key);
    const auto slot = takeIndex(key);
    const auto unitId = integerOf(value);
    // The missing values are tested first, so the range tests never read an empty optional. Text
    // left over after the second index is refused as well.
    if (!deckId || !slot || !unitId || !key.empty() || *deckId < PlayerDeck::FIRST_DECK_ID ||
        *deckId > PlayerDeck::LAST_DECK_ID || *slot < 1 || *slot > static_cast<std::int64_t>(PlayerDeck::SLOTS))
        throw CallError(E_ErrorCode::BadParameter);
    // The unit is looked up only for its check: ownUnit throws when the caller does not have it. 0
    // names no unit and skips the check.
    if (*unitId != 0) ownUnit(call, *unitId);
    // Decks and slots count from FIRST_DECK_ID and 1, the containers from 0. This relies on the
    // list holding every deck in the order of its id.
    PlayerDeck& deck = decks[static_cast<std::size_t>(*deckId - PlayerDeck::FIRST_DECK_ID)];
    deck.unitIds[static_cast<std::size_t>(*slot - 1)] = *unitId;
    deck.updatedAt = call.now;
}

// A unit stands in one slot of a deck at most.
void checkDeck(const PlayerDeck& deck) {
    std::set<std::int64_t> seen;
    // Empty slots are passed over, as 0 may repeat; insert reports false in second for a unit
    // already seen in this deck. The same unit may still stand in different decks.
    for (std::int64_t unitId : deck.unitIds)
        if (unitId != 0 && !seen.insert(unitId).second) throw CallError(E_ErrorCode::BadParameter);
}

// Makes the stored flags equal to the given set, so a unit missing from the set loses its flag.
void setFavorites(CallContext& call, const std::set<std::int64_t>& favorites) {
    for (PlayerUnit unit : store::listUnits(call.database, call.caller().id)) {
        const bool favorite = favorites.count(unit.id) != 0;
        // Units whose flag already fits are not saved and keep their update time.
        if (unit.favorite == favorite) continue;
        unit.favorite = favorite;
        unit.updatedAt = call.now;
        store::saveUnit(call.database, unit);
    }
}

// "unit/deck/commit": deck_list[d][s] for the changed slots only, favorite_t_player_unit_id_list[i] for the
// whole favourite list (none when absent), want_t_player_unit.
void commit(CallContext& call) {
    // The slot edits go into this copy of the decks and are saved only after the whole form has
    // been read.
    std::vector<PlayerDeck> decks = store::listDecks(call.database, call.caller().id, call.now);
    std::set<std::int64_t> favorites;
    for (const auto& [key, value] : call.form.pairs()) {
        const std::string_view name = key;
        if (name.starts_with(DECK_KEY)) {
            applySlot(call, decks, name, value);
        } else if (name.starts_with(FAVORITE_KEY) && name.size() > FAVORITE_KEY.size()) {
            std::string_view index = name.substr(FAVORITE_KEY.size());
            const auto unitId = integerOf(value);
            // Only the form of the index is checked; its number is not used, as the favourites are
            // a set without order or duplicates.
            if (!takeIndex(index) || !index.empty() || !unitId) throw CallError(E_ErrorCode::BadParameter);
            favorites.insert(ownUnit(call, *unitId).id);
        }
    }
    // Checking waits until all slots are set, because two units trading places stand in the deck
    // twice after the first of the two edits. If a later deck is refused, the error rolls back the
    // decks saved before it.
    for (const PlayerDeck& deck : decks) {
        checkDeck(deck);
        store::saveDeck(call.database, deck);
    }
    // Runs even when the form names no favourites, so a commit that changes only decks must still
    // send the full favourite list or all flags are cleared.
    setFavorites(call, favorites);
    addDecks(call, decks);
    addPlayerMain(call.answer, call.caller());
    // Comes after setFavorites, so the rows read back from the database carry the new flags.
    if (call.form.value(WANT_UNITS) == "1") addUnits(call);
}

// "unit/deck/favorite": favorite_t_player_unit_id_list = one unit id, whose flag flips.
void favorite(CallContext& call) {
    // The key must stand without an index here, as the lookup compares whole names.
    const auto unitId = integerOf(call.form.value(FAVORITE_KEY));
    if (!unitId) throw CallError(E_ErrorCode::BadParameter);
    PlayerUnit unit = ownUnit(call, *unitId);
    unit.favorite = !unit.favorite;
    unit.updatedAt = call.now;
    store::saveUnit(call.database, unit);
    addPlayerMain(call.answer, call.caller());
    // Sends all units and not just the flipped one, since the client replaces the table as a
    // whole.
    addUnits(call);
}

} // namespace

// The handlers are local to this file, so the router can reach them only through this
// registration.
void registerDeckCalls(Router& router) {
    router.add("unit/deck/commit", {E_CallKind::Session, true, commit});
    router.add("unit/deck/favorite", {E_CallKind::Session, true, favorite});
}

} // namespace server::api
