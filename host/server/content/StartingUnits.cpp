/*
 * Builds a new player's units and decks from a JSON file in the content folder. File paths go
 * through the folder's resolve, and each unit's record must agree with its digest before it is
 * read as a master. The result is all or nothing: one unusable unit or deck makes the whole read
 * return nothing.
 */
#include "server/content/StartingUnits.h"

#include <picojson.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "lib/extension/MD5.h"

namespace server::content {

namespace fs = std::filesystem;

namespace {

constexpr const char* STARTING_UNITS_FILE = "server/new_player.json";
constexpr const char* UNIT_RECORDS = "master_data/m_unit_main/";

// Takes the result of resolve directly, so a refused path and a file that does not open both give
// nothing. An empty file gives an empty string instead.
std::optional<std::string> readFile(const std::optional<fs::path>& path) {
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The master of `id`, used only when the record matches its digest sidecar, as on the device.
std::optional<store::UnitMaster> readUnit(const ContentFolder& content, double id) {
    // The id arrives as a double, which to_string would write with decimals; after the cast, 1001
    // gives "master_data/m_unit_main/1001.dat".
    const std::string record = UNIT_RECORDS + std::to_string(static_cast<long long>(id)) + ".dat";
    const std::optional<std::string> bytes = readFile(content.resolve(record));
    const std::optional<std::string> key = readFile(content.resolve(record + ".key"));
    std::optional<store::UnitMaster> unit;
    // The comparison is exact, so even a trailing newline in the sidecar counts as a mismatch.
    if (bytes && key && *key == lib::extension::md5(*bytes))
        unit = store::readUnitMaster(content, static_cast<std::uint32_t>(id));
    if (!unit) engine::log::warning("server: the starting unit {} is missing or damaged", record);
    return unit;
}

std::optional<std::vector<int>> readDeck(const picojson::value& deck) {
    if (!deck.is<picojson::array>()) return std::nullopt;
    std::vector<int> places;
    for (const picojson::value& place : deck.get<picojson::array>()) {
        if (!place.is<double>()) return std::nullopt;
        places.push_back(static_cast<int>(place.get<double>()));
    }
    return places;
}

} // namespace

std::optional<StartingUnits> readStartingUnits(const ContentFolder& content) {
    const std::optional<std::string> text = readFile(content.resolve(STARTING_UNITS_FILE));
    // A folder without this file is an accepted case and is not logged.
    if (!text) return std::nullopt;
    picojson::value document;
    if (!picojson::parse(document, *text).empty() || !document.is<picojson::object>() ||
        !document.get("units").is<picojson::array>() || !document.get("decks").is<picojson::array>()) {
        engine::log::warning("server: {} is not a list of starting units", STARTING_UNITS_FILE);
        return std::nullopt;
    }
    StartingUnits start;
    for (const picojson::value& id : document.get("units").get<picojson::array>()) {
        std::optional<store::UnitMaster> unit = id.is<double>() ? readUnit(content, id.get<double>()) : std::nullopt;
        // Skipping a bad unit would shift the ones after it, and decks name units by position: of
        // three units, the third would become place 2.
        if (!unit) return std::nullopt;
        start.units.push_back(*unit);
    }
    for (const picojson::value& deck : document.get("decks").get<picojson::array>()) {
        std::optional<std::vector<int>> places = readDeck(deck);
        if (!places) return std::nullopt;
        start.decks.push_back(*places);
    }
    return start;
}

} // namespace server::content
