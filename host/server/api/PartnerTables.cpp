/*
 * Turns stored partnerships, mail and players into answer rows, each joined with the unit the
 * other player shows. A listing call reads its records from the store, finds the other player
 * through playerById, picks that player's unit with publishedUnit and appends one row to
 * call.answer. Cells carry no names, so their order is the table's layout, and a cell added or
 * moved shifts the ones after it.
 */
#include "server/api/PartnerTables.h"

#include "server/store/DeckStore.h"

namespace server::api {

namespace {

constexpr const char* PARTNER_TABLE = "v_player_partner";
constexpr const char* MAIL_TABLE = "v_player_mailbox";
constexpr const char* SUMMARY_TABLE = "t_player_summary";
// Every partner in the list is a full partner.
constexpr std::uint32_t PARTNER_STATUS = 1;

Cell s64(std::int64_t value) { return value; }

// Appends to the end of the row, so the cells before it must be complete and the dates must follow
// it. The partner and summary rows both use it, and a change of order here alters both tables.
void addSkillAndAbilities(Row& row, const store::PlayerUnit& unit) {
    row.push_back(u32(unit.skillId));
    row.push_back(s64(unit.skillLevel));
    row.push_back(u32(unit.leaderSkillId));
    for (std::uint32_t ability : unit.abilityIds) row.push_back(u32(ability));
}

} // namespace

// Falls back in steps: with current deck 2 and unitIds[0] of 0, the deck is skipped and the first
// listed unit is returned. A player without units yields a default PlayerUnit, so callers can fill
// their columns without a check.
store::PlayerUnit publishedUnit(CallContext& call, const store::Player& player) {
    for (const store::PlayerDeck& deck : store::listDecks(call.database, player.id, call.now)) {
        if (deck.deckId != player.currentDeckId || deck.unitIds[0] == 0) continue;
        // A leader id that finds no unit does not end the search; the loop runs on and the box
        // decides.
        if (std::optional<store::PlayerUnit> leader = store::findUnit(call.database, player.id, deck.unitIds[0]))
            return *leader;
    }
    const std::vector<store::PlayerUnit> units = store::listUnits(call.database, player.id);
    return units.empty() ? store::PlayerUnit{} : units.front();
}

// Row ids and unique ids differ by a fixed base, so row id 7 is looked up as UNIQUE_ID_BASE + 7.
std::optional<store::Player> playerById(CallContext& call, std::int64_t playerId) {
    return store::findPlayerByUniqueId(call.database, store::UNIQUE_ID_BASE + playerId);
}

void addPartnerRows(CallContext& call) {
    call.answer.touch(PARTNER_TABLE);
    for (const store::Partnership& partnership : store::listPartners(call.database, call.caller().id)) {
        const std::optional<store::Player> partner = playerById(call, partnership.partnerId);
        // A partnership whose player is not found gives no row, so the table can be shorter than
        // the stored list.
        if (!partner) continue;
        const store::PlayerUnit unit = publishedUnit(call, *partner);
        // Element comes before rarity here, while the summary row has rarity first and also
        // carries exp; the two lists are not interchangeable.
        Row row{s64(partner->id),  u32(PARTNER_STATUS), s64(store::uniqueIdOf(*partner)),
                partner->nickName, u32(partner->level), u32(unit.masterId),
                u32(unit.element), u32(unit.rarity),    u32(unit.cost),
                u32(unit.race),    u32(unit.level),     u32(unit.hp),
                u32(unit.attack),  u32(unit.defense),   u32(unit.recovery)};
        addSkillAndAbilities(row, unit);
        row.push_back(japanTime(partnership.createdAt));
        // A lastPlayedAt of 0 counts as no recorded play, and updatedAt takes its place.
        row.push_back(japanTime(partner->lastPlayedAt != 0 ? partner->lastPlayedAt : partner->updatedAt));
        call.answer.addRow(PARTNER_TABLE, std::move(row));
    }
}

void addMailRows(CallContext& call) {
    call.answer.touch(MAIL_TABLE);
    for (const store::Mail& mail : store::listMail(call.database, call.caller().id)) {
        // These defaults stay when the mail names no player or the sender is not found, so the row
        // keeps its full width.
        std::uint32_t senderLevel = 0;
        store::PlayerUnit unit;
        if (mail.fromPlayerId != 0)
            if (const std::optional<store::Player> sender = playerById(call, mail.fromPlayerId)) {
                senderLevel = sender->level;
                unit = publishedUnit(call, *sender);
            }
        // Title and sender name are the texts stored with the mail, while level and unit are read
        // from the sender at this moment. The six zeros hold their columns' places, which keeps
        // createdAt in the 21st cell.
        call.answer.addRow(MAIL_TABLE, {s64(mail.id),
                                        s64(mail.playerId),
                                        u32(static_cast<std::uint32_t>(mail.type)),
                                        u32(static_cast<std::uint32_t>(mail.status)),
                                        mail.title,
                                        mail.description,
                                        s64(mail.fromPlayerId),
                                        mail.senderName,
                                        u32(senderLevel),
                                        u32(unit.masterId),
                                        u32(unit.level),
                                        u32(mail.objectType),
                                        u32(mail.objectId),
                                        u32(mail.objectNum),
                                        u32(0),
                                        u32(0),
                                        u32(0),
                                        u32(0),
                                        u32(0),
                                        u32(0),
                                        japanTime(mail.createdAt)});
    }
}

void addSummaryRow(CallContext& call, const store::Player& player) {
    const store::PlayerUnit unit = publishedUnit(call, player);
    // The player's row id fills the first two cells. With four abilities the finished row has 26
    // cells: 16 here, seven for skills and abilities, three dates.
    Row row{s64(player.id),    s64(player.id),    s64(store::uniqueIdOf(player)),
            player.nickName,   u32(player.level), u32(unit.masterId),
            u32(unit.rarity),  u32(unit.element), u32(unit.cost),
            u32(unit.race),    s64(unit.exp),     u32(unit.level),
            u32(unit.hp),      u32(unit.attack),  u32(unit.defense),
            u32(unit.recovery)};
    addSkillAndAbilities(row, unit);
    row.push_back(japanTime(player.lastPlayedAt));
    row.push_back(japanTime(player.updatedAt));
    row.push_back(japanTime(player.createdAt));
    call.answer.addRow(SUMMARY_TABLE, std::move(row));
}

} // namespace server::api
