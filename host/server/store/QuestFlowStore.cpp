/*
 * Tracks how far a player has come through the quest areas, and creates the computer-run players
 * who lend units. A row in player_area means the area is open; a missing row means it is closed.
 * The marking functions rebuild the area list from quest_stage, locate the stage, check the
 * player's row, change it in memory and write it back whole. A new player's first row comes from
 * openPlayerAreas, so until that has run here, starts and wins are refused. After that, winning an
 * area's last stage opens the next area.
 */
#include "server/store/QuestFlowStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <algorithm>
#include <array>
#include <string>

#include "server/content/StartingUnits.h"
#include "server/store/PlayerStore.h"
#include "server/store/UnitMasters.h"
#include "server/store/UnitStore.h"

namespace server::store {

namespace {

// Followed by the position plus one, so the three players are created under the endings 1, 2 and
// 3.
constexpr const char* COMPUTER_IDENTIFIER = "computer-assistor-";
// Indexed by position. Raising COMPUTER_ASSISTOR_COUNT without adding names here would leave null
// pointers in the array.
constexpr std::array<const char*, COMPUTER_ASSISTOR_COUNT> COMPUTER_NAMES = {"Brannoc", "Ilsevet", "Tomaril"};
// The area kind of a time-limited event (m_area_main area_type).
constexpr std::uint32_t TIME_LIMITED_AREA = 2;

std::optional<PlayerArea> findPlayerArea(SQLite::Database& database, std::int64_t playerId, std::uint32_t areaId) {
    SQLite::Statement query(database, "SELECT first_stage_id, opened_stage_id, tried_mask, cleared_mask, updated_at, "
                                      "created_at FROM player_area WHERE player_id = ? AND m_area_main_id = ?");
    SQLite::bind(query, playerId, static_cast<std::int64_t>(areaId));
    if (!query.executeStep()) return std::nullopt;
    PlayerArea area{playerId, areaId};
    area.firstStageId = u32At(query, 0);
    area.openedStageId = u32At(query, 1);
    // SQLite integers are signed 64-bit, so the masks are cast on the way in and back on the way
    // out, which keeps their bits.
    area.triedMask = static_cast<std::uint64_t>(query.getColumn(2).getInt64());
    area.clearedMask = static_cast<std::uint64_t>(query.getColumn(3).getInt64());
    area.updatedAt = static_cast<std::time_t>(query.getColumn(4).getInt64());
    area.createdAt = static_cast<std::time_t>(query.getColumn(5).getInt64());
    return area;
}

void savePlayerArea(SQLite::Database& database, const PlayerArea& area) {
    // Replaces the whole row under its key of player and area, so callers pass a complete
    // PlayerArea, normally one just read by findPlayerArea. A field left at its default would
    // overwrite the stored value, createdAt included.
    SQLite::Statement save(database, "INSERT OR REPLACE INTO player_area (player_id, m_area_main_id, first_stage_id, "
                                     "opened_stage_id, tried_mask, cleared_mask, updated_at, created_at) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    SQLite::bind(save, area.playerId, static_cast<std::int64_t>(area.mAreaMainId),
                 static_cast<std::int64_t>(area.firstStageId), static_cast<std::int64_t>(area.openedStageId),
                 static_cast<std::int64_t>(area.triedMask), static_cast<std::int64_t>(area.clearedMask),
                 static_cast<std::int64_t>(area.updatedAt), static_cast<std::int64_t>(area.createdAt));
    save.exec();
}

void openArea(SQLite::Database& database, std::int64_t playerId, const QuestArea& area, std::time_t now) {
    // An area already open is left alone, since writing a fresh row would wipe its masks and set
    // the player back to its first stage. This lets callers ask for the same area repeatedly.
    if (area.stageIds.empty() || findPlayerArea(database, playerId, area.mAreaMainId)) return;
    const std::uint32_t first = area.stageIds.front();
    savePlayerArea(database, {playerId, area.mAreaMainId, first, first, 0, 0, now, now});
}

// A time-limited area that no clear of another area opens.
bool opensFromTheStart(const content::ContentFolder& content, std::uint32_t areaId) {
    // An area without a readable master record counts as not open from the start.
    const std::optional<AreaMaster> master = readAreaMaster(content, areaId);
    return master && master->areaType == TIME_LIMITED_AREA && master->preClearedAreaId == 0;
}

// The area holding `stageId` and where it lies in the list of areas.
struct StagePlace {
    std::vector<QuestArea> areas;
    std::size_t areaIndex = 0;
    std::size_t stageIndex = 0;
};

std::optional<StagePlace> placeOf(SQLite::Database& database, std::uint32_t stageId) {
    // Owns a fresh copy of the whole list, so references into `place.areas` stay valid while the
    // place lives. Stages that questAreas leaves out are not found here.
    StagePlace place{questAreas(database)};
    for (std::size_t a = 0; a < place.areas.size(); ++a) {
        const std::vector<std::uint32_t>& stages = place.areas[a].stageIds;
        for (std::size_t s = 0; s < stages.size(); ++s)
            if (stages[s] == stageId) {
                place.areaIndex = a;
                place.stageIndex = s;
                return place;
            }
    }
    return std::nullopt;
}

// The player's row of the stage's area when the stage is open to them.
std::optional<PlayerArea> openRowOf(SQLite::Database& database, std::int64_t playerId, const StagePlace& place,
                                    std::uint32_t stageId) {
    std::optional<PlayerArea> row = findPlayerArea(database, playerId, place.areas[place.areaIndex].mAreaMainId);
    // Comparing ids works because an area's stages are in id order and openedStageId is the
    // furthest one open. With stages 101, 102, 103 and 102 opened, 101 can be replayed and 103 is
    // refused.
    if (!row || stageId > row->openedStageId) return std::nullopt;
    return row;
}

} // namespace

std::int32_t QuestArea::fullMask() const {
    // Three stages give (1 << 3) - 1 = 7, and no stages give 0. The shift is done in 64 bits, and
    // the cap of 31 stages keeps the result within a positive int32_t.
    return static_cast<std::int32_t>((std::uint64_t{1} << stageIds.size()) - 1);
}

std::uint64_t QuestArea::bitOf(std::uint32_t stageId) const {
    // The bit follows the stage's place in the list, not its id: the second stage of an area has 1
    // << 1 = 2. Adding a stage with a lower id to an area would therefore shift the meaning of
    // masks already stored.
    for (std::size_t i = 0; i < stageIds.size(); ++i)
        if (stageIds[i] == stageId) return std::uint64_t{1} << i;
    return 0;
}

void createQuestFlowTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS player_area (player_id INTEGER NOT NULL REFERENCES player(id), "
                  "m_area_main_id INTEGER NOT NULL, first_stage_id INTEGER NOT NULL, "
                  "opened_stage_id INTEGER NOT NULL, tried_mask INTEGER NOT NULL, cleared_mask INTEGER NOT NULL, "
                  "updated_at INTEGER NOT NULL, created_at INTEGER NOT NULL, PRIMARY KEY (player_id, m_area_main_id))");
    // The unique position fixes the order in which the assistors are listed and keeps a place from
    // being filled twice.
    database.exec("CREATE TABLE IF NOT EXISTS computer_assistor (player_id INTEGER PRIMARY KEY REFERENCES player(id), "
                  "position INTEGER NOT NULL UNIQUE)");
}

