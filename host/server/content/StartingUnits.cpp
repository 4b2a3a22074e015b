#include "server/content/StartingUnits.h"

#include <msgpack.hpp>
#include <picojson.h>

#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "lib/extension/MD5.h"
#include "lib/orm/MUnitMain.h"

namespace server::content {

namespace fs = std::filesystem;

namespace {

constexpr const char* STARTING_UNITS_FILE = "server/new_player.json";
constexpr const char* UNIT_RECORDS = "master_data/m_unit_main";

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

store::UnitStats statsOf(const lib::orm::MUnitMain& unit) {
    store::UnitStats stats;
    stats.masterId = unit.getMUnitMainId();
    stats.rarity = unit.getRarity();
    stats.element = unit.getElement();
    stats.cost = unit.getCost();
    stats.race = unit.getRace();
    stats.levelFactor = unit.getLevelFactor();
    stats.hp = unit.getHp();
    stats.attack = unit.getAttack();
    stats.defense = unit.getDefense();
    stats.recovery = unit.getRecovery();
    stats.skillId = unit.getMUnitSkillId();
    stats.leaderSkillId = unit.getMUnitLeaderskillId();
    stats.abilityIds[0] = unit.getMUnitAbilityId1();
    stats.abilityIds[1] = unit.getMUnitAbilityId2();
    stats.abilityIds[2] = unit.getMUnitAbilityId3();
    stats.abilityIds[3] = unit.getMUnitAbilityId4();
    return stats;
}

// The master record of `id`, used only when its digest sidecar matches.
std::optional<store::UnitStats> readUnit(const fs::path& root, double id) {
    const fs::path path = root / UNIT_RECORDS / (std::to_string(static_cast<long long>(id)) + ".dat");
    const std::optional<std::string> bytes = readFile(path);
    const std::optional<std::string> key = readFile(path.string() + ".key");
    if (!bytes || !key || *key != lib::extension::md5(*bytes)) {
        engine::log::warning("server: the starting unit {} is missing or does not match its digest", path.string());
        return std::nullopt;
    }
    try {
        const msgpack::object_handle row = msgpack::unpack(bytes->data(), bytes->size());
        lib::orm::MUnitMain unit;
        if (!unit.changeDataMessagePack(row.get())) return std::nullopt;
        return statsOf(unit);
    } catch (const std::exception& error) {
        engine::log::warning("server: the starting unit {} cannot be read ({})", path.string(), error.what());
        return std::nullopt;
    }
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

std::optional<store::StartingUnits> readStartingUnits(const fs::path& root) {
    const std::optional<std::string> text = readFile(root / STARTING_UNITS_FILE);
    if (!text) return std::nullopt;
    picojson::value document;
    if (!picojson::parse(document, *text).empty() || !document.is<picojson::object>() ||
        !document.get("units").is<picojson::array>() || !document.get("decks").is<picojson::array>()) {
        engine::log::warning("server: {} is not a list of starting units", STARTING_UNITS_FILE);
        return std::nullopt;
    }
    store::StartingUnits start;
    for (const picojson::value& id : document.get("units").get<picojson::array>()) {
        std::optional<store::UnitStats> unit = id.is<double>() ? readUnit(root, id.get<double>()) : std::nullopt;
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
