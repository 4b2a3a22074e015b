#pragma once
// The daily login bonus: one campaign of seven days that starts over after its last day. The first login of
// each day (Japan time) moves the player on by a day and grants that day's reward; later logins that day
// grant nothing.
#include <SQLiteCpp/Database.h>

#include <array>
#include <cstdint>
#include <ctime>

#include "server/store/PlayerStore.h"

namespace server::store {

// What a day of the campaign gives, in the kinds of the client's reward rows.
struct LoginReward {
    std::uint32_t loginNum = 0;
    std::uint32_t objectType = 0;
    std::uint32_t objectNum = 0;
};

enum E_LoginRewardKind : std::uint32_t { REWARD_MONEY = 3, REWARD_JEWEL = 4, REWARD_FRIEND_POINT = 5 };

inline constexpr std::uint32_t LOGIN_CAMPAIGN_ID = 1;
inline constexpr std::uint32_t LOGIN_CAMPAIGN_VERSION = 1;
inline constexpr std::uint32_t LOGIN_CAMPAIGN_DAYS = 7;
inline constexpr std::array<LoginReward, LOGIN_CAMPAIGN_DAYS> LOGIN_REWARDS{{
    {1, REWARD_MONEY, 1000},
    {2, REWARD_FRIEND_POINT, 20},
    {3, REWARD_JEWEL, 1},
    {4, REWARD_MONEY, 3000},
    {5, REWARD_FRIEND_POINT, 50},
    {6, REWARD_MONEY, 5000},
    {7, REWARD_JEWEL, 5},
}};

// A player's place in the campaign, as "v_login_bonus" shows it.
struct LoginBonusState {
    bool gotToday = false;
    std::int64_t id = 0;
    std::uint32_t loginNum = 0;
    std::uint32_t continuousLoginNum = 0;
};

void createLoginBonusTables(SQLite::Database& database);

// The day of the campaign that login number `loginNum` stands on (1 to 7).
std::uint32_t campaignDay(std::uint32_t loginNum);
// Counts a login of `player` at `now`: on the first of a Japan-time day the player moves on by a day and the
// day's reward is added to `player` and saved.
LoginBonusState login(SQLite::Database& database, Player& player, std::time_t now);

} // namespace server::store
