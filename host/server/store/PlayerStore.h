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
    // Seconds to the next life point as of the call, below the maximum; not a column (the life point clock).
    std::uint32_t lifePointRecoverSeconds = 0;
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

// Public player numbers start here, so they never look like row ids: nine digits, as players type them.
constexpr std::int64_t UNIQUE_ID_BASE = 100000000;
// The number a player shows and types (the device change asks for it).
inline std::int64_t uniqueIdOf(const Player& player) { return UNIQUE_ID_BASE + player.id; }

void createPlayerTables(SQLite::Database& database);

// A new player with the starting values, its identifier and token as given.
Player createPlayer(SQLite::Database& database, const std::string& identifier, const std::string& tokenUuid,
                    std::time_t now);
std::optional<Player> findPlayer(SQLite::Database& database, const std::string& identifier);
std::optional<Player> findPlayerByUniqueId(SQLite::Database& database, std::int64_t uniqueId);
// Records the tutorial screens the device has shown; nothing is written when the value is unchanged.
void setTutorialDisped(SQLite::Database& database, Player& player, std::int32_t value, std::time_t now);

// Moves the tutorial forward to `scene`; progress never goes back, so a late or repeated report changes nothing.
void advanceTutorialScene(SQLite::Database& database, Player& player, std::uint32_t scene, std::time_t now);
void renamePlayer(SQLite::Database& database, Player& player, const std::string& nickName, std::time_t now);
// Gives the account a new identifier: the device that held the old one can no longer act for it.
void changeIdentifier(SQLite::Database& database, Player& player, const std::string& identifier, std::time_t now);

} // namespace server::store
