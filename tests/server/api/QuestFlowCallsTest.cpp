// The way to a battle on the local server: areas opened in turn with the player's progress, and the
// computer-run assistors that a lone player can always choose.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <filesystem>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/PlayerStore.h"
#include "server/store/QuestFlowLoginBonus.h"
#include "server/store/QuestFlowStore.h"
#include "server/store/QuestStore.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;

// Columns of t_player_area and v_assistor_main.
constexpr std::size_t AREA_ID = 2, FIRST_STAGE = 3, OPENED_STAGE = 4, TRIED = 5, CLEARED = 6;
// Positions within a v_assistor_main row: the player id that a start sends back as its assistor,
// the shown name, and the unit lent.
constexpr std::size_t ASSISTOR_ID = 0, ASSISTOR_NAME = 5, ASSISTOR_UNIT = 7;

// Two small areas are stored for every test, and master records or starting units are added where
// a test needs them. Calls through the harness check what the client sees, while the direct
// connection lets a test drive the store functions with times of its own choice.
class QuestFlowCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        // Opened after the start, on the server's own data directory, so both sides see the same
        // rows.
        database = server::store::openDatabase(harness.dataDir);
        // Area 1 of three stages, area 2 of two.
        for (std::uint32_t stage : {101u, 102u, 103u}) server::store::putQuestStage(*database, {stage, 1, 1, ""});
        // The areas differ in size on purpose: full masks of 0b111 and 0b11 cannot be taken for
        // one another.
        for (std::uint32_t stage : {201u, 202u}) server::store::putQuestStage(*database, {stage, 2, 1, ""});
    }
    // The sample starting units, which the computer-run assistors lend.
    bool withStartingUnits() const {
        // The assets directory comes in as a macro from the build. The files are copied from there
        // into the content directory of this test's server.
        const std::filesystem::path assets = MQ_ASSETS_DIR;
        // False tells the caller to skip: without the built content there are no units to lend,
        // which is no failure of the server.
        if (!std::filesystem::exists(assets / "server/new_player.json")) return false;
        for (const char* part : {"server/new_player.json", "master_data/m_unit_main"}) {
            // The copy does not create missing parent directories, so they are made first. The
            // recursive option takes a whole directory along if the part is one and makes no
            // difference for a single file.
            std::filesystem::create_directories((harness.contentDir / part).parent_path());
            std::filesystem::copy(assets / part, harness.contentDir / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        return true;
    }
    // The form of a solo start with deck 1. The tests vary the stage and the assistor's player id,
    // and 0 goes through as a start without an assistor.
    std::vector<std::pair<std::string, std::string>> start(std::uint32_t stage, std::int64_t assistor) const {
        return {{"m_stage_main_id", std::to_string(stage)},
                {"current_deck_id", "1"},
                {"assistor_t_player_main_id", std::to_string(assistor)},
                {"quest_play_mode", "1"},
                {"multi_play_type", "0"},
                {"multi_flag", "0"}};
    }

    ServerHarness harness;
    std::unique_ptr<SQLite::Database> database;
};

TEST_F(QuestFlowCalls, ANewPlayerHasTheFirstAreaOpenAtItsFirstStage) {
    const Identity who = harness.newPlayer();
    const auto answer = harness.call(who, "quest/area/list");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    // Two areas exist in the store, but one row is expected here: an area has a row for the player
    // once it is open, whereas v_area_main lists both.
    ASSERT_EQ(answer->rows.at("t_player_area").size(), 1u);
    EXPECT_EQ(answer->number("t_player_area", AREA_ID), 1);
    // For an untouched area the first stage and the opened stage are the same; the opened one
    // moves on with the clears.
    EXPECT_EQ(answer->number("t_player_area", FIRST_STAGE), 101);
    EXPECT_EQ(answer->number("t_player_area", OPENED_STAGE), 101);
    EXPECT_EQ(answer->number("t_player_area", TRIED), 0);
    ASSERT_EQ(answer->rows.at("v_area_main").size(), 2u);
    // Column 1 holds one bit per stage, so area 1 with stages 101 to 103 gives 0b111 and area 2
    // with 201 and 202 gives 0b11.
    EXPECT_EQ(answer->number("v_area_main", 1, 0), 0b111) << "three stages to clear";
    EXPECT_EQ(answer->number("v_area_main", 2, 1), 0b11) << "every stage is listed once opened";
    // The bonus table must be present even with no rows in it.
    ASSERT_TRUE(answer->has("v_area_bonus"));
    EXPECT_TRUE(answer->rows.at("v_area_bonus").empty());
    EXPECT_TRUE(answer->has("v_player_main"));
}

TEST_F(QuestFlowCalls, ComputerRunAssistorsAreMadeOnceAndCanAssistAStart) {
    // GTEST_SKIP leaves the test here, and it is reported as skipped.
    if (!withStartingUnits()) GTEST_SKIP() << "the content has not been built";
    const Identity who = harness.newPlayer();
    const auto first = harness.call(who, "quest/area/list");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->rows.at("v_assistor_main").size(), 3u);
    EXPECT_EQ(first->text("v_assistor_main", ASSISTOR_NAME, 0), "Brannoc");
    EXPECT_NE(first->number("v_assistor_main", ASSISTOR_UNIT, 0), 0);
    // The last of the three is kept: finding the same id in the same row after a second call shows
    // that the assistors were kept and not made anew.
    const std::int64_t assistor = first->number("v_assistor_main", ASSISTOR_ID, 2);

    const auto again = harness.call(who, "quest/area/list");
    ASSERT_TRUE(again);
    ASSERT_EQ(again->rows.at("v_assistor_main").size(), 3u) << "no new assistors on every call";
    EXPECT_EQ(again->number("v_assistor_main", ASSISTOR_ID, 2), assistor);

    // The id from the list is sent back just as the client would do it.
    const auto started = harness.call(who, "quest/stage/start", start(101, assistor));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->errorCode(), 0) << "a computer-run assistor is a player the server knows";
    const auto after = harness.call(who, "quest/area/list");
    ASSERT_TRUE(after);
    // Bit 0 belongs to the area's first stage, 101. Starting sets the bit in the tried mask, while
    // the cleared mask stays 0 until a win.
    EXPECT_EQ(after->number("t_player_area", TRIED), 0b1) << "the start marks the stage tried";
    EXPECT_EQ(after->number("t_player_area", CLEARED), 0);
}

