#pragma once
// The quest masters the server answers a stage start from, and the stage each player has started. A stage's
// rows are kept as the cells of the tables it answers, in the order they were added, so that every peer of
// a stage gets identical rows in identical order.
// The sample game data seeds them when the server starts (server/content/QuestSeed.h); tests add their own.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace server::store {

// The tables of a stage start that come from the stage's masters.
enum class E_QuestTable : std::uint8_t { Floor, Enemy, Treasure, FloorGimmick, EnemyRoutine, NobodyUnit };

struct QuestTableInfo {
    const char* answerTable; // the name the client reads
    const char* storeTable;  // the master table here
    std::size_t columns;     // cells of a row, in the answer's column order
};

const QuestTableInfo& questTableInfo(E_QuestTable table);

using QuestCells = std::vector<std::int64_t>;

struct QuestStage {
    std::uint32_t mStageMainId = 0;
    std::uint32_t mAreaMainId = 0;
    std::uint32_t floorMax = 0;
    std::string advice;
    // The stamina (life points) a start of the stage spends.
    std::uint32_t lifePoint = 0;
};

// The stage a player has started and not yet finished.
struct StartedStage {
    std::int64_t playerId = 0;
    std::uint32_t mStageMainId = 0;
    std::uint32_t deckId = 0;
    std::int64_t assistorPlayerId = 0;
    std::int32_t questPlayMode = 0;
    std::time_t startedAt = 0;
};

void createQuestTables(SQLite::Database& database);

// Adds or replaces a stage master; its rows stay.
void putQuestStage(SQLite::Database& database, const QuestStage& stage);
// Drops every row of the stage's tables; the stage master stays.
void clearQuestRows(SQLite::Database& database, std::uint32_t mStageMainId);
// Appends one row to a table of the stage; `cells` must have the table's column count.
void addQuestRow(SQLite::Database& database, std::uint32_t mStageMainId, E_QuestTable table, const QuestCells& cells);
std::optional<QuestStage> findQuestStage(SQLite::Database& database, std::uint32_t mStageMainId);
// The stage's rows of `table` in the order they were added.
std::vector<QuestCells> questRows(SQLite::Database& database, std::uint32_t mStageMainId, E_QuestTable table);

// Records the start, replacing the player's earlier one.
void putStartedStage(SQLite::Database& database, const StartedStage& started);
std::optional<StartedStage> findStartedStage(SQLite::Database& database, std::int64_t playerId);

} // namespace server::store
