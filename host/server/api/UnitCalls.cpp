// The unit box calls: fusion, evolution, sale and box expansion. Each answers with the player's status
// and, when asked ("want_t_player_unit"), every unit the player owns.
#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>

#include "server/api/CommonTables.h"
#include "server/api/PlayerUnits.h"
#include "server/api/Router.h"
#include "server/store/DeckStore.h"
#include "server/store/UnitRules.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

using store::PlayerUnit;
using store::UnitMaster;

constexpr const char* DECK_TABLE = "t_player_deck";
constexpr const char* WANT_UNITS = "want_t_player_unit";
constexpr const char* MATERIAL_LIST = "material_t_player_unit_id_list";
constexpr const char* SELL_LIST = "sell_t_player_unit_id_list";
constexpr std::uint32_t UNIT_MATERIAL = 1;
constexpr std::uint32_t FIRST_LEVEL = 1;
constexpr std::int32_t FIRST_SKILL_LEVEL = 1;
constexpr std::uint32_t BOX_EXPANSION_SLOTS = 5;
constexpr std::uint32_t BOX_EXPANSION_JEWELS = 1;
// The constant that holds the largest unit box.
constexpr std::uint32_t CONST_UNIT_BOX_MAX = 46;
// At most this many units are sold, or used up by one fusion, in one call.
constexpr std::size_t UNITS_PER_CALL = 10;
// The fusion's outcome: the server knows only the normal one.
constexpr std::uint32_t COMPOSITE_NORMAL_SUCCESS = 1;
constexpr const char* EXTENSION_TABLE = "v_extension_result";
constexpr const char* COMPOSITE_TABLE = "v_unit_composite";
constexpr const char* COMPOSITE_STATUS_TABLE = "v_unit_composite_unit_status";
constexpr const char* EVOLVED_TABLE = "v_player_unit_evolved";

std::optional<std::int64_t> positiveInteger(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::int64_t requiredId(const CallContext& call, const char* key) {
    const std::string* text = call.form.find(key);
    const auto id = text ? positiveInteger(*text) : std::nullopt;
    if (!id) throw CallError(E_ErrorCode::BadParameter);
    return *id;
}

// The ids of "name[i]" pairs by ascending i; a malformed index or id refuses the call.
std::vector<std::int64_t> listedIds(const CallContext& call, const std::string& name) {
    std::map<std::int64_t, std::int64_t> byIndex;
    const std::string prefix = name + "[";
    for (const auto& [key, value] : call.form.pairs()) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        if (key.back() != ']') throw CallError(E_ErrorCode::BadParameter);
        std::int64_t index = -1;
        const char* first = key.data() + prefix.size();
        const char* last = key.data() + key.size() - 1;
        const auto [end, error] = std::from_chars(first, last, index);
        const auto id = positiveInteger(value);
        if (error != std::errc() || end != last || index < 0 || !id || !byIndex.emplace(index, *id).second)
            throw CallError(E_ErrorCode::BadParameter);
    }
    std::vector<std::int64_t> ids;
    for (const auto& [index, id] : byIndex) ids.push_back(id);
    return ids;
}

// The units standing in any of the player's decks.
std::set<std::int64_t> deckUnits(CallContext& call) {
    std::set<std::int64_t> ids;
    for (const store::PlayerDeck& deck : store::listDecks(call.database, call.caller().id, call.now))
        for (std::int64_t id : deck.unitIds)
            if (id != 0) ids.insert(id);
    return ids;
}

// Units named to be used up: the player's own, each once, never the base, a favourite or a deck's unit.
std::vector<PlayerUnit> unitsToUseUp(CallContext& call, const std::vector<std::int64_t>& ids, std::int64_t baseId) {
    if (ids.empty() || ids.size() > UNITS_PER_CALL) throw CallError(E_ErrorCode::BadParameter);
    const std::set<std::int64_t> inDecks = deckUnits(call);
    std::set<std::int64_t> seen;
    std::vector<PlayerUnit> units;
    for (std::int64_t id : ids) {
        if (id == baseId || !seen.insert(id).second || inDecks.contains(id)) throw CallError(E_ErrorCode::BadParameter);
        PlayerUnit unit = ownUnit(call, id);
        if (unit.favorite) throw CallError(E_ErrorCode::BadParameter);
        units.push_back(unit);
    }
    return units;
}

UnitMaster masterOf(const CallContext& call, std::uint32_t masterId) {
    auto master = store::readUnitMaster(call.content, masterId);
    // A unit whose master the server cannot read is the server's fault, not the caller's.
    if (!master) throw CallError(E_ErrorCode::ServerFault);
    return *master;
}

// The player's status, and the whole unit table when the call asks for it (a table sent empty clears it).
void answerWithUnits(CallContext& call) {
    addPlayerMain(call.answer, call.caller());
    if (call.form.value(WANT_UNITS) != "1") return;
    addAllUnits(call);
}

void pay(CallContext& call, std::uint32_t gold) {
    store::Player& player = call.caller();
    if (player.gold < gold) throw CallError(E_ErrorCode::BadParameter);
    player.gold -= gold;
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
}

