#pragma once
// Store receipts granted to players, one row each: a receipt's order id is granted once, whoever sends it
// again. The month's paid amount is summed from them.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <string>

#include "server/store/PlayerStore.h"

namespace server::store {

void createPurchaseTables(SQLite::Database& database);

// True when the store order has been granted before (to anyone).
bool isOrderGranted(SQLite::Database& database, const std::string& orderId);
// Records the order as granted to the player at `now` with its price in yen.
void recordGrantedOrder(SQLite::Database& database, const Player& player, const std::string& orderId,
                        std::uint32_t price, std::time_t now);
// What the player has paid in the calendar month (Japan time) that holds `now`.
std::uint32_t monthlyPaidAmount(SQLite::Database& database, const Player& player, std::time_t now);

// Writes the player's life points and jewels.
void savePlayerLifeAndJewels(SQLite::Database& database, const Player& player);

} // namespace server::store
