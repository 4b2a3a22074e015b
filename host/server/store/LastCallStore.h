#pragma once
// Each player's last call carried out, with the answer it got: a resend of the same bytes (the client's
// retry after a lost answer) gets that answer again instead of being carried out twice.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

namespace server::store {

void createLastCallTables(SQLite::Database& database);

// The stored answer when `category` and `body` are exactly the player's last call, else nothing.
std::optional<std::string> findResentAnswer(SQLite::Database& database, std::int64_t playerId,
                                            const std::string& category, const std::string& body);
void rememberCall(SQLite::Database& database, std::int64_t playerId, const std::string& category,
                  const std::string& body, const std::string& answer);

} // namespace server::store
