#pragma once
// The quest flow's books: each player's progress through the areas (stages opened, tried and cleared, a bit
// per stage number of the area) and the computer-run players who lend a unit to anyone who plays alone.
// Areas and their stages are those of the quest store, in id order; a stage's number in its area is its
// place there, from 1.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "server/content/ContentFolder.h"

namespace server::store {

// An area of the quest store: its stages in id order.
struct QuestArea {
    std::uint32_t mAreaMainId = 0;
    std::vector<std::uint32_t> stageIds;

    // Every stage's bit: what a cleared area has.
    std::int32_t fullMask() const;
    // The bit of `stageId`, 0 when it is not a stage of the area.
    std::uint64_t bitOf(std::uint32_t stageId) const;
};

// A player's row of an area that is open to them ("t_player_area").
struct PlayerArea {
    std::int64_t playerId = 0;
    std::uint32_t mAreaMainId = 0;
    std::uint32_t firstStageId = 0;
    std::uint32_t openedStageId = 0;
    std::uint64_t triedMask = 0;
    std::uint64_t clearedMask = 0;
    std::time_t updatedAt = 0;
    std::time_t createdAt = 0;
};

// A computer-run player who lends the first unit of their box.
struct ComputerAssistor {
    std::int64_t playerId = 0;
};

// Stage numbers of an area are 1 to 31 (the client's masks are 32-bit).
inline constexpr std::size_t AREA_STAGE_MAX = 31;
inline constexpr int COMPUTER_ASSISTOR_COUNT = 3;

void createQuestFlowTables(SQLite::Database& database);

// The areas of the quest store in id order; stages past the 31st of an area are left out.
std::vector<QuestArea> questAreas(SQLite::Database& database);
// The areas open to the player, in area order. A player who has none gets the first area, opened at its
// first stage; a time-limited area that no other area opens (its record in `content` says so) is open from
// the start.
std::vector<PlayerArea> openPlayerAreas(SQLite::Database& database, std::int64_t playerId,
                                        const std::vector<QuestArea>& areas, std::time_t now,
                                        const content::ContentFolder* content = nullptr);
// Records a start of `stageId`: its bit joins the tried set. False when the stage is not open to the player.
bool markStageTried(SQLite::Database& database, std::int64_t playerId, std::uint32_t stageId, std::time_t now);
// What a win changed in the books: whether it was the stage's first clear, and whether it completed its area
// for the first time.
struct StageClear {
    std::uint32_t mAreaMainId = 0;
    bool stageFirst = false;
    bool areaFirst = false;
};
// Records a win of `stageId`: its bit joins the cleared set, the next stage of the area opens, and after the
// area's last stage the next area opens at its first. Nothing when the stage is not open to the player.
std::optional<StageClear> markStageCleared(SQLite::Database& database, std::int64_t playerId, std::uint32_t stageId,
                                           std::time_t now);

// The computer-run assistors, made once (players with one unit each, the starting units of the sample data
// in turn); none when the content folder names no starting units.
std::vector<ComputerAssistor> computerAssistors(SQLite::Database& database, const content::ContentFolder& content,
                                                std::time_t now);

} // namespace server::store
