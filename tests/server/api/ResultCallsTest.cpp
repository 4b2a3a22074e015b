// The end of a stage as the server grants it: once, answered again unchanged when resent; partner requests.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/QuestStore.h"

namespace {

using server::store::E_QuestTable;
using server_test::Identity;
using server_test::ServerHarness;
using Params = std::vector<std::pair<std::string, std::string>>;

// An ordinary stage and the tutorial stage get the same enemies and treasures in SetUp, so a
// difference between their answers comes from the stage.
constexpr std::uint32_t STAGE = 2001;
constexpr std::uint32_t TUTORIAL_STAGE = 100000;
// Treasure ids are stored in the second cell of a Treasure row. The client reports what it picked
// up under the same ids, as treasure_list[17] and treasure_list[18].
constexpr std::int64_t TREASURE_UNIT = 17;
constexpr std::int64_t TREASURE_MONEY = 18;
// The unit that treasure 17 gives; its master record is written in SetUp.
constexpr std::uint32_t UNIT_MASTER = 501;
// Columns of the answers.
enum ResultColumn : std::size_t { BEFORE_LEVEL, BEFORE_EXP, EXP, AFTER_LEVEL, AFTER_EXP, NEXT_LEVEL, NEXT_EXP, GOLD };
// The enumerators count up from 0 and are used as column positions, so their order is the column
// order. A name put in between shifts all that follow.
enum RewardColumn : std::size_t { OBJECT_TYPE, OBJECT_ID, OBJECT_NUM, REWARD_TYPE, EFFECT_TYPE, DUPLICATE, IS_NEW };
// Positions within v_player_main, and below them those within v_assistor_main.
constexpr std::size_t MAIN_GOLD = 15;
constexpr std::size_t MAIN_LEVEL = 8;
constexpr std::size_t ASSISTOR_UNIQUE_ID = 1;
constexpr std::size_t ASSISTOR_TYPE = 2;

// Stages whose rewards can be added up by hand, with startStage and finish for the two calls of a
// round. The direct connection fills the masters and lets holdings() read what was really stored,
// apart from what an answer claims.
class ResultCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        database = server::store::openDatabase(harness.dataDir);
        // Both stages go into area 1, each with its own copy of the rows.
        for (std::uint32_t stage : {STAGE, TUTORIAL_STAGE}) {
            server::store::putQuestStage(*database, {stage, 1, 1, ""});
            // Two enemies: 60 + 70 experience, 100 + 20 gold, the second also drops 5 money.
            server::store::addQuestRow(*database, stage, E_QuestTable::Enemy,
                                       {801, 1, 1, 60, 100, 1, 1, 0, 0, 0, 0, 0});
            server::store::addQuestRow(*database, stage, E_QuestTable::Enemy, {802, 1, 2, 70, 20, 1, 1, 0, 0, 0, 5, 1});
            // The 8 and the 2 at the end return in the reward row as EFFECT_TYPE and DUPLICATE.
            // The 2 also bounds what a client may report: two of treasure 17 are accepted, three
            // are refused.
            server::store::addQuestRow(*database, stage, E_QuestTable::Treasure,
                                       {1, TREASURE_UNIT, 1, UNIT_MASTER, 1, 8, 2});
            // A money treasure gives no object: its 50 goes into the gold of the result and leaves
            // no row in v_stage_reward.
            server::store::addQuestRow(*database, stage, E_QuestTable::Treasure, {1, TREASURE_MONEY, 0, 0, 50, 1, 1});
        }
        // Levels 1 to 3 at 0, 100 and 200 experience; level 3 is the last.
        for (std::int64_t level : {1, 2, 3})
            server_test::writeMasterRecord(harness.contentDir, "m_player_level", static_cast<unsigned>(level),
                                           {level, level, (level - 1) * 100, 10 + level, 30 + level, 5, 0, 0});
        // A unit record of 33 cells, all 1 but for the id in front. The tests look at the id
        // alone, so the filler carries no meaning.
        std::vector<std::int64_t> unit(33, 1);
        unit[0] = UNIT_MASTER;
        server_test::writeMasterRecord(harness.contentDir, "m_unit_main", UNIT_MASTER, unit);
    }

    // Has to return void for the fatal assertions. A failure inside ends this helper and not the
    // calling test, which then goes on to its own checks.
    void startStage(const Identity& who, std::uint32_t stage, std::int64_t assistor = 0) {
        const auto started = harness.call(who, "quest/stage/start",
                                          {{"m_stage_main_id", std::to_string(stage)},
                                           {"current_deck_id", "1"},
                                           {"assistor_t_player_main_id", std::to_string(assistor)},
                                           {"quest_play_mode", "1"},
                                           {"multi_play_type", "0"},
                                           {"multi_flag", "0"}});
        ASSERT_TRUE(started);
        ASSERT_EQ(started->errorCode(), 0);
    }
    // Builds the form of a stage end. The treasures go between the fixed entries and the restore
    // flag, so entry 3 is the first treasure key, or restore_flag if there is none; the refusal
    // test prints that entry to name its case.
    static Params finish(const std::string& status, const std::string& restore, Params treasures = {}) {
        Params params = {{"result_status", status}, {"quest_play_mode", "1"}, {"multi_flag", "0"}};
        params.insert(params.end(), treasures.begin(), treasures.end());
        params.insert(params.end(), {{"restore_flag", restore}, {"clear_turn", "12"}});
        return params;
    }

    // The player's experience, level, gold and number of units.
    std::string holdings(const Identity& who) const {
        // Reads the database instead of an answer. The unit count is a subquery in the same
        // statement, so all four numbers belong to one moment.
        SQLite::Statement query(*database, "SELECT exp, level, gold, (SELECT COUNT(*) FROM player_unit WHERE "
                                           "player_id = player.id) FROM player WHERE id = ?");
        query.bind(1, who.playerId);
        // For an unknown player the text is "none", which cannot be taken for a row of numbers.
        if (!query.executeStep()) return "none";
        std::string text;
        // The values are joined into one string so that a single comparison covers them all and a
        // failure prints them together.
        for (int column = 0; column < 4; ++column) text += query.getColumn(column).getString() + " ";
        return text;
    }

    ServerHarness harness;
    std::unique_ptr<SQLite::Database> database;
};

