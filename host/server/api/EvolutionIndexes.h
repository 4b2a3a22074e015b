#pragma once
// Which evolutions each master unit has and which materials each group holds: the indexes the client looks
// evolutions up by, sent whole with the start of every session.
#include "server/api/CallContext.h"

namespace server::api {

// Adds "v_unit_evolution_main_index" and "v_unit_evolution_material_index", both present even when empty.
void addEvolutionIndexes(CallContext& call);

} // namespace server::api
