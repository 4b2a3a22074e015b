/*
 * Counts a player's daily logins and pays the reward of the campaign day reached. login reads the
 * player's row, stops early if the Japanese day was already counted, and otherwise saves the new
 * counts before grant changes the player and stores the result. The total login count picks the
 * reward, while the streak is tracked beside it and has no effect on what is paid.
 */
#include "server/store/QuestFlowLoginBonus.h"
#include "server/store/Columns.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/store/UnitStore.h"

namespace server::store {

namespace {

constexpr std::time_t JAPAN_OFFSET_SECONDS = 9 * 3600;
constexpr std::time_t SECONDS_PER_DAY = 86400;

// Numbers the days so that they turn at midnight in Japan, 15:00 UTC: 53999 gives day 0 and 54000
// gives day 1.
std::int64_t japanDay(std::time_t now) { return (now + JAPAN_OFFSET_SECONDS) / SECONDS_PER_DAY; }

void grant(SQLite::Database& database, Player& player, const LoginReward& reward, std::time_t now) {
    switch (reward.objectType) {
    case REWARD_MONEY: player.gold += reward.objectNum; break;
    case REWARD_JEWEL: player.freeJewel += reward.objectNum; break;
    case REWARD_FRIEND_POINT: {
        player.partnerPoint += reward.objectNum;
        SQLite::Statement points(database, "UPDATE player SET partner_point = ? WHERE id = ?");
        SQLite::bind(points, static_cast<std::int64_t>(player.partnerPoint), player.id);
        points.exec();
        break;
    }
    // An unknown kind pays nothing, but the player is still stamped and saved below.
    default: break;
    }
    player.updatedAt = now;
    savePlayerPurse(database, player);
}

} // namespace

void createLoginBonusTables(SQLite::Database& database) {
    database.exec("CREATE TABLE IF NOT EXISTS login_bonus (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "player_id INTEGER NOT NULL UNIQUE REFERENCES player(id), login_num INTEGER NOT NULL, "
                  "continuous_login_num INTEGER NOT NULL, last_login_day INTEGER NOT NULL)");
}

std::uint32_t campaignDay(std::uint32_t loginNum) {
    // The remainder is 0 on the last day of a round, which has to read as 7: login 6 gives 6,
    // login 7 gives 7, login 8 gives 1.
    const std::uint32_t rest = loginNum % LOGIN_CAMPAIGN_DAYS;
    return rest == 0 ? LOGIN_CAMPAIGN_DAYS : rest;
}

LoginBonusState login(SQLite::Database& database, Player& player, std::time_t now) {
    const std::int64_t today = japanDay(now);
    LoginBonusState state;
    std::int64_t lastDay = 0;
    SQLite::Statement query(database,
                            "SELECT id, login_num, continuous_login_num, last_login_day FROM login_bonus WHERE "
                            "player_id = ?");
    query.bind(1, player.id);
    const bool known = query.executeStep();
    if (known) {
        state.id = query.getColumn(0).getInt64();
        state.loginNum = u32At(query, 1);
        state.continuousLoginNum = u32At(query, 2);
        lastDay = query.getColumn(3).getInt64();
        // Using >= instead of == also refuses a reward when the clock has moved back behind the
        // stored day.
        if (lastDay >= today) return state;
    }
    state.gotToday = true;
    ++state.loginNum;
    // A streak grows only from the day directly before. With last day 100 and a streak of 4, a
    // login on day 101 gives 5 and one on day 102 gives 1.
    state.continuousLoginNum = known && lastDay == today - 1 ? state.continuousLoginNum + 1 : 1;
    SQLite::Statement save(database, "INSERT INTO login_bonus (player_id, login_num, continuous_login_num, "
                                     "last_login_day) VALUES (?, ?, ?, ?) ON CONFLICT(player_id) DO UPDATE SET "
                                     "login_num = excluded.login_num, continuous_login_num = "
                                     "excluded.continuous_login_num, last_login_day = excluded.last_login_day");
    SQLite::bind(save, player.id, static_cast<std::int64_t>(state.loginNum),
                 static_cast<std::int64_t>(state.continuousLoginNum), today);
    save.exec();
    // The row id is valid only after a real insert; for a known player the statement updates, and
    // the id read above stays.
    if (!known) state.id = database.getLastInsertRowid();
    // Campaign days start at 1 and the array at 0, hence the minus one.
    grant(database, player, LOGIN_REWARDS.at(campaignDay(state.loginNum) - 1), now);
    return state;
}

} // namespace server::store