TEST_F(ResultCalls, AWonStageIsGrantedOnceAndAResendGetsTheSameAnswer) {
    const Identity who = harness.newPlayer();
    const Identity other = harness.newPlayer();
    // The other player goes along as assistor and must be named in the result.
    startStage(who, STAGE, other.playerId);
    // Both units and the money treasure are reported, which is all that the stage has to give.
    const Params won = finish("2", "0", {{"treasure_list[17]", "2"}, {"treasure_list[18]", "1"}});
    const auto answer = harness.call(who, "quest/stage/finish", won);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    for (const char* table : {"v_player_result", "v_player_stage", "v_player_area"})
        EXPECT_EQ(answer->rows.at(table).size(), 1u) << table;
    EXPECT_EQ(answer->number("v_player_result", BEFORE_LEVEL), 1);
    // 60 + 70 = 130 experience. Level 2 starts at 100 and level 3 at 200, so the player goes from
    // level 1 to 2 and the next threshold is 200.
    EXPECT_EQ(answer->number("v_player_result", EXP), 130);
    EXPECT_EQ(answer->number("v_player_result", AFTER_LEVEL), 2);
    EXPECT_EQ(answer->number("v_player_result", NEXT_LEVEL), 3);
    EXPECT_EQ(answer->number("v_player_result", NEXT_EXP), 200);
    // 175 in all: the gold of both enemies, the 5 dropped by the second and the 50 of the money
    // treasure.
    EXPECT_EQ(answer->number("v_player_result", GOLD), 100 + 20 + 5 + 50);
    ASSERT_EQ(answer->rows.at("v_stage_reward").size(), 1u) << "the money treasure pays, the unit is a reward";
    EXPECT_EQ(answer->number("v_stage_reward", OBJECT_ID), UNIT_MASTER);
    // Two copies of the same unit make one row with a count, not two rows.
    EXPECT_EQ(answer->number("v_stage_reward", DUPLICATE), 2);
    EXPECT_EQ(answer->number("v_stage_reward", EFFECT_TYPE), 8);
    EXPECT_EQ(answer->number("v_stage_reward", IS_NEW), 1);
    ASSERT_EQ(answer->rows.at("v_assistor_main").size(), 1u);
    EXPECT_EQ(answer->number("v_assistor_main", 0), other.playerId);
    // Remembered for the resend, whose answer must show the same total.
    const std::int64_t gold = answer->number("v_player_main", MAIN_GOLD);
    EXPECT_EQ(answer->number("v_player_main", MAIN_LEVEL), 2);

    // The answer was lost: the stored result comes again with the restore flag.
    const std::string granted = holdings(who);
    // The resend leaves out treasure 18 on purpose. The result still says 175, so it comes from
    // the stored result and is not worked out again from the request.
    const auto resent = harness.call(who, "quest/stage/finish", finish("2", "1", {{"treasure_list[17]", "2"}}));
    ASSERT_TRUE(resent);
    ASSERT_EQ(resent->errorCode(), 0);
    EXPECT_EQ(resent->number("v_player_result", GOLD), 175);
    EXPECT_EQ(resent->number("v_stage_reward", OBJECT_ID), UNIT_MASTER);
    EXPECT_EQ(resent->number("v_player_main", MAIN_GOLD), gold) << "no second reward";
    // The answer could repeat the old gold while the store had grown, so the stored holdings are
    // compared too.
    EXPECT_EQ(holdings(who), granted);
    // Without the flag, or again with nothing started, nothing is granted either.
    const auto again = harness.call(who, "quest/stage/finish", won);
    ASSERT_TRUE(again);
    // The first finish used up the start. Without the restore flag there is no running stage left
    // to end, so the call is refused.
    EXPECT_EQ(again->errorCode(), 9007);
    EXPECT_EQ(holdings(who), granted);
}

