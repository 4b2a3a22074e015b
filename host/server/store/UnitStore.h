#pragma once
// The players' units: one row each, in the columns the client's "v_player_unit" shows.
#include <SQLiteCpp/Database.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "server/store/PlayerStore.h"
#include "server/store/UnitMasters.h"

namespace server::store {

struct PlayerUnit {
    std::int64_t id = 0;
    std::int64_t playerId = 0;
    std::uint32_t masterId = 0;
    std::uint32_t rarity = 0;
    std::uint32_t element = 0;
    std::uint32_t cost = 0;
    std::uint32_t race = 0;
    std::int64_t exp = 0;
    std::uint32_t level = 1;
    std::uint32_t levelFactor = 0;
    std::uint32_t hp = 0, plusHp = 0;
    std::uint32_t attack = 0, plusAttack = 0;
    std::uint32_t defense = 0, plusDefense = 0;
    std::uint32_t recovery = 0, plusRecovery = 0;
    std::uint32_t skillId = 0;
    std::int32_t skillLevel = 0;
    std::uint32_t leaderSkillId = 0;
    bool favorite = false;
    bool isNew = false;
    std::array<std::uint32_t, 4> abilityIds{};
    std::time_t createdAt = 0;
    std::time_t updatedAt = 0;
};

void createUnitTables(SQLite::Database& database);

// A new unit of `master` at level 1, marked new, for the player.
PlayerUnit createUnit(SQLite::Database& database, std::int64_t playerId, const UnitMaster& master, std::time_t now);
// The player's units by ascending id.
std::vector<PlayerUnit> listUnits(SQLite::Database& database, std::int64_t playerId);
// The player's unit of that id; another player's unit is not found.
std::optional<PlayerUnit> findUnit(SQLite::Database& database, std::int64_t playerId, std::int64_t unitId);
// Writes every column of the unit back.
void saveUnit(SQLite::Database& database, const PlayerUnit& unit);
void deleteUnit(SQLite::Database& database, const PlayerUnit& unit);

// The player's gold, jewels and unit box as a unit call leaves them.
void savePlayerPurse(SQLite::Database& database, const Player& player);

} // namespace server::store
