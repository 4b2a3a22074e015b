/*
 * Turns single-record MessagePack files into typed master structs. A reader resolves a path from
 * table and id, unpacks the row, checks that it is an array long enough for its table, and picks
 * cells by column position. Failures along the way, from a missing file to a cell of the wrong
 * type, end as an empty optional instead of an exception. The list readers gather ids from the
 * file names first, then go through the same single-record readers and leave out what those
 * refuse.
 */
#include "server/store/UnitMasters.h"

#include <msgpack.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace server::store {

namespace {

namespace fs = std::filesystem;

constexpr const char* MASTER_FOLDER = "master_data/";
constexpr const char* UNIT_TABLE = "m_unit_main";
constexpr const char* EVOLUTION_TABLE = "m_unit_evolution_main";
constexpr const char* MATERIAL_TABLE = "m_unit_evolution_material";
constexpr const char* CONST_TABLE = "m_const_main";
constexpr const char* AREA_TABLE = "m_area_main";
constexpr const char* RECORD_EXTENSION = ".dat";
// Ids are unsigned 32-bit: longer names are no record of ours.
constexpr std::size_t MAX_ID_DIGITS = 9;

// Column positions of the rows, in the tables' wire order.
enum UnitColumn : std::size_t {
    // The values are array positions, so order is everything: a column inserted or removed here
    // shifts all that follow. U_COLUMNS comes last and thus equals the count, 33, which is the
    // shortest row accepted. Columns that are not read, such as U_NAME, stay listed to hold their
    // place.
    U_ID = 0,
    U_RARITY,
    U_ELEMENT,
    U_COST,
    U_RACE,
    U_LEVEL_MAX,
    U_LEVEL_FACTOR,
    U_GROWTH_FACTOR,
    U_NAME,
    U_SIZE,
    U_HP,
    U_HP_MAX,
    U_PLUS_HP_MAX,
    U_ATTACK,
    U_ATTACK_MAX,
    U_PLUS_ATTACK_MAX,
    U_DEFENSE,
    U_DEFENSE_MAX,
    U_PLUS_DEFENSE_MAX,
    U_RECOVERY,
    U_RECOVERY_MAX,
    U_PLUS_RECOVERY_MAX,
    U_MATERIAL_PLUS_HP,
    U_MATERIAL_PLUS_ATTACK,
    U_MATERIAL_PLUS_DEFENSE,
    U_MATERIAL_PLUS_RECOVERY,
    U_ENHANCEMENT_EXP,
    U_PRICE,
    U_SKILL,
    U_LEADER_SKILL,
    U_DESCRIPTION,
    U_ABILITY_1,
    U_ABILITY_2,
    U_COLUMNS
};
enum EvolutionColumn : std::size_t { E_ID = 0, E_TYPE, E_UNIT, E_EVOLVED_UNIT, E_GOLD, E_GROUP, E_COLUMNS };
enum ConstColumn : std::size_t { C_ID = 0, C_DESCRIPTION, C_KEY, C_INT_VALUE, C_COLUMNS };
enum AreaColumn : std::size_t {
    A_ID = 0,
    A_TYPE,
    A_OPEN_CONDITION,
    A_VIEW_ORDER,
    A_NAME,
    A_DESCRIPTION,
    A_PRE_CLEARED,
    A_COLUMNS
};
enum MaterialColumn : std::size_t { M_ID = 0, M_GROUP, M_OBJECT_TYPE, M_OBJECT_ID, M_OBJECT_NUM, M_COLUMNS };

// A row of at least `columns` elements, kept with the zone that holds it.
struct Row {
    msgpack::object_handle handle;
    const msgpack::object_array* elements = nullptr;