TEST_F(ResultCalls, ALostStageAnswersItsRowsWithNothingGranted) {
    const Identity who = harness.newPlayer();
    // Another player has to exist, as the assistor row expected below is filled from the players
    // the server knows.
    harness.newPlayer();
    // Both statuses end the stage without a win. Each round needs a start of its own, because a
    // finish uses it up.
    for (const char* status : {"0", "1"}) {
        startStage(who, STAGE);
        // A treasure is reported although the stage was lost, and must not turn into a reward.
        const auto answer = harness.call(who, "quest/stage/finish", finish(status, "0", {{"treasure_list[17]", "1"}}));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode(), 0) << status;
        for (const char* table : {"v_player_result", "v_player_stage", "v_player_area", "v_player_main"})
            EXPECT_EQ(answer->rows.at(table).size(), 1u) << table;
        EXPECT_EQ(answer->number("v_player_result", EXP), 0);
        EXPECT_EQ(answer->number("v_player_result", GOLD), 0);
        EXPECT_EQ(answer->number("v_player_result", AFTER_LEVEL), 1);
        // The table is sent without rows, not left out; at() would throw on a missing one.
        ASSERT_TRUE(answer->has("v_stage_reward"));
        EXPECT_TRUE(answer->rows.at("v_stage_reward").empty());
        EXPECT_EQ(answer->rows.at("v_assistor_main").size(), 1u) << "a solo result always names its assistors";
    }
}