TEST_F(QuestFlowCalls, ALonePlayersResultNamesTheComputerRunAssistorsItsOwnFirst) {
    if (!withStartingUnits()) GTEST_SKIP() << "the content has not been built";
    const Identity who = harness.newPlayer();
    const auto areas = harness.call(who, "quest/area/list");
    ASSERT_TRUE(areas);
    // The middle row is chosen on purpose. The finish must move it to row 0, which an answer in
    // plain list order would not do.
    const std::int64_t chosen = areas->number("v_assistor_main", ASSISTOR_ID, 1);
    ASSERT_EQ(harness.call(who, "quest/stage/start", start(101, chosen))->errorCode(), 0);
    // Status 1 is a stage that was not won. The assistors are named all the same, so the test
    // needs no rewards.
    const auto finished = harness.call(who, "quest/stage/finish",
                                       {{"result_status", "1"},
                                        {"quest_play_mode", "1"},
                                        {"multi_flag", "0"},
                                        {"restore_flag", "0"},
                                        {"clear_turn", "3"}});
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->errorCode(), 0);
    ASSERT_EQ(finished->rows.at("v_assistor_main").size(), 3u) << "no other human plays here";
    EXPECT_EQ(finished->number("v_assistor_main", ASSISTOR_ID, 0), chosen);
    // The rows after the chosen assistor must carry a unit as well, not just an id.
    EXPECT_NE(finished->number("v_assistor_main", ASSISTOR_UNIT, 1), 0);
}

