/*
 * Holds one remembered call per player, which findResentAnswer compares with an incoming call and
 * rememberCall overwrites. Only the latest call can therefore be recognised as a resend.
 */
#include "server/store/LastCallStore.h"

#include <SQLiteCpp/Statement.h>

namespace server::store {

void createLastCallTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS last_call ("
                  "player_id INTEGER PRIMARY KEY REFERENCES player(id), category TEXT NOT NULL, "
                  "body BLOB NOT NULL, answer BLOB NOT NULL)");
}

std::optional<std::string> findResentAnswer(SQLite::Database& database, std::int64_t playerId,
                                            const std::string& category, const std::string& body) {
    SQLite::Statement query(database, "SELECT answer FROM last_call WHERE player_id = ? AND category = ? AND body = ?");
    query.bind(1, playerId);
    query.bind(2, category);
    // Bound with its length as a blob, so zero bytes count, and it matches the stored body, which
    // is bound the same way; SQLite never treats text and blob as equal.
    query.bind(3, body.data(), static_cast<int>(body.size()));
    if (!query.executeStep()) return std::nullopt;
    const SQLite::Column answer = query.getColumn(0);
    // Copied out because the blob's memory belongs to the query and goes with it.
    return std::string(static_cast<const char*>(answer.getBlob()), static_cast<std::size_t>(answer.getBytes()));
}

void rememberCall(SQLite::Database& database, std::int64_t playerId, const std::string& category,
                  const std::string& body, const std::string& answer) {
    // player_id is the primary key, so the player's earlier row is replaced.
    SQLite::Statement replace(database, "INSERT OR REPLACE INTO last_call (player_id, category, body, answer) "
                                        "VALUES (?, ?, ?, ?)");
    replace.bind(1, playerId);
    replace.bind(2, category);
    replace.bind(3, body.data(), static_cast<int>(body.size()));
    replace.bind(4, answer.data(), static_cast<int>(answer.size()));
    replace.exec();
}

} // namespace server::store
