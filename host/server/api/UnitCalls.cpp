// The unit box calls: fusion, evolution, sale and box expansion. Each answers with the player's status
// and, when asked ("want_t_player_unit"), every unit the player owns.
#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <set>

#include "server/api/CommonTables.h"
#include "server/api/Router.h"
#include "server/store/UnitRules.h"
#include "server/store/UnitStore.h"

namespace server::api {

namespace {

using store::PlayerUnit;
using store::UnitMaster;

constexpr const char* UNIT_TABLE = "v_player_unit";
constexpr const char* WANT_UNITS = "want_t_player_unit";
constexpr const char* MATERIAL_LIST = "material_t_player_unit_id_list";
constexpr const char* SELL_LIST = "sell_t_player_unit_id_list";
constexpr std::uint32_t UNIT_MATERIAL = 1;
constexpr std::uint32_t FIRST_LEVEL = 1;
constexpr std::int32_t FIRST_SKILL_LEVEL = 1;
constexpr std::uint32_t BOX_EXPANSION_SLOTS = 5;
constexpr std::uint32_t BOX_EXPANSION_JEWELS = 1;

std::int64_t s64(std::int64_t value) { return value; }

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

PlayerUnit ownUnit(CallContext& call, std::int64_t id) {
    auto unit = store::findUnit(call.database, call.caller().id, id);
    if (!unit) throw CallError(E_ErrorCode::BadParameter);
    return *unit;
}

// Units named to be used up: the player's own, each once, never the base, never a favourite.
// TODO(seam): units standing in a deck are refused here too once the deck store lands.
std::vector<PlayerUnit> unitsToUseUp(CallContext& call, const std::vector<std::int64_t>& ids, std::int64_t baseId) {
    if (ids.empty()) throw CallError(E_ErrorCode::BadParameter);
    std::set<std::int64_t> seen;
    std::vector<PlayerUnit> units;
    for (std::int64_t id : ids) {
        if (id == baseId || !seen.insert(id).second) throw CallError(E_ErrorCode::BadParameter);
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

void addUnitRow(Answer& answer, const PlayerUnit& unit) {
    answer.addRow(UNIT_TABLE, {u32(static_cast<std::uint32_t>(unit.id)),
                               s64(unit.playerId),
                               u32(unit.masterId),
                               u32(unit.rarity),
                               u32(unit.element),
                               u32(unit.cost),
                               u32(unit.race),
                               s64(unit.exp),
                               u32(unit.level),
                               u32(unit.levelFactor),
                               u32(unit.hp),
                               u32(unit.plusHp),
                               u32(unit.attack),
                               u32(unit.plusAttack),
                               u32(unit.defense),
                               u32(unit.plusDefense),
                               u32(unit.recovery),
                               u32(unit.plusRecovery),
                               u32(unit.skillId),
                               s64(unit.skillLevel),
                               u32(unit.leaderSkillId),
                               flag(unit.favorite),
                               flag(unit.isNew),
                               u32(unit.abilityIds[0]),
                               u32(unit.abilityIds[1]),
                               u32(unit.abilityIds[2]),
                               u32(unit.abilityIds[3]),
                               japanTime(unit.updatedAt),
                               japanTime(unit.createdAt)});
}

// The player's status, and the whole unit table when the call asks for it (a table sent empty clears it).
void answerWithUnits(CallContext& call) {
    addPlayerMain(call.answer, call.caller());
    if (call.form.value(WANT_UNITS) != "1") return;
    call.answer.touch(UNIT_TABLE);
    for (const PlayerUnit& unit : store::listUnits(call.database, call.caller().id)) addUnitRow(call.answer, unit);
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
}

// The free units an evolution's unit materials take, lowest ids first.
std::vector<PlayerUnit> evolutionMaterials(CallContext& call, const store::EvolutionMaster& evolution,
                                           std::int64_t baseId) {
    const std::vector<PlayerUnit> owned = store::listUnits(call.database, call.caller().id);
    std::vector<PlayerUnit> taken;
    std::set<std::int64_t> takenIds;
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
    // TODO(seam): the player's decks ("t_player_deck") join this answer once the deck store lands.
    answerWithUnits(call);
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

// "unit/extension/commit": a larger unit box for a jewel, free jewels spent first.
void extend(CallContext& call) {
    store::Player& player = call.caller();
    if (player.freeJewel + player.paidJewel < BOX_EXPANSION_JEWELS) throw CallError(E_ErrorCode::BadParameter);
    const std::uint32_t fromFree = std::min(player.freeJewel, BOX_EXPANSION_JEWELS);
    player.freeJewel -= fromFree;
    player.paidJewel -= BOX_EXPANSION_JEWELS - fromFree;
    player.unitCapacity += BOX_EXPANSION_SLOTS;
    player.updatedAt = call.now;
    store::savePlayerPurse(call.database, player);
    addPlayerMain(call.answer, player);
}

} // namespace

void registerUnitCalls(Router& router) {
    router.add("unit/composite/commit", {E_CallKind::Session, true, composite});
    router.add("unit/evolution/commit", {E_CallKind::Session, true, evolve});
    router.add("unit/sell/commit", {E_CallKind::Session, true, sell});
    router.add("unit/extension/commit", {E_CallKind::Session, true, extend});
}

} // namespace server::api