TEST_F(ResultCalls, TheTutorialStageHasNoAssistorsAndTheLastLevelIsItsOwnNext) {
    const Identity who = harness.newPlayer();
    // With a second player around, an assistor could be named, so its absence below comes from the
    // tutorial stage.
    harness.newPlayer();
    // Each win brings 130 experience: 130 after the first round is level 2, 260 after the second
    // is past the 200 of level 3.
    for (int round = 0; round < 2; ++round) {
        startStage(who, TUTORIAL_STAGE);
        const auto answer = harness.call(who, "quest/stage/finish", finish("2", "0"));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode(), 0);
        EXPECT_FALSE(answer->has("v_assistor_main"));
        if (round == 1) {
            EXPECT_EQ(answer->number("v_player_result", AFTER_LEVEL), 3);
            // No record follows level 3, so the last level is answered as its own next and the
            // client still gets a valid level.
            EXPECT_EQ(answer->number("v_player_result", NEXT_LEVEL), 3);
        }
    }
}

TEST_F(ResultCalls, ForgedOrBrokenResultsAreRefusedAndChangeNothing) {
    const Identity who = harness.newPlayer();
    startStage(who, STAGE);
    // Taken after the start, which itself writes to the store. The stage stays running through all
    // the refusals.
    const std::string before = harness.snapshot();
    // In order: more of treasure 17 than the stage holds, a treasure it does not have, a key that
    // is no number, an unknown status and a restore flag that is no number. The last case is
    // written out because finish() fixes the multi flag at 0.
    for (const Params& bad :
         {finish("2", "0", {{"treasure_list[17]", "3"}}), finish("2", "0", {{"treasure_list[99]", "1"}}),
          finish("2", "0", {{"treasure_list[x]", "1"}}), finish("3", "0"), finish("2", "z"),
          Params{{"result_status", "2"},
                 {"quest_play_mode", "1"},
                 {"multi_flag", "1"},
                 {"restore_flag", "0"},
                 {"clear_turn", "1"}}}) {
        const auto answer = harness.call(who, "quest/stage/finish", bad);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode(), 9007) << bad.front().second << " " << bad[3].first;
        EXPECT_FALSE(answer->has("v_player_result"));
    }
    // The snapshot also shows that a refused result does not use up the running stage.
    EXPECT_EQ(harness.snapshot(), before);
}