std::vector<QuestArea> questAreas(SQLite::Database& database) {
    std::vector<QuestArea> areas;
    SQLite::Statement query(database,
                            "SELECT m_area_main_id, m_stage_main_id FROM quest_stage ORDER BY m_area_main_id, "
                            "m_stage_main_id");
    while (query.executeStep()) {
        const auto areaId = u32At(query, 0);
        const auto stageId = u32At(query, 1);
        // The query sorts by area, so the rows of an area are adjacent and comparing with the last
        // entry is enough to start a new one.
        if (areas.empty() || areas.back().mAreaMainId != areaId) areas.push_back({areaId, {}});
        // Without this cap a further stage would need a bit that the signed 32-bit full mask has
        // no room for.
        if (areas.back().stageIds.size() < AREA_STAGE_MAX) areas.back().stageIds.push_back(stageId);
    }
    return areas;
}

std::vector<PlayerArea> openPlayerAreas(SQLite::Database& database, std::int64_t playerId,
                                        const std::vector<QuestArea>& areas, std::time_t now,
                                        const content::ContentFolder* content) {
    // Decided before anything is opened: a time-limited area opened first would make a new player
    // look like one who already has progress, and the first area would stay closed.
    const bool none = std::none_of(areas.begin(), areas.end(), [&](const QuestArea& area) {
        return findPlayerArea(database, playerId, area.mAreaMainId).has_value();
    });
    if (none && !areas.empty()) openArea(database, playerId, areas.front(), now);
    // With no content folder given, this step is skipped and time-limited areas get no special
    // opening.
    if (content)
        for (const QuestArea& area : areas)
            if (opensFromTheStart(*content, area.mAreaMainId)) openArea(database, playerId, area, now);
    std::vector<PlayerArea> open;
    // Looks the rows up again so that the ones just created are included, in the order of `areas`.
    for (const QuestArea& area : areas)
        if (std::optional<PlayerArea> row = findPlayerArea(database, playerId, area.mAreaMainId)) open.push_back(*row);
    return open;
}

