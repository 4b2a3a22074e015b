#pragma once
// The players: one row each, made by "service/initialize" and found by the identifier ("uiid") that every
// later call carries.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace server::store {

struct Player {
    std::int64_t id = 0;
    std::string identifier;
    std::string tokenUuid;
    std::string nickName;
    std::int64_t exp = 0;
    std::uint32_t level = 0;
    std::uint32_t unitCapacity = 0;
    std::uint32_t costCapacity = 0;
    std::uint32_t partnerCapacity = 0;
    std::uint32_t lifePoint = 0;
    std::uint32_t lifePointMax = 0;
    std::uint32_t gold = 0;
    std::uint32_t freeJewel = 0;
    std::uint32_t paidJewel = 0;
    std::uint32_t partnerPoint = 0;
    std::uint32_t tutorialScene = 0;
    std::int32_t tutorialDisped = 0;
    std::uint32_t currentDeckId = 0;
    std::uint32_t lastPlayedStageId = 0;
    std::time_t lastPlayedAt = 0;
    std::time_t createdAt = 0;
    std::time_t updatedAt = 0;
};

void createPlayerTables(SQLite::Database& database);

// A new player with the starting values, its identifier and token as given.
Player createPlayer(SQLite::Database& database, const std::string& identifier, const std::string& tokenUuid,
                    std::time_t now);
std::optional<Player> findPlayer(SQLite::Database& database, const std::string& identifier);
// Records the tutorial screens the device has shown; nothing is written when the value is unchanged.
void setTutorialDisped(SQLite::Database& database, Player& player, std::int32_t value, std::time_t now);

} // namespace server::store
