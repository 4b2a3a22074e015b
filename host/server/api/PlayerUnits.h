#pragma once
// The player's units as the calls about units and decks send and check them.
#include <cstdint>

#include "server/Answer.h"
#include "server/api/CallContext.h"
#include "server/store/UnitStore.h"

namespace server::api {

// One of the caller's units, or the call is refused (9007).
store::PlayerUnit ownUnit(CallContext& call, std::int64_t unitId);
// A unit's master, kind and status as the result rows of draws and evolutions give them: master id through the
// fourth ability, without the plus values.
Row unitStatusCells(const store::PlayerUnit& unit);
// One "v_player_unit" row.
void addUnitRow(Answer& answer, const store::PlayerUnit& unit);
// The same row in another table of the unit's columns.
void addUnitRowTo(Answer& answer, const std::string& table, const store::PlayerUnit& unit);
// The caller's whole "v_player_unit" table: a table sent empty clears it in the client.
void addAllUnits(CallContext& call);

} // namespace server::api