TEST_F(ResultCalls, APartnerRequestMarksTheAssistorAsAsked) {
    const Identity who = harness.newPlayer();
    const Identity other = harness.newPlayer();
    // The id shown to players is the player id plus 100000000, so player 2 is 100000002.
    const std::string otherUniqueId = std::to_string(100000000 + other.playerId);
    // An id nobody has, the player's own id, and text that is no number.
    for (const std::string& bad :
         {std::string("999999999"), std::to_string(100000000 + who.playerId), std::string("x")}) {
        const auto refused = harness.call(who, "partner/request", {{"unique_id", bad}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->errorCode(), 9007) << bad;
    }
    // Asking the same player again is answered with success as well, so a client may repeat a
    // request.
    for (int twice = 0; twice < 2; ++twice) {
        const auto asked = harness.call(who, "partner/request", {{"unique_id", otherUniqueId}});
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->errorCode(), 0);
    }
    startStage(who, STAGE);
    // A lost stage will do, since a solo result names its assistors either way.
    const auto answer = harness.call(who, "quest/stage/finish", finish("1", "0"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(std::to_string(answer->number("v_assistor_main", ASSISTOR_UNIQUE_ID)), otherUniqueId);
    // Type 4 is how the row shows a player who has been asked. The id above proves that the row
    // belongs to the player the request went to.
    EXPECT_EQ(answer->number("v_assistor_main", ASSISTOR_TYPE), 4);
}

} // namespace

namespace {

// An area apart from area 1 of the base fixture, so its progress and reward are not mixed with
// those stages.
constexpr std::uint32_t AREA = 3;
constexpr std::uint32_t FIRST = 301, SECOND = 302;
// A new player has 10 stamina, so three starts can be paid in a row and a fourth cannot.
constexpr std::uint32_t STAMINA_COST = 3;
// The reward for clearing the area, recognised as the difference between two readings of the free
// jewels.
constexpr std::int64_t AREA_JEWELS = 7;
// Columns of v_player_main, v_player_area and t_player_area.
constexpr std::size_t MAIN_LIFE = 12, MAIN_RECOVER_SECONDS = 14, MAIN_FREE_JEWEL = 17;
// Positions within v_player_area, the table in which a finish reports the area clear; the line
// below holds those within t_player_area.
constexpr std::size_t CLEAR_REWARD_ID = 0, CLEAR_FIRST = 1;
constexpr std::size_t OPENED_STAGE = 4, CLEARED_STAGES = 6;

// An area of two stages that cost stamina, with its clear reward, open to the player at its first stage.
class QuestBooks : public ResultCalls {
protected:
    void SetUp() override {
        // Has to come first: it starts the server and opens the database that the lines below
        // write to.
        ResultCalls::SetUp();
        for (std::uint32_t stage : {FIRST, SECOND}) {
            server::store::putQuestStage(*database, {stage, AREA, 1, "", STAMINA_COST});
            server::store::addQuestRow(*database, stage, E_QuestTable::Enemy, {801, 1, 1, 10, 40, 1, 1, 0, 0, 0, 0, 0});
        }
        // The first cell is the reward's own id, which returns as CLEAR_REWARD_ID, and the last
        // one is the number of jewels.
        server_test::writeMasterRecord(harness.contentDir, "m_area_clear_reward", AREA,
                                       {AREA, AREA, 4, 0, AREA_JEWELS});
        who = harness.newPlayer();
        // The row is written directly, so the area is open without any other area being cleared
        // first. The first and the opened stage are both FIRST, and the zeros stand for no
        // progress yet.
        SQLite::Statement open(*database, "INSERT INTO player_area VALUES (?, ?, ?, ?, 0, 0, 0, 0)");
        open.bind(1, who.playerId);
        open.bind(2, AREA);
        open.bind(3, FIRST);
        open.bind(4, FIRST);
        open.exec();
    }
    // One full round, start and finish, with status "2" for a win and "1" for a loss. It costs
    // STAMINA_COST each time, so a test with many rounds has to wait() in between.
    std::optional<server_test::Tables> play(std::uint32_t stage, const char* status) {
        startStage(who, stage);
        return harness.call(who, "quest/stage/finish", finish(status, "0"));
    }
    // The area's row as the area list answers it.
    std::pair<std::int64_t, std::int64_t> progress() {
        const auto areas = harness.call(who, "quest/area/list");
        // {-1, -1} means no answer and {0, 0} an area that is not listed; neither equals a pair
        // that the tests expect.
        if (!areas) return {-1, -1};
        for (std::size_t row = 0; row < areas->rows.at("t_player_area").size(); ++row)
            if (areas->number("t_player_area", 2, row) == AREA)
                return {areas->number("t_player_area", OPENED_STAGE, row),
                        areas->number("t_player_area", CLEARED_STAGES, row)};
        return {0, 0};
    }
    // Moves the stamina clock back, as if `seconds` had passed.
    void wait(std::int64_t seconds) {
        // The stored starting time is moved back instead of sleeping. The stamina is worked out
        // from the time passed since then, so an earlier start looks like a longer wait.
        SQLite::Statement back(*database, "UPDATE life_point_clock SET since = since - ? WHERE player_id = ?");
        back.bind(1, seconds);
        back.bind(2, who.playerId);
        back.exec();
    }

    // Made in SetUp, because the open area belongs to this one player.
    Identity who;
};

TEST_F(QuestBooks, WinsOpenTheStagesInTurnAndTheAreaPaysItsClearRewardOnce) {
    EXPECT_EQ(progress(), std::make_pair(std::int64_t{FIRST}, std::int64_t{0}));
    const auto first = play(FIRST, "2");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->number("v_player_area", CLEAR_FIRST), 0) << "one stage of two is no area clear";
    // Bit 0 is FIRST. Its win opens SECOND, which stays the opened stage until the end as the area
    // has no third.
    EXPECT_EQ(progress(), std::make_pair(std::int64_t{SECOND}, std::int64_t{0b01}));
    const auto lost = play(SECOND, "1");
    ASSERT_TRUE(lost);
    EXPECT_EQ(progress(), std::make_pair(std::int64_t{SECOND}, std::int64_t{0b01})) << "a loss clears nothing";

    // The two rounds so far took the stamina from 10 to 4. The waits here and before the replay
    // add 2 and 3 points; without them the fourth round would find 1 point and be refused.
    wait(2 * 180);
    const auto cleared = play(SECOND, "2");
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->number("v_player_area", CLEAR_FIRST), 1);
    EXPECT_EQ(cleared->number("v_player_area", CLEAR_REWARD_ID), AREA);
    const std::int64_t jewels = cleared->number("v_player_main", MAIN_FREE_JEWEL);
    // The first win's total is the base, so the difference is the area reward alone.
    EXPECT_EQ(jewels, first->number("v_player_main", MAIN_FREE_JEWEL) + AREA_JEWELS);
    EXPECT_EQ(progress(), std::make_pair(std::int64_t{SECOND}, std::int64_t{0b11}));

    wait(3 * 180);
    // FIRST is won again with the mask already full, which is no new area clear.
    const auto replay = play(FIRST, "2");
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->number("v_player_area", CLEAR_FIRST), 0) << "a cleared area pays once";
    EXPECT_EQ(replay->number("v_player_main", MAIN_FREE_JEWEL), jewels);
    // And the same answer again for a resend: still once.
    const auto resent = harness.call(who, "quest/stage/finish", finish("2", "1"));
    ASSERT_TRUE(resent);
    EXPECT_EQ(resent->number("v_player_main", MAIN_FREE_JEWEL), jewels);
}