TEST_F(QuestFlowCalls, StagesAndAreasOpenInTurn) {
    const Identity who = harness.newPlayer();
    // Only the presence of the answer is checked; area 1 open at stage 101 is the state from which
    // the steps below go on.
    ASSERT_TRUE(harness.call(who, "quest/area/list"));
    const std::int64_t player = who.playerId;
    const auto areas = server::store::questAreas(*database);
    // Both marks return false and must leave nothing behind: further down, clearing 101 alone
    // gives a cleared mask of 0b1 and one open area.
    EXPECT_FALSE(server::store::markStageCleared(*database, player, 102, 1)) << "102 is not open yet";
    EXPECT_FALSE(server::store::markStageTried(*database, player, 201, 1)) << "area 2 is not open yet";
    ASSERT_TRUE(server::store::markStageCleared(*database, player, 101, 1));
    // The last argument is the time of the call. Small numbers will do, as the test needs them
    // just to run forward.
    auto open = server::store::openPlayerAreas(*database, player, areas, 1);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].openedStageId, 102u);
    // Stage 101 is bit 0, so the mask is 0b1, and the opened stage moves from 101 to 102.
    EXPECT_EQ(open[0].clearedMask, 0b1u);
    ASSERT_TRUE(server::store::markStageCleared(*database, player, 101, 2)) << "a cleared stage may be played again";
    // Clearing 101 a second time must not push the opened stage on to 103: what opens a stage is
    // the clear of the one before it, not the number of clears.
    EXPECT_EQ(server::store::openPlayerAreas(*database, player, areas, 2)[0].openedStageId, 102u);
    ASSERT_TRUE(server::store::markStageCleared(*database, player, 102, 3));
    ASSERT_TRUE(server::store::markStageCleared(*database, player, 103, 4));
    // The rows are read again after the clears, and this reading is where area 2 appears.
    open = server::store::openPlayerAreas(*database, player, areas, 4);
    ASSERT_EQ(open.size(), 2u) << "the last stage opens the next area";
    EXPECT_EQ(open[0].clearedMask, 0b111u);
    // There is no stage after 103, so the opened stage stays at the last one while the mask fills
    // up to 0b111.
    EXPECT_EQ(open[0].openedStageId, 103u);
    EXPECT_EQ(open[1].mAreaMainId, 2u);
    EXPECT_EQ(open[1].openedStageId, 201u);
}

TEST_F(QuestFlowCalls, ATimeLimitedAreaThatNoAreaOpensIsOpenFromTheStart) {
    // Area 3 is a festival open to all, area 4 one that follows area 1 (m_area_main: id, area_type, three
    // columns, pre_cleared_m_area_main_id).
    constexpr std::int64_t TIME_LIMITED = 2;
    // These areas come on top of the two from SetUp. Each stage names its area in the second cell,
    // and the area's kind is in the master records below.
    for (std::uint32_t stage : {301u, 302u}) server::store::putQuestStage(*database, {stage, 3, 1, ""});
    server::store::putQuestStage(*database, {401, 4, 1, ""});
    // The last cell makes the difference: 0 means that no area comes before area 3, while the 1 in
    // the next record ties area 4 to area 1.
    server_test::writeMasterRecord(harness.contentDir, "m_area_main", 3, {3, TIME_LIMITED, 0, 0, 0, 0, 0});
    server_test::writeMasterRecord(harness.contentDir, "m_area_main", 4, {4, TIME_LIMITED, 0, 0, 0, 0, 1});
    const Identity who = harness.newPlayer();
    const auto listed = harness.call(who, "quest/area/list");
    ASSERT_TRUE(listed);
    // Areas 1 and 3 are open. Area 2 waits for area 1 by order, area 4 by its record.
    ASSERT_EQ(listed->rows.at("t_player_area").size(), 2u);
    EXPECT_EQ(listed->number("t_player_area", AREA_ID, 0), 1);
    EXPECT_EQ(listed->number("t_player_area", AREA_ID, 1), 3);
    EXPECT_EQ(listed->number("t_player_area", OPENED_STAGE, 1), 301);

    const auto started = harness.call(who, "quest/stage/start", start(301, 0));
    ASSERT_TRUE(started);
    EXPECT_EQ(started->errorCode(), 0) << "the festival's first stage";
    // Stage 401 is the first of its area, so the refusal comes from the area being closed and not
    // from a stage skipped.
    const auto refused = harness.call(who, "quest/stage/start", start(401, 0));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), 9007) << "an area another opens waits for it";
}

} // namespace

