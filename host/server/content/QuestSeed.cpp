/*
 * Loads the stage list from the content folder and writes it to the quest store. The whole text is
 * parsed and checked before the database is touched, and one bad cell, row or stage rejects the
 * complete list. Writing then runs in a single transaction that stores each stage, clears its rows
 * and adds the new ones.
 */
#include "server/content/QuestSeed.h"

#include <SQLiteCpp/Transaction.h>
#include <picojson.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "server/store/QuestStore.h"

namespace server::content {

namespace {

constexpr const char* QUEST_FILE = "server/quests.json";
// A stage must give an array for each of these tables, though it may be empty. Rows are added in
// this order.
constexpr store::E_QuestTable SEEDED_TABLES[] = {store::E_QuestTable::Floor, store::E_QuestTable::Enemy,
                                                 store::E_QuestTable::Treasure, store::E_QuestTable::FloorGimmick,
                                                 store::E_QuestTable::EnemyRoutine};

struct SeedStage {
    store::QuestStage stage;
    std::vector<std::pair<store::E_QuestTable, store::QuestCells>> rows;
};

// A row counts only with exactly the expected number of cells, all numeric. The cast drops
// fractions, so 2.7 is stored as 2.
std::optional<store::QuestCells> readCells(const picojson::value& row, std::size_t columns) {
    if (!row.is<picojson::array>() || row.get<picojson::array>().size() != columns) return std::nullopt;
    store::QuestCells cells;
    for (const picojson::value& cell : row.get<picojson::array>()) {
        if (!cell.is<double>()) return std::nullopt;
        cells.push_back(static_cast<std::int64_t>(cell.get<double>()));
    }
    return cells;
}

std::optional<SeedStage> readStage(const picojson::value& entry) {
    // The object test has to come first, because picojson looks up keys only in objects. A missing
    // key yields a null value, which then fails its type test.
    if (!entry.is<picojson::object>() || !entry.get("id").is<double>() || !entry.get("area").is<double>() ||
        !entry.get("floorMax").is<double>() || !entry.get("advice").is<std::string>() ||
        !entry.get("tables").is<picojson::object>())
        return std::nullopt;
    SeedStage seed;
    seed.stage.mStageMainId = static_cast<std::uint32_t>(entry.get("id").get<double>());
    seed.stage.mAreaMainId = static_cast<std::uint32_t>(entry.get("area").get<double>());
    seed.stage.floorMax = static_cast<std::uint32_t>(entry.get("floorMax").get<double>());
    seed.stage.advice = entry.get("advice").get<std::string>();
    // Older content names no stamina: those stages are free.
    if (entry.get("lifePoint").is<double>())
        seed.stage.lifePoint = static_cast<std::uint32_t>(entry.get("lifePoint").get<double>());
    for (store::E_QuestTable table : SEEDED_TABLES) {
        // The table's info supplies both the key to look up in the JSON and the width that its
        // rows must have.
        const store::QuestTableInfo& info = store::questTableInfo(table);
        const picojson::value& rows = entry.get("tables").get(info.answerTable);
        if (!rows.is<picojson::array>()) return std::nullopt;
        for (const picojson::value& row : rows.get<picojson::array>()) {
            std::optional<store::QuestCells> cells = readCells(row, info.columns);
            if (!cells) return std::nullopt;
            seed.rows.emplace_back(table, std::move(*cells));
        }
    }
    return seed;
}

std::optional<std::vector<SeedStage>> readQuests(const std::string& text) {
    picojson::value document;
    // picojson's parse returns its error text, so an empty string means success.
    if (!picojson::parse(document, text).empty() || !document.is<picojson::object>() ||
        !document.get("stages").is<picojson::array>())
        return std::nullopt;
    std::vector<SeedStage> stages;
    for (const picojson::value& entry : document.get("stages").get<picojson::array>()) {
        std::optional<SeedStage> stage = readStage(entry);
        // Giving up here, rather than skipping the stage, keeps a damaged list from being seeded
        // in part.
        if (!stage) return std::nullopt;
        stages.push_back(std::move(*stage));
    }
    return stages;
}

} // namespace

int seedQuests(SQLite::Database& database, const ContentFolder& content) {
    const std::optional<std::filesystem::path> file = content.resolve(QUEST_FILE);
    if (!file) return 0;
    std::ifstream in(*file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<std::vector<SeedStage>> stages = readQuests(text);
    // An empty "stages" array is still a valid list: it passes this test and the function returns
    // 0 without a warning.
    if (!stages) {
        engine::log::warning("server: {} is not a list of quest stages; no stage is seeded", QUEST_FILE);
        return 0;
    }
    // SQLiteCpp rolls the transaction back on destruction unless it was committed, so an exception
    // in the loop leaves the earlier data in place.
    SQLite::Transaction transaction(database);
    for (const SeedStage& seed : *stages) {
        store::putQuestStage(database, seed.stage);
        // Clearing must come before the adding loop, or it would take away the rows just written.
        store::clearQuestRows(database, seed.stage.mStageMainId);
        for (const auto& [table, cells] : seed.rows)
            store::addQuestRow(database, seed.stage.mStageMainId, table, cells);
    }
    transaction.commit();
    return static_cast<int>(stages->size());
}

} // namespace server::content