bool markStageTried(SQLite::Database& database, std::int64_t playerId, std::uint32_t stageId, std::time_t now) {
    const std::optional<StagePlace> place = placeOf(database, stageId);
    if (!place) return false;
    std::optional<PlayerArea> row = openRowOf(database, playerId, *place, stageId);
    if (!row) return false;
    // Joining with OR makes a repeated start harmless: the bit stays set and only the update time
    // moves.
    row->triedMask |= place->areas[place->areaIndex].bitOf(stageId);
    row->updatedAt = now;
    savePlayerArea(database, *row);
    return true;
}

std::optional<StageClear> markStageCleared(SQLite::Database& database, std::int64_t playerId, std::uint32_t stageId,
                                           std::time_t now) {
    const std::optional<StagePlace> place = placeOf(database, stageId);
    if (!place) return std::nullopt;
    std::optional<PlayerArea> row = openRowOf(database, playerId, *place, stageId);
    if (!row) return std::nullopt;
    const QuestArea& area = place->areas[place->areaIndex];
    // Widened by way of uint32_t so that no sign bit could spread into the upper half of the mask.
    const auto full = static_cast<std::uint64_t>(static_cast<std::uint32_t>(area.fullMask()));
    // Both "first" answers compare the mask before and after this win, so this line and the next
    // must come before the bits are joined. With three stages and a cleared mask of 3, winning the
    // third gives 7 and areaFirst is true; another win in that area starts at 7 and reports false.
    const bool wasComplete = (row->clearedMask & full) == full;
    StageClear clear{area.mAreaMainId, (row->clearedMask & area.bitOf(stageId)) == 0, false};
    // The tried bit is set as well, so a cleared stage also counts as tried even if its start was
    // not recorded.
    row->triedMask |= area.bitOf(stageId);
    row->clearedMask |= area.bitOf(stageId);
    row->updatedAt = now;
    clear.areaFirst = !wasComplete && (row->clearedMask & full) == full;
    const bool last = place->stageIndex + 1 == area.stageIds.size();
    // Only a win of the furthest open stage moves the limit. If 103 is open and 101 is replayed,
    // setting it to 102 would close a stage the player had reached.
    if (!last && stageId == row->openedStageId) row->openedStageId = area.stageIds[place->stageIndex + 1];
    savePlayerArea(database, *row);
    // Replaying the last stage gets here again, and openArea then leaves the next area's existing
    // row untouched.
    if (last && place->areaIndex + 1 < place->areas.size())
        openArea(database, playerId, place->areas[place->areaIndex + 1], now);
    return clear;
}

std::vector<ComputerAssistor> computerAssistors(SQLite::Database& database, const content::ContentFolder& content,
                                                std::time_t now) {
    SQLite::Statement count(database, "SELECT COUNT(*) FROM computer_assistor");
    count.executeStep();
    // The starting units are read only while some assistors are still to be made; later calls go
    // straight to the listing.
    if (count.getColumn(0).getInt() < COMPUTER_ASSISTOR_COUNT) {
        const std::optional<content::StartingUnits> start = content::readStartingUnits(content);
        if (!start || start->units.empty()) return {};
        // Begins at the number already stored, so a set that was cut short is completed instead of
        // made anew: with one stored, positions 1 and 2 follow.
        for (int position = count.getColumn(0).getInt(); position < COMPUTER_ASSISTOR_COUNT; ++position) {
            Player player = createPlayer(database, COMPUTER_IDENTIFIER + std::to_string(position + 1), "", now);
            SQLite::Statement name(database, "UPDATE player SET nick_name = ? WHERE id = ?");
            SQLite::bind(name, COMPUTER_NAMES.at(static_cast<std::size_t>(position)), player.id);
            name.exec();
            // The units are dealt in turn: with two starting units, positions 0, 1 and 2 get units
            // 0, 1 and 0. The empty check above keeps the divisor from being zero.
            createUnit(database, player.id, start->units[static_cast<std::size_t>(position) % start->units.size()],
                       now);
            // Stored last, once the player has a name and a unit, because this row is what makes
            // the player count as an assistor.
            SQLite::Statement keep(database, "INSERT INTO computer_assistor (player_id, position) VALUES (?, ?)");
            SQLite::bind(keep, player.id, position);
            keep.exec();
        }
    }
    std::vector<ComputerAssistor> assistors;
    SQLite::Statement query(database, "SELECT player_id FROM computer_assistor ORDER BY position");
    while (query.executeStep()) assistors.push_back({query.getColumn(0).getInt64()});
    return assistors;
}

} // namespace server::store
