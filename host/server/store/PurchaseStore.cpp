#include "server/store/PurchaseStore.h"

#include <SQLiteCpp/Statement.h>

namespace server::store {

namespace {

constexpr std::time_t JAPAN_OFFSET_SECONDS = 9 * 3600;

// The first second (UTC) of the Japanese calendar month that holds `now`.
std::time_t monthStart(std::time_t now) {
    const std::time_t local = now + JAPAN_OFFSET_SECONDS;
    std::tm parts{};
    gmtime_r(&local, &parts);
    parts.tm_mday = 1;
    parts.tm_hour = 0;
    parts.tm_min = 0;
    parts.tm_sec = 0;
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
    insert.bind(1, orderId);
    insert.bind(2, player.id);
    insert.bind(3, price);
    insert.bind(4, static_cast<std::int64_t>(now));
    insert.exec();
}

std::uint32_t monthlyPaidAmount(SQLite::Database& database, const Player& player, std::time_t now) {
    SQLite::Statement query(database, "SELECT COALESCE(SUM(price), 0) FROM purchase_order "
                                      "WHERE player_id = ? AND granted_at >= ?");
    query.bind(1, player.id);
    query.bind(2, static_cast<std::int64_t>(monthStart(now)));
    query.executeStep();
    return static_cast<std::uint32_t>(query.getColumn(0).getInt64());
}

void savePlayerLifeAndJewels(SQLite::Database& database, const Player& player) {
    SQLite::Statement update(database, "UPDATE player SET life_point = ?, free_jewel = ?, paid_jewel = ?, "
                                       "updated_at = ? WHERE id = ?");
    update.bind(1, player.lifePoint);
    update.bind(2, player.freeJewel);
    update.bind(3, player.paidJewel);
    update.bind(4, static_cast<std::int64_t>(player.updatedAt));
    update.bind(5, player.id);
    update.exec();
}

} // namespace server::store