namespace {

// Columns of v_login_bonus and v_player_main.
constexpr std::size_t GOT_TODAY = 0, LOGIN_NUM = 5, LOGIN_NUM_MAX = 6, CONTINUOUS = 7;
// Position of the gold in v_player_main, used to compare the answer with the stored player.
constexpr std::size_t GOLD_COLUMN = 15;

// The start of a session is the day's first login: it grants the bonus, and a later login that day does not.
TEST_F(QuestFlowCalls, TheDaysFirstStartGrantsTheBonusOnce) {
    const Identity who = harness.newPlayer();
    // Read after newPlayer, so this gold already holds whatever the session start paid. The login
    // must leave exactly this amount.
    const std::optional<server::store::Player> started = server::store::findPlayer(*database, who.uiid);
    ASSERT_TRUE(started);
    const auto again = harness.call(who, "service/login");
    ASSERT_TRUE(again);
    ASSERT_EQ(again->errorCode(), 0);
    EXPECT_EQ(again->number("v_login_bonus", GOT_TODAY), 0) << "one bonus a day, counted by the start";
    // The count stays at 1: a second login on the same day is neither paid nor counted.
    EXPECT_EQ(again->number("v_login_bonus", LOGIN_NUM), 1);
    EXPECT_EQ(again->number("v_login_bonus", LOGIN_NUM_MAX), 7);
    EXPECT_EQ(again->number("v_login_bonus", CONTINUOUS), 1);
    // One reward row for each day of the campaign, in line with the LOGIN_NUM_MAX of 7 above.
    EXPECT_EQ(again->rows.at("m_login_bonus_reward").size(), 7u);
    for (const char* shown : {"v_badge_info", "m_banner_main", "v_player_mission", "v_player_main"})
        EXPECT_TRUE(again->has(shown)) << shown;
    EXPECT_EQ(again->number("v_player_main", GOLD_COLUMN), started->gold);
}

TEST_F(QuestFlowCalls, EachNewDayMovesOnAndTheCampaignStartsOver) {
    const Identity who = harness.newPlayer();
    // The campaign as if the start had not counted today.
    database->exec("DELETE FROM login_bonus");
    std::optional<server::store::Player> player = server::store::findPlayer(*database, who.uiid);
    ASSERT_TRUE(player);
    // Taken as the base for the sums below, since a new player's holdings are not zero and may
    // include today's bonus.
    const std::uint32_t gold = player->gold, jewels = player->freeJewel, points = player->partnerPoint;
    // Japan midnight is 15:00 UTC: a day in Japan begins at 15:00 of the day before.
    // Days after the start's own login of today.
    constexpr std::time_t MONDAY = 1893423600; // 2029-12-31 15:00 UTC, 2030-01-01 00:00 in Japan
    // A day is added in plain seconds, which is exact here because Japan has no clock change.
    constexpr std::time_t DAY = 86400;
    // login() pays into the player object passed to it, so the checks below read the new amounts
    // from the object without a query.
    const auto day1 = server::store::login(*database, *player, MONDAY);
    EXPECT_TRUE(day1.gotToday);
    EXPECT_EQ(player->gold, gold + 1000) << "day 1 gives money";
    // MONDAY + 86399 is 23:59:59 in Japan. One second later, in the next call, the new day has
    // begun.
    EXPECT_FALSE(server::store::login(*database, *player, MONDAY + DAY - 1).gotToday) << "still the same day";
    const auto day2 = server::store::login(*database, *player, MONDAY + DAY);
    EXPECT_EQ(day2.loginNum, 2u);
    // Two days in a row, so both counts stand at 2; they part at the gap that follows.
    EXPECT_EQ(day2.continuousLoginNum, 2u);
    EXPECT_EQ(player->partnerPoint, points + 20) << "day 2 gives friend points";
    // A day missed: the count goes on, the run of days starts again.
    const auto day3 = server::store::login(*database, *player, MONDAY + 3 * DAY);
    // Logins fell on days 0, 1 and 3 after MONDAY. The third login is campaign day 3 although day
    // 2 was missed, and the run of days falls back to 1.
    EXPECT_EQ(day3.loginNum, 3u);
    EXPECT_EQ(day3.continuousLoginNum, 1u);
    EXPECT_EQ(player->freeJewel, jewels + 1);
    // Five more days in a row take the login count from 3 to 8, one past the seven-day campaign.
    for (std::time_t day = 4; day <= 8; ++day) server::store::login(*database, *player, MONDAY + day * DAY);
    EXPECT_EQ(server::store::campaignDay(8), 1u) << "login 8 is day 1 again";
    // Read afresh from the database, because the player object would show the right sums even if
    // login() had not saved them.
    const std::optional<server::store::Player> stored = server::store::findPlayer(*database, who.uiid);
    ASSERT_TRUE(stored);
    // Together 10000 above the base. A refused second login on a day would show up here as an
    // extra amount.
    EXPECT_EQ(stored->gold, gold + 1000 + 3000 + 5000 + 1000) << "days 1, 4, 6 and 1 again, as saved";
    // 1 jewel came with login 3, and the other 5 with the logins after it.
    EXPECT_EQ(stored->freeJewel, jewels + 1 + 5);
}

} // namespace