TEST_F(QuestBooks, AStartSpendsStaminaThatComesBackAPointEveryThreeMinutes) {
    startStage(who, FIRST);
    auto main = harness.call(who, "quest/area/list");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->number("v_player_main", MAIN_LIFE), 10 - 3);
    // Time really passes between the two calls, so the countdown is checked as a range just below
    // the full 180 seconds.
    const std::int64_t countdown = main->number("v_player_main", MAIN_RECOVER_SECONDS);
    EXPECT_GT(countdown, 170);
    EXPECT_LE(countdown, 180);

    // 210 seconds are one point of 180 and 30 seconds over: 7 becomes 8, and the next point is at
    // most 180 - 30 = 150 seconds away.
    wait(180 + 30);
    main = harness.call(who, "quest/area/list");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->number("v_player_main", MAIN_LIFE), 8);
    EXPECT_LE(main->number("v_player_main", MAIN_RECOVER_SECONDS), 150) << "the part-point already waited stays";

    // Three starts run the stamina down; a start it does not cover is refused and spends nothing.
    startStage(who, FIRST);
    // From 8 the two starts leave 5 and then 2, less than the price of 3.
    startStage(who, FIRST);
    // Written out in full because startStage asserts success, and a refusal is expected here.
    const auto refused = harness.call(who, "quest/stage/start",
                                      {{"m_stage_main_id", std::to_string(FIRST)},
                                       {"current_deck_id", "1"},
                                       {"assistor_t_player_main_id", "0"},
                                       {"quest_play_mode", "1"},
                                       {"multi_play_type", "0"},
                                       {"multi_flag", "0"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), 9007);

    // A day is 86400 / 180 = 480 points, far more than fit, so the result shows the upper limit.
    wait(24 * 3600);
    main = harness.call(who, "quest/area/list");
    ASSERT_TRUE(main);
    EXPECT_EQ(main->number("v_player_main", MAIN_LIFE), 10) << "never past the maximum";
    // With full stamina nothing is recovering, so the countdown is 0 and does not run on.
    EXPECT_EQ(main->number("v_player_main", MAIN_RECOVER_SECONDS), 0);
}

} // namespace
