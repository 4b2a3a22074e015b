/*
 * Loads the caller's units and lays them out as answer rows. There are two layouts: a shorter
 * status row that is returned to the code calling it, and the full row, which addAllUnits and
 * addUnitRow both pass down to addUnitRowTo. Cells are positional, so a new column must go into
 * the right place in each layout that needs it.
 */
#include "server/api/PlayerUnits.h"

namespace server::api {

namespace {

constexpr const char* UNIT_TABLE = "v_player_unit";

} // namespace

// The search is bound to the caller's id, so another player's unit is refused just like an unknown
// one. The result is a copy; changing it does not change the stored unit.
store::PlayerUnit ownUnit(CallContext& call, std::int64_t unitId) {
    auto unit = store::findUnit(call.database, call.caller().id, unitId);
    if (!unit) throw CallError(E_ErrorCode::BadParameter);
    return *unit;
}

// Gives 19 cells and leaves out the unit's id, owner, flags and dates as well.
Row unitStatusCells(const store::PlayerUnit& unit) {
    return {u32(unit.masterId),
            u32(unit.rarity),
            u32(unit.element),
            u32(unit.cost),
            u32(unit.race),
            std::int64_t{unit.exp},
            u32(unit.level),
            u32(unit.levelFactor),
            u32(unit.hp),
            u32(unit.attack),
            u32(unit.defense),
            u32(unit.recovery),
            u32(unit.skillId),
            std::int64_t{unit.skillLevel},
            u32(unit.leaderSkillId),
            u32(unit.abilityIds[0]),
            u32(unit.abilityIds[1]),
            u32(unit.abilityIds[2]),
            u32(unit.abilityIds[3])};
}

void addUnitRow(Answer& answer, const store::PlayerUnit& unit) { addUnitRowTo(answer, UNIT_TABLE, unit); }

// Gives 29 cells. The unit id is cut to 32 bits, so it arrives whole only up to 4294967295, while
// the owner's id keeps 64. Plus values travel beside their base and are not added in: hp 100 with
// plusHp 5 goes out as 100, then 5.
void addUnitRowTo(Answer& answer, const std::string& table, const store::PlayerUnit& unit) {
    answer.addRow(table, {u32(static_cast<std::uint32_t>(unit.id)),
                          std::int64_t{unit.playerId},
                          u32(unit.masterId),
                          u32(unit.rarity),
                          u32(unit.element),
                          u32(unit.cost),
                          u32(unit.race),
                          std::int64_t{unit.exp},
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
                          std::int64_t{unit.skillLevel},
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

void addAllUnits(CallContext& call) {
    // With no units the loop adds nothing, and this line alone puts the table into the answer.
    call.answer.touch(UNIT_TABLE);
    for (const store::PlayerUnit& unit : store::listUnits(call.database, call.caller().id))
        addUnitRow(call.answer, unit);
}

} // namespace server::api