void useUp(CallContext& call, const std::vector<PlayerUnit>& units) {
    for (const PlayerUnit& unit : units) store::deleteUnit(call.database, unit);
}

// The status values of a unit at its level, from its master's curve.
void growTo(PlayerUnit& unit, const UnitMaster& master, std::uint32_t level) {
    unit.level = level;
    unit.hp = store::rules::statusAt(level, master.levelMax, master.growthFactor, master.hp, master.hpMax);
    unit.attack = store::rules::statusAt(level, master.levelMax, master.growthFactor, master.attack, master.attackMax);
    unit.defense =
        store::rules::statusAt(level, master.levelMax, master.growthFactor, master.defense, master.defenseMax);
    unit.recovery =
        store::rules::statusAt(level, master.levelMax, master.growthFactor, master.recovery, master.recoveryMax);
}

// The fusion's summary: the base before and after, the experience gained and the price.
void addCompositeResult(CallContext& call, const PlayerUnit& before, const PlayerUnit& after, std::int64_t gained,
                        std::uint32_t price, std::uint32_t goldBefore) {
    call.answer.addRow(COMPOSITE_TABLE,
                       {u32(before.level), std::int64_t{before.skillLevel}, std::int64_t{before.exp}, u32(goldBefore),
                        std::int64_t{gained}, std::int64_t{price}, u32(COMPOSITE_NORMAL_SUCCESS), u32(after.level),
                        std::int64_t{after.skillLevel}, std::int64_t{after.exp}, u32(call.caller().gold)});
}

// The base's status at every level the result animation passes: from the level before through one above the
// level after (even at the top level), each with the experience that level starts at.
void addCompositeStatus(CallContext& call, const PlayerUnit& base, const UnitMaster& master, std::uint32_t from,
                        std::uint32_t to) {
    for (std::uint32_t level = from; level <= to + 1; ++level) {
        PlayerUnit at = base;
        growTo(at, master, level);
        call.answer.addRow(COMPOSITE_STATUS_TABLE,
                           {u32(level), u32(at.hp), std::int64_t{at.attack}, std::int64_t{at.recovery},
                            u32(static_cast<std::uint32_t>(store::rules::expForLevel(level, master.levelFactor)))});
    }
}

// "unit/composite/commit": the materials become experience and plus values of the base, for gold.
void composite(CallContext& call) {
    const std::int64_t baseId = requiredId(call, "base_t_player_unit_id");
    PlayerUnit base = ownUnit(call, baseId);
    const std::vector<PlayerUnit> materials = unitsToUseUp(call, listedIds(call, MATERIAL_LIST), baseId);
    const UnitMaster master = masterOf(call, base.masterId);

    std::int64_t gained = 0;
    std::uint32_t price = 0;
    std::array<std::uint32_t, 4> plus = {base.plusHp, base.plusAttack, base.plusDefense, base.plusRecovery};
    for (const PlayerUnit& material : materials) {
        gained += store::rules::materialExp(masterOf(call, material.masterId), material.level, material.element,
                                            base.element);
        price += store::rules::materialPrice(base.level);
        plus[0] += material.plusHp;
        plus[1] += material.plusAttack;
        plus[2] += material.plusDefense;
        plus[3] += material.plusRecovery;
    }
    const std::uint32_t goldBefore = call.caller().gold;
    const PlayerUnit before = base;
    pay(call, price);

    const std::int64_t exp = base.exp + gained;
    base.exp = std::min<std::int64_t>(exp, store::rules::expForLevel(master.levelMax, master.levelFactor));
    growTo(base, master, std::min(store::rules::levelFromExp(exp, master.levelFactor), master.levelMax));
    base.plusHp = std::min(plus[0], master.plusHpMax);
    base.plusAttack = std::min(plus[1], master.plusAttackMax);
    base.plusDefense = std::min(plus[2], master.plusDefenseMax);
    base.plusRecovery = std::min(plus[3], master.plusRecoveryMax);
    base.updatedAt = call.now;
    useUp(call, materials);
    store::saveUnit(call.database, base);
    answerWithUnits(call);
    addCompositeResult(call, before, base, gained, price, goldBefore);
    addCompositeStatus(call, base, master, before.level, base.level);
}

// The free units an evolution's unit materials take, lowest ids first.
std::vector<PlayerUnit> evolutionMaterials(CallContext& call, const store::EvolutionMaster& evolution,
                                           std::int64_t baseId) {
    const std::vector<PlayerUnit> owned = store::listUnits(call.database, call.caller().id);
    std::vector<PlayerUnit> taken;
    // Units in a deck are never free to go, like favourites.
    std::set<std::int64_t> takenIds = deckUnits(call);
    for (const store::EvolutionMaterial& material : store::readEvolutionMaterials(call.content, evolution)) {
        if (material.objectType != UNIT_MATERIAL) continue;
        std::uint32_t needed = material.objectNum;
        for (const PlayerUnit& unit : owned) {
            if (needed == 0) break;
            if (unit.masterId != material.objectId || unit.id == baseId || unit.favorite || takenIds.contains(unit.id))
                continue;
            taken.push_back(unit);
            takenIds.insert(unit.id);
            --needed;
        }
        if (needed != 0) throw CallError(E_ErrorCode::BadParameter);
    }
    return taken;
}

