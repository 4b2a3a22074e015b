#pragma once
// The players' sessions: "service/start" makes fresh keys; `today` signs the player's calls and `tomorrow`
// the answers.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace server::store {

struct Session {
    std::int64_t playerId = 0;
    std::string today;
    std::string tomorrow;
    std::string night;
    std::time_t createdAt = 0;
    std::time_t updatedAt = 0;
};

void createSessionTables(SQLite::Database& database);

// Replaces the player's session by one with fresh random keys.
Session startSession(SQLite::Database& database, std::int64_t playerId, std::time_t now);
std::optional<Session> findSession(SQLite::Database& database, std::int64_t playerId);

} // namespace server::store
