#pragma once
// Moving an account to another device: the code a player is issued for it, and the identifiers that an
// account has left behind, so that the old device is told where its player went instead of "unknown".
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace server::store {

void createPlayerTransferTables(SQLite::Database& database);

// The player's transfer code, replacing an earlier one; it works once, until `expiresAt`.
void issueTransferCode(SQLite::Database& database, std::int64_t playerId, const std::string& code,
                       std::time_t expiresAt);

// When the player's current code stops working; nothing when it has none (or spent it).
std::optional<std::time_t> transferCodeExpiry(SQLite::Database& database, std::int64_t playerId);

enum class E_TransferCheck {
    Valid,
    NoCode, // the account has no code, or another one
    Expired,
};
E_TransferCheck checkTransferCode(SQLite::Database& database, std::int64_t playerId, const std::string& code,
                                  std::time_t now);
// Spends the code and remembers the identifier the account leaves behind.
void completeTransfer(SQLite::Database& database, std::int64_t playerId, const std::string& oldIdentifier);
// Whether `identifier` belonged to an account that has moved to another device.
bool hasMovedAway(SQLite::Database& database, const std::string& identifier);

} // namespace server::store
