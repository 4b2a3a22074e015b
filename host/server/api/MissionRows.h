#pragma once
// The caller's missions as the quest top and the missions page read them.
#include <cstdint>

#include "server/api/CallContext.h"

namespace server::api {

// "v_player_mission" and the "v_reward_main_index" of their reward groups, both present even when empty;
// the number of cleared missions whose reward waits.
std::int64_t addPlayerMissions(CallContext& call);

} // namespace server::api
