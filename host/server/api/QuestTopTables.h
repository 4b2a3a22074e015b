#pragma once
// What the quest top shows of the day: the login bonus (the day's first call grants it), the badges, the
// banners and the missions. "service/start" and "service/login" both bring it.
#include "server/api/CallContext.h"

namespace server::api {

// Counts the caller's login and adds "v_login_bonus", "m_login_bonus_reward", "v_badge_info", "m_banner_main",
// "v_player_mission" and "v_reward_main_index".
void addQuestTopTables(CallContext& call);

} // namespace server::api
