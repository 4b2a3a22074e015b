/*
 * Works out regained stamina from a stored start time instead of a running timer. regainLifePoints
 * turns whole intervals into points and moves the start forward by just those intervals, while
 * spendLifePoints restarts it when the player leaves the maximum. Call regainLifePoints first, so
 * that spending compares an up-to-date count with the maximum.
 */
#include "server/store/LifePointClock.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <optional>

namespace server::store {

namespace {

std::optional<std::time_t> clockOf(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT since FROM life_point_clock WHERE player_id = ?");
    query.bind(1, playerId);
    if (!query.executeStep()) return std::nullopt;
    return static_cast<std::time_t>(query.getColumn(0).getInt64());
}

void setClock(SQLite::Database& database, std::int64_t playerId, std::time_t since) {
    SQLite::Statement put(database, "INSERT OR REPLACE INTO life_point_clock (player_id, since) VALUES (?, ?)");
    SQLite::bind(put, playerId, static_cast<std::int64_t>(since));
    put.exec();
}

void saveLifePoint(SQLite::Database& database, const Player& player) {
    SQLite::Statement update(database, "UPDATE player SET life_point = ? WHERE id = ?");
    SQLite::bind(update, static_cast<std::int64_t>(player.lifePoint), player.id);
    update.exec();
}

} // namespace

void createLifePointTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS life_point_clock (player_id INTEGER PRIMARY KEY REFERENCES player(id), "
                  "since INTEGER NOT NULL)");
}

void regainLifePoints(SQLite::Database& database, Player& player, std::time_t now) {
    player.lifePointRecoverSeconds = 0;
    // At the maximum, or past it after a refill, the clock waits until a point is spent.
    if (player.lifePoint >= player.lifePointMax) return;
    const std::time_t since = clockOf(database, player.id).value_or(now);
    // A time earlier than the stored start counts as no time passed, which keeps a negative value
    // out of the unsigned cast below.
    const std::time_t elapsed = std::max<std::time_t>(0, now - since);
    const auto regained = static_cast<std::uint32_t>(elapsed / LIFE_POINT_SECONDS);
    if (regained > 0) {
        player.lifePoint = std::min(player.lifePointMax, player.lifePoint + regained);
        saveLifePoint(database, player);
    }
    // The stored start is left as it is here; spendLifePoints overwrites it when the player next
    // drops below the maximum.
    if (player.lifePoint >= player.lifePointMax) return;
    // Keeps the part of an interval already waited. With 47 of 50 points, a start of 1000 and now
    // 1400, 400 seconds give 2 points, the start moves to 1360 and 140 seconds remain.
    const std::time_t moved = since + static_cast<std::time_t>(regained) * LIFE_POINT_SECONDS;
    // A player below the maximum without a row gets one starting now, or no time would ever add
    // up.
    if (moved != since || !clockOf(database, player.id)) setClock(database, player.id, moved);
    player.lifePointRecoverSeconds = static_cast<std::uint32_t>(LIFE_POINT_SECONDS - (now - moved));
}

void spendLifePoints(SQLite::Database& database, Player& player, std::uint32_t points, std::time_t now) {
    if (points == 0) return;
    // Checked before the points are taken off. A player already below the maximum keeps the
    // running clock and the time waited so far.
    if (player.lifePoint >= player.lifePointMax) {
        setClock(database, player.id, now);
        player.lifePointRecoverSeconds = LIFE_POINT_SECONDS;
    }
    // Spending more than is held stops at 0 instead of wrapping the unsigned count.
    player.lifePoint -= std::min(points, player.lifePoint);
    saveLifePoint(database, player);
}

} // namespace server::store