    // Unsigned columns may travel as the negative number of the same bits.
    std::uint32_t u32(std::size_t column) const {
        // The column is not checked against the row here; it has to lie below the count that was
        // passed to readRow.
        const msgpack::object& cell = elements->ptr[column];
        if (cell.type == msgpack::type::POSITIVE_INTEGER) return static_cast<std::uint32_t>(cell.via.u64);
        // The cast keeps the low 32 bits: a cell of -1 becomes 4294967295.
        if (cell.type == msgpack::type::NEGATIVE_INTEGER) return static_cast<std::uint32_t>(cell.via.i64);
        // Strings, nil, floats and the like end here; guarded() turns the throw into an empty
        // result.
        throw msgpack::type_error();
    }
};

std::optional<Row> readRow(const fs::path& file, std::size_t columns) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without end-of-file, and leaves here.
    // An empty file gets past this test, but unpack then throws for want of bytes and the catch
    // below answers it.
    if (!in.good() && !in.eof()) return std::nullopt;
    try {
        Row row{msgpack::unpack(bytes.data(), bytes.size()), nullptr};
        const msgpack::object& object = row.handle.get();
        // Longer rows pass, so columns appended to a table do not disturb these readers; a shorter
        // one is refused before a cell is touched.
        if (object.type != msgpack::type::ARRAY || object.via.array.size < columns) return std::nullopt;
        row.elements = &object.via.array;
        return row;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Row> readRecord(const content::ContentFolder& content, const char* table, std::uint32_t id,
                              std::size_t columns) {
    // For example, table m_unit_main and id 12 give "master_data/m_unit_main/12.dat".
    const auto file = content.resolve(std::string(MASTER_FOLDER) + table + "/" + std::to_string(id) + RECORD_EXTENSION);
    if (!file) return std::nullopt;
    return readRow(*file, columns);
}

// A row whose cells are not numbers where numbers belong is no record either.
template <class Read>
auto guarded(Read read) -> decltype(read()) {
    // Catches the type error of u32() alone; other exceptions pass through. The callers' lambdas
    // spell out their optional return type because they return both nullopt and a value, and that
    // type becomes this function's own.
    try {
        return read();
    } catch (const msgpack::type_error&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<UnitMaster> readUnitMaster(const content::ContentFolder& content, std::uint32_t id) {
    const auto row = readRecord(content, UNIT_TABLE, id, U_COLUMNS);
    if (!row) return std::nullopt;
    // Just the columns used below must be numbers. Name, size, description and the four
    // U_MATERIAL_PLUS columns are skipped, so their content cannot cause a refusal.
    return guarded([&]() -> std::optional<UnitMaster> {
        UnitMaster unit;
        unit.id = row->u32(U_ID);
        unit.rarity = row->u32(U_RARITY);
        unit.element = row->u32(U_ELEMENT);
        unit.cost = row->u32(U_COST);
        unit.race = row->u32(U_RACE);
        unit.levelMax = row->u32(U_LEVEL_MAX);
        unit.levelFactor = row->u32(U_LEVEL_FACTOR);
        unit.growthFactor = row->u32(U_GROWTH_FACTOR);
        unit.hp = row->u32(U_HP);
        unit.hpMax = row->u32(U_HP_MAX);
        unit.plusHpMax = row->u32(U_PLUS_HP_MAX);
        unit.attack = row->u32(U_ATTACK);
        unit.attackMax = row->u32(U_ATTACK_MAX);
        unit.plusAttackMax = row->u32(U_PLUS_ATTACK_MAX);
        unit.defense = row->u32(U_DEFENSE);
        unit.defenseMax = row->u32(U_DEFENSE_MAX);
        unit.plusDefenseMax = row->u32(U_PLUS_DEFENSE_MAX);
        unit.recovery = row->u32(U_RECOVERY);
        unit.recoveryMax = row->u32(U_RECOVERY_MAX);
        unit.plusRecoveryMax = row->u32(U_PLUS_RECOVERY_MAX);
        unit.enhancementExp = row->u32(U_ENHANCEMENT_EXP);
        unit.price = row->u32(U_PRICE);
        unit.skillId = row->u32(U_SKILL);
        unit.leaderSkillId = row->u32(U_LEADER_SKILL);
        unit.abilityId1 = row->u32(U_ABILITY_1);
        unit.abilityId2 = row->u32(U_ABILITY_2);
        // A level factor of 0 would divide by zero in every level formula.
        if (unit.id != id || unit.levelFactor == 0 || unit.levelMax == 0) return std::nullopt;
        return unit;
    });
}

std::optional<EvolutionMaster> readEvolutionMaster(const content::ContentFolder& content, std::uint32_t id) {
    const auto row = readRecord(content, EVOLUTION_TABLE, id, E_COLUMNS);
    if (!row) return std::nullopt;
    return guarded([&]() -> std::optional<EvolutionMaster> {
        EvolutionMaster evolution{row->u32(E_ID),           row->u32(E_TYPE), row->u32(E_UNIT),
                                  row->u32(E_EVOLVED_UNIT), row->u32(E_GOLD), row->u32(E_GROUP)};
        // The row must carry the id its file is named by; a record filed under another number
        // counts as missing.
        if (evolution.id != id) return std::nullopt;
        return evolution;
    });
}

namespace {

// The ids of the records in `folder`, ascending: files named by a number, nothing else.
std::vector<std::uint32_t> recordIds(const fs::path& folder) {
    std::vector<std::uint32_t> ids;
    std::error_code error;
    // The error_code overloads do not throw for a folder that is missing or cannot be listed: the
    // loop ends and the ids found so far, perhaps none, are returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string stem = it->path().stem().string();
        // The digit test and the length limit must come before stoul: it throws on text without a
        // number, and nine digits reach at most 999999999, which fits 32 bits.
        if (it->path().extension() != RECORD_EXTENSION || stem.empty() || stem.size() > MAX_ID_DIGITS ||
            !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        ids.push_back(static_cast<std::uint32_t>(std::stoul(stem)));
    }
    // Directory order is unspecified; the ascending order that the list readers promise comes from
    // this sort.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<EvolutionMaterial> readEvolutionMaterial(const content::ContentFolder& content, std::uint32_t id) {
    const auto row = readRecord(content, MATERIAL_TABLE, id, M_COLUMNS);
    if (!row) return std::nullopt;
    return guarded([&]() -> std::optional<EvolutionMaterial> {
        return EvolutionMaterial{row->u32(M_ID), row->u32(M_GROUP), row->u32(M_OBJECT_TYPE), row->u32(M_OBJECT_ID),
                                 row->u32(M_OBJECT_NUM)};
    });
}

fs::path tableFolder(const content::ContentFolder& content, const char* table) {
    // Used just to list file names. The records themselves are still opened through resolve() in
    // readRecord.
    return content.root() / MASTER_FOLDER / table;
}

} // namespace

std::vector<EvolutionMaterial> readEvolutionMaterials(const content::ContentFolder& content,
                                                      const EvolutionMaster& evolution) {
    // The material folder sits beside the evolution's own record, which the content folder vouches for;
    // each material is then opened by its name through the content folder again.
    const auto evolutionFile = content.resolve(std::string(MASTER_FOLDER) + EVOLUTION_TABLE + "/" +
                                               std::to_string(evolution.id) + RECORD_EXTENSION);
    // An evolution without a resolvable record gives the same empty list as a group without
    // materials, so a caller cannot tell the two apart.
    if (!evolutionFile) return {};
    std::vector<EvolutionMaterial> group;
    // Two parent steps lead from ".../master_data/m_unit_evolution_main/5.dat" to
    // ".../master_data", where the material table lies. Group membership is known only from inside
    // the rows, so the whole material table is read on each call; for many evolutions, one
    // readAllEvolutionMaterials call and a match on groupId costs far less.
    for (std::uint32_t id : recordIds(evolutionFile->parent_path().parent_path() / MATERIAL_TABLE))
        if (const auto material = readEvolutionMaterial(content, id);
            material && material->groupId == evolution.materialGroupId)
            group.push_back(*material);
    return group;
}

std::vector<EvolutionMaster> readEvolutionMasters(const content::ContentFolder& content) {
    std::vector<EvolutionMaster> evolutions;
    // Unreadable records are passed over silently, so the list can be shorter than the folder.
    for (std::uint32_t id : recordIds(tableFolder(content, EVOLUTION_TABLE)))
        if (const auto evolution = readEvolutionMaster(content, id)) evolutions.push_back(*evolution);
    return evolutions;
}

std::vector<EvolutionMaterial> readAllEvolutionMaterials(const content::ContentFolder& content) {
    std::vector<EvolutionMaterial> materials;
    for (std::uint32_t id : recordIds(tableFolder(content, MATERIAL_TABLE)))
        if (const auto material = readEvolutionMaterial(content, id)) materials.push_back(*material);
    return materials;
}

std::optional<std::int32_t> readConstInt(const content::ContentFolder& content, std::uint32_t id) {
    const auto row = readRecord(content, CONST_TABLE, id, C_COLUMNS);
    if (!row) return std::nullopt;
    return guarded([&]() -> std::optional<std::int32_t> {
        if (row->u32(C_ID) != id) return std::nullopt;
        // Constants are signed, and the trip through u32() loses nothing: -5 is read as 4294967291
        // and the cast brings back -5.
        return static_cast<std::int32_t>(row->u32(C_INT_VALUE));
    });
}

std::optional<AreaMaster> readAreaMaster(const content::ContentFolder& content, std::uint32_t id) {
    const auto row = readRecord(content, AREA_TABLE, id, A_COLUMNS);
    if (!row) return std::nullopt;
    return guarded([&]() -> std::optional<AreaMaster> {
        if (row->u32(A_ID) != id) return std::nullopt;
        // The id can be taken from the argument, since the line above has proved it equal to the
        // row's.
        return AreaMaster{id, row->u32(A_TYPE), row->u32(A_PRE_CLEARED)};
    });
}

} // namespace server::store
