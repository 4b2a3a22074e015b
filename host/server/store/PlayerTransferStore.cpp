/*
 * Keeps the records behind moving an account: one current code per player, and the identifiers
 * accounts have left. A code is issued, checked as often as needed, and removed by
 * completeTransfer, which also records the old identifier for hasMovedAway. The player's own row
 * is not changed here.
 */
#include "server/store/PlayerTransferStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

namespace server::store {

void createPlayerTransferTables(SQLite::Database& database) {
    // The player is the primary key, so there can be only one code per player; issuing a new one
    // replaces the old code and its expiry.
    database.exec("CREATE TABLE IF NOT EXISTS transfer_code (player_id INTEGER PRIMARY KEY REFERENCES player(id), "
                  "code TEXT NOT NULL, expires_at INTEGER NOT NULL)");
    database.exec("CREATE TABLE IF NOT EXISTS moved_identifier (identifier TEXT PRIMARY KEY, "
                  "player_id INTEGER NOT NULL REFERENCES player(id))");
}

void issueTransferCode(SQLite::Database& database, std::int64_t playerId, const std::string& code,
                       std::time_t expiresAt) {
    SQLite::Statement insert(database, "INSERT OR REPLACE INTO transfer_code (player_id, code, expires_at) "
                                       "VALUES (?, ?, ?)");
    SQLite::bind(insert, playerId, code, static_cast<std::int64_t>(expiresAt));
    insert.exec();
}

// Returns the stored time even when it has passed, so the caller has to compare it with the clock.
std::optional<std::time_t> transferCodeExpiry(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT expires_at FROM transfer_code WHERE player_id = ?");
    query.bind(1, playerId);
    if (!query.executeStep()) return std::nullopt;
    return static_cast<std::time_t>(query.getColumn(0).getInt64());
}

E_TransferCheck checkTransferCode(SQLite::Database& database, std::int64_t playerId, const std::string& code,
                                  std::time_t now) {
    // Player and code must match together, so a wrong code and a player without one both end as
    // NoCode.
    SQLite::Statement query(database, "SELECT expires_at FROM transfer_code WHERE player_id = ? AND code = ?");
    SQLite::bind(query, playerId, code);
    if (!query.executeStep()) return E_TransferCheck::NoCode;
    // The expiry second itself still counts: with expires_at 1000, a check at 1000 is Valid and
    // one at 1001 is Expired. Checking does not spend the code.
    return query.getColumn(0).getInt64() < now ? E_TransferCheck::Expired : E_TransferCheck::Valid;
}

// `oldIdentifier` has to be the value from before changeIdentifier, which overwrites the one in
// the Player.
void completeTransfer(SQLite::Database& database, std::int64_t playerId, const std::string& oldIdentifier) {
    SQLite::Statement spend(database, "DELETE FROM transfer_code WHERE player_id = ?");
    spend.bind(1, playerId);
    spend.exec();
    // REPLACE lets an identifier that was recorded before be recorded again, now pointing to this
    // player, instead of failing on the primary key.
    SQLite::Statement remember(database, "INSERT OR REPLACE INTO moved_identifier (identifier, player_id) "
                                         "VALUES (?, ?)");
    SQLite::bind(remember, oldIdentifier, playerId);
    remember.exec();
}

bool hasMovedAway(SQLite::Database& database, const std::string& identifier) {
    SQLite::Statement query(database, "SELECT 1 FROM moved_identifier WHERE identifier = ?");
    query.bind(1, identifier);
    return query.executeStep();
}

} // namespace server::store
