/*
 * Stores the stage masters, their table rows and the stage each player last started. The six row
 * tables share one layout, with a row's integers packed into a text column, so one set of
 * functions serves them through the name and width in TABLES. Writing goes through addQuestRow,
 * which checks the width and packs; questRows unpacks in the same order. Since adding appends, a
 * stage being filled again needs clearQuestRows first, or its old rows stay in front of the new
 * ones.
 */
#include "server/store/QuestStore.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include <array>
#include <cassert>
#include <stdexcept>

namespace server::store {

namespace {

// Cells of each answer table, by E_QuestTable.
constexpr std::array<QuestTableInfo, 6> TABLES = {{
    {"v_floor", "quest_floor", 2},
    {"v_stage_player_enemy", "quest_enemy", 12},
    {"v_treasure", "quest_treasure", 7},
    {"v_floor_gimmick", "quest_floor_gimmick", 6},
    {"v_enemy_routine", "quest_enemy_routine", 10},
    {"m_stage_nobody_unit", "quest_nobody_unit", 21},
}};

} // namespace

// The enum value is the index, so TABLES must list its entries in the order of E_QuestTable. A
// value outside the table throws std::out_of_range.
const QuestTableInfo& questTableInfo(E_QuestTable table) { return TABLES.at(static_cast<std::size_t>(table)); }

void createQuestTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS quest_stage (m_stage_main_id INTEGER PRIMARY KEY, "
                  "m_area_main_id INTEGER NOT NULL, floor_max INTEGER NOT NULL, advice TEXT NOT NULL, "
                  "life_point INTEGER NOT NULL DEFAULT 0)");
    // A store made before stages had a stamina cost gets the column; the next seeding fills it.
    SQLite::Statement columns(database, "SELECT 1 FROM pragma_table_info('quest_stage') WHERE name = 'life_point'");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so the column has to be added
    // separately. The check is needed because adding a column that is already there is an error,
    // and the default gives existing rows a value for the NOT NULL column.
    if (!columns.executeStep())
        database.exec("ALTER TABLE quest_stage ADD COLUMN life_point INTEGER NOT NULL DEFAULT 0");
    // One table per kind of row: the stage, the position of the row and its cells packed in order.
    for (const QuestTableInfo& info : TABLES)
        database.exec(std::string("CREATE TABLE IF NOT EXISTS ") + info.storeTable +
                      " (m_stage_main_id INTEGER NOT NULL, position INTEGER NOT NULL, cells TEXT NOT NULL, "
                      "PRIMARY KEY (m_stage_main_id, position))");
    // Keyed by player alone, so a player has at most one started stage.
    database.exec("CREATE TABLE IF NOT EXISTS quest_started (player_id INTEGER PRIMARY KEY REFERENCES player(id), "
                  "m_stage_main_id INTEGER NOT NULL, deck_id INTEGER NOT NULL, assistor_player_id INTEGER NOT NULL, "
                  "quest_play_mode INTEGER NOT NULL, started_at INTEGER NOT NULL)");
}

