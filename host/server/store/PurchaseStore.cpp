/*
 * Keeps a row per granted store order and derives a player's monthly spending from those rows, so
 * there is no running counter to reset when a month turns. The order id is the primary key:
 * isOrderGranted looks it up before a grant, and recordGrantedOrder throws if the id is already
 * stored. The player passed in is read and not changed, so the caller updates the jewels and life
 * points first and then has them written.
 */
#include "server/store/PurchaseStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace server::store {

namespace {

constexpr std::time_t JAPAN_OFFSET_SECONDS = 9 * 3600;

// The first second (UTC) of the Japanese calendar month that holds `now`.
std::time_t monthStart(std::time_t now) {
    // Shifted nine hours ahead, the UTC fields from gmtime_r read as Japanese clock time. 20:00
    // UTC on 31 January becomes 05:00 on 1 February, so the month found is February.
    const std::time_t local = now + JAPAN_OFFSET_SECONDS;
    std::tm parts{};
    gmtime_r(&local, &parts);
    parts.tm_mday = 1;
    parts.tm_hour = 0;
    parts.tm_min = 0;
    parts.tm_sec = 0;
    // timegm reads the fields as UTC, so the nine hours come off again: midnight on 1 February in
    // Japan is 15:00 UTC on 31 January.
    return timegm(&parts) - JAPAN_OFFSET_SECONDS;
}

} // namespace

void createPurchaseTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS purchase_order ("
                  "order_id TEXT PRIMARY KEY, player_id INTEGER NOT NULL REFERENCES player(id), "
                  "price INTEGER NOT NULL, granted_at INTEGER NOT NULL)");
}

bool isOrderGranted(SQLite::Database& database, const std::string& orderId) {
    SQLite::Statement query(database, "SELECT 1 FROM purchase_order WHERE order_id = ?");
    query.bind(1, orderId);
    return query.executeStep();
}

void recordGrantedOrder(SQLite::Database& database, const Player& player, const std::string& orderId,
                        std::uint32_t price, std::time_t now) {
    SQLite::Statement insert(database,
                             "INSERT INTO purchase_order (order_id, player_id, price, granted_at) VALUES (?, ?, ?, ?)");
    SQLite::bind(insert, orderId, player.id, price, static_cast<std::int64_t>(now));
    insert.exec();
}

std::uint32_t monthlyPaidAmount(SQLite::Database& database, const Player& player, std::time_t now) {
    // SUM over no rows is NULL; COALESCE turns that into 0 for a player who has bought nothing
    // this month.
    SQLite::Statement query(database, "SELECT COALESCE(SUM(price), 0) FROM purchase_order "
                                      "WHERE player_id = ? AND granted_at >= ?");
    SQLite::bind(query, player.id, static_cast<std::int64_t>(monthStart(now)));
    query.executeStep();
    return u32At(query, 0);
}

void savePlayerLifeAndJewels(SQLite::Database& database, const Player& player) {
    SQLite::Statement update(database, "UPDATE player SET life_point = ?, free_jewel = ?, paid_jewel = ?, "
                                       "updated_at = ? WHERE id = ?");
    SQLite::bind(update, player.lifePoint, player.freeJewel, player.paidJewel,
                 static_cast<std::int64_t>(player.updatedAt), player.id);
    update.exec();
}

} // namespace server::store