// The unit as it came out of its evolution.
void addEvolvedRow(Answer& answer, const PlayerUnit& unit) {
    Row row{u32(static_cast<std::uint32_t>(unit.id)), std::int64_t{unit.playerId}};
    for (Cell& cell : unitStatusCells(unit)) row.push_back(std::move(cell));
    row.push_back(flag(unit.favorite));
    answer.addRow(EVOLVED_TABLE, std::move(row));
}

// "unit/evolution/commit": a unit at its top level becomes the evolved unit at level 1, for gold and
// material units; it keeps its id, favourite mark and plus values.
void evolve(CallContext& call) {
    const std::int64_t baseId = requiredId(call, "base_t_player_unit_id");
    PlayerUnit base = ownUnit(call, baseId);
    const auto evolutionId = static_cast<std::uint32_t>(requiredId(call, "m_unit_evolution_main_id"));
    const auto evolution = store::readEvolutionMaster(call.content, evolutionId);
    if (!evolution || evolution->unitId != base.masterId) throw CallError(E_ErrorCode::BadParameter);
    if (base.level < masterOf(call, base.masterId).levelMax) throw CallError(E_ErrorCode::BadParameter);
    const UnitMaster evolved = masterOf(call, evolution->evolvedUnitId);
    const std::vector<PlayerUnit> materials = evolutionMaterials(call, *evolution, baseId);
    pay(call, evolution->gold);

    if (base.skillId != evolved.skillId) base.skillLevel = evolved.skillId != 0 ? FIRST_SKILL_LEVEL : 0;
    base.masterId = evolved.id;
    base.rarity = evolved.rarity;
    base.element = evolved.element;
    base.cost = evolved.cost;
    base.race = evolved.race;
    base.levelFactor = evolved.levelFactor;
    base.exp = 0;
    growTo(base, evolved, FIRST_LEVEL);
    base.skillId = evolved.skillId;
    base.leaderSkillId = evolved.leaderSkillId;
    base.abilityIds = {evolved.abilityId1, evolved.abilityId2, 0, 0};
    base.updatedAt = call.now;
    useUp(call, materials);
    store::saveUnit(call.database, base);
    answerWithUnits(call);
    addEvolvedRow(call.answer, base);
    // The evolved unit keeps its id and places; the decks come along so that their sums follow it.
    call.answer.touch(DECK_TABLE);
    for (const store::PlayerDeck& deck : store::listDecks(call.database, call.caller().id, call.now))
        call.answer.addRow(DECK_TABLE, store::deckRow(deck));
}

// "unit/sell/commit": the units leave the box for their sale price.
void sell(CallContext& call) {
    const std::vector<PlayerUnit> units = unitsToUseUp(call, listedIds(call, SELL_LIST), 0);
    std::uint64_t gold = call.caller().gold;
    for (const PlayerUnit& unit : units)
        gold += store::rules::salePrice(masterOf(call, unit.masterId).price, unit.level);
    store::Player& player = call.caller();
    player.gold = static_cast<std::uint32_t>(std::min<std::uint64_t>(gold, std::numeric_limits<std::uint32_t>::max()));
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
    useUp(call, units);
    answerWithUnits(call);
}

// "unit/extension/commit": a larger unit box for a jewel, free jewels spent first; never beyond the largest
// box (a box without that constant cannot grow).
void extend(CallContext& call) {
    store::Player& player = call.caller();
    if (player.freeJewel + player.paidJewel < BOX_EXPANSION_JEWELS) throw CallError(E_ErrorCode::BadParameter);
    const auto maximum = store::readConstInt(call.content, CONST_UNIT_BOX_MAX);
    if (!maximum || std::int64_t{player.unitCapacity} >= *maximum) throw CallError(E_ErrorCode::BadParameter);
    const std::uint32_t fromFree = std::min(player.freeJewel, BOX_EXPANSION_JEWELS);
    player.freeJewel -= fromFree;
    player.paidJewel -= BOX_EXPANSION_JEWELS - fromFree;
    const std::uint32_t before = player.unitCapacity;
    player.unitCapacity += BOX_EXPANSION_SLOTS;
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
    addPlayerMain(call.answer, player);
    call.answer.addRow(EXTENSION_TABLE, {u32(before), std::int64_t{player.unitCapacity}});
}

} // namespace

void registerUnitCalls(Router& router) {
    router.add("unit/composite/commit", {E_CallKind::Session, true, composite});
    router.add("unit/evolution/commit", {E_CallKind::Session, true, evolve});
    router.add("unit/sell/commit", {E_CallKind::Session, true, sell});
    router.add("unit/extension/commit", {E_CallKind::Session, true, extend});
}

} // namespace server::api