namespace {

// Each cell is followed by a comma, the last one too: 3 and -1 become "3,-1,". splitCells relies
// on that closing comma.
std::string joinCells(const QuestCells& cells) {
    std::string text;
    for (std::int64_t cell : cells) text += std::to_string(cell) + ",";
    return text;
}

QuestCells splitCells(const std::string& text) {
    QuestCells cells;
    std::size_t start = 0;
    // A cell ends at its comma. For "3,-1," the commas at 1 and 4 give 3 and -1, then the search
    // from 5 finds nothing and the loop ends. Text after the last comma would be dropped, and an
    // empty text gives no cells.
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        cells.push_back(std::stoll(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return cells;
}

} // namespace

void putQuestStage(SQLite::Database& database, const QuestStage& stage) {
    // A replace rewrites the whole row, so a column missing from this list would fall back to its
    // default when a stage is stored again.
    SQLite::Statement put(database, "INSERT OR REPLACE INTO quest_stage (m_stage_main_id, m_area_main_id, floor_max, "
                                    "advice, life_point) VALUES (?, ?, ?, ?, ?)");
    SQLite::bind(put, static_cast<std::int64_t>(stage.mStageMainId), static_cast<std::int64_t>(stage.mAreaMainId),
                 static_cast<std::int64_t>(stage.floorMax), stage.advice, static_cast<std::int64_t>(stage.lifePoint));
    put.exec();
}

void clearQuestRows(SQLite::Database& database, std::uint32_t mStageMainId) {
    for (const QuestTableInfo& info : TABLES) {
        // A table name cannot be bound as a parameter, so it is joined into the text; it comes
        // from the constants in TABLES, while the stage id is bound.
        SQLite::Statement clear(database, std::string("DELETE FROM ") + info.storeTable + " WHERE m_stage_main_id = ?");
        clear.bind(1, static_cast<std::int64_t>(mStageMainId));
        clear.exec();
    }
}

void addQuestRow(SQLite::Database& database, std::uint32_t mStageMainId, E_QuestTable table, const QuestCells& cells) {
    const QuestTableInfo& info = questTableInfo(table);
    // Checked before anything is written, since the packed text has no column count of its own
    // that the database could enforce.
    if (cells.size() != info.columns) throw std::invalid_argument(std::string("a row of ") + info.answerTable);
    // The next position is the number of rows the stage has in this table: 0, then 1, then 2. This
    // holds while rows are removed a stage at a time, as clearQuestRows does; deleting one from
    // the middle would make the next count collide with a position in use.
    SQLite::Statement put(database, std::string("INSERT INTO ") + info.storeTable +
                                        " (m_stage_main_id, position, cells) VALUES (?, (SELECT COUNT(*) FROM " +
                                        info.storeTable + " WHERE m_stage_main_id = ?), ?)");
    SQLite::bind(put, static_cast<std::int64_t>(mStageMainId), static_cast<std::int64_t>(mStageMainId),
                 joinCells(cells));
    put.exec();
}

std::optional<QuestStage> findQuestStage(SQLite::Database& database, std::uint32_t mStageMainId) {
    SQLite::Statement query(database, "SELECT m_area_main_id, floor_max, advice, life_point FROM quest_stage "
                                      "WHERE m_stage_main_id = ?");
    query.bind(1, static_cast<std::int64_t>(mStageMainId));
    if (!query.executeStep()) return std::nullopt;
    // Filled by position, so the values must follow the field order of QuestStage.
    return QuestStage{mStageMainId, u32At(query, 0), u32At(query, 1), query.getColumn(2).getString(), u32At(query, 3)};
}

std::vector<QuestCells> questRows(SQLite::Database& database, std::uint32_t mStageMainId, E_QuestTable table) {
    // Without the ORDER BY, SQLite promises no order, and callers rely on getting the rows as they
    // were added.
    SQLite::Statement query(database, std::string("SELECT cells FROM ") + questTableInfo(table).storeTable +
                                          " WHERE m_stage_main_id = ? ORDER BY position");
    query.bind(1, static_cast<std::int64_t>(mStageMainId));
    std::vector<QuestCells> rows;
    while (query.executeStep()) rows.push_back(splitCells(query.getColumn(0).getString()));
    return rows;
}

void putStartedStage(SQLite::Database& database, const StartedStage& started) {
    // The player id is the primary key, so a new start overwrites the earlier one without a
    // separate delete.
    SQLite::Statement put(database, "INSERT OR REPLACE INTO quest_started (player_id, m_stage_main_id, deck_id, "
                                    "assistor_player_id, quest_play_mode, started_at) VALUES (?, ?, ?, ?, ?, ?)");
    SQLite::bind(put, started.playerId, static_cast<std::int64_t>(started.mStageMainId),
                 static_cast<std::int64_t>(started.deckId), started.assistorPlayerId, started.questPlayMode,
                 static_cast<std::int64_t>(started.startedAt));
    put.exec();
}

std::optional<StartedStage> findStartedStage(SQLite::Database& database, std::int64_t playerId) {
    SQLite::Statement query(database, "SELECT m_stage_main_id, deck_id, assistor_player_id, quest_play_mode, "
                                      "started_at FROM quest_started WHERE player_id = ?");
    query.bind(1, playerId);
    if (!query.executeStep()) return std::nullopt;
    return StartedStage{playerId,
                        u32At(query, 0),
                        u32At(query, 1),
                        query.getColumn(2).getInt64(),
                        query.getColumn(3).getInt(),
                        static_cast<std::time_t>(query.getColumn(4).getInt64())};
}

} // namespace server::store
