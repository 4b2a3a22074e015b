#pragma once
// The stamina clock: one life point comes back every LIFE_POINT_SECONDS up to the player's maximum, counted
// from the moment the player last fell below it. Each call brings the player's points up to date first, so
// every answer shows the stamina of its own moment.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>

#include "server/store/PlayerStore.h"

namespace server::store {

// As the header counts it down between answers.
inline constexpr std::uint32_t LIFE_POINT_SECONDS = 180;

void createLifePointTables(SQLite::Database& database);

// Adds the points regained since the clock last moved and sets `player.lifePointRecoverSeconds`.
void regainLifePoints(SQLite::Database& database, Player& player, std::time_t now);
// Spends `points` (at most those held); the clock starts now when the player was at the maximum.
void spendLifePoints(SQLite::Database& database, Player& player, std::uint32_t points, std::time_t now);

} // namespace server::store
