// The stage start as the server answers it from its quest masters.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <ctime>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/QuestFlowStore.h"
#include "server/store/QuestStore.h"

namespace {

using server::store::E_QuestTable;
using server_test::Identity;
using server_test::ServerHarness;

// Stages 2001, 2002 and 2003 make up area 1 in this order, and the order decides which of them is
// open.
constexpr std::uint32_t STAGE = 2001;
// A stage that costs more stamina than any player has.
constexpr std::uint32_t DEAR_STAGE = 2002;
// The price is small enough for a new player to pay, which the stamina test asserts before it
// relies on it.
constexpr std::uint32_t STAGE_LIFE_POINT = 3;
// The area's third stage, open only once the two before it are cleared.
constexpr std::uint32_t LOCKED_STAGE = 2003;
// The tutorial stage lies in an area of its own, apart from the three stages that open in turn.
constexpr std::uint32_t TUTORIAL_STAGE = 100000;
constexpr std::uint32_t TUTORIAL_AREA = 100;
// Columns of v_player_main.
constexpr std::size_t LIFE_POINT_COLUMN = 12;
// Counted from 0, like the column above.
constexpr std::size_t CURRENT_DECK_COLUMN = 22;

// The tests talk to the server through the harness and reach behind it through a second connection
// to the same data directory. The quest rows written in SetUp are what the server answers from,
// and the tests use the connection again to mark clears that were not played.
class QuestCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        // The harness has to be started first; the connection then opens the data directory that
        // the server works on.
        database = server::store::openDatabase(harness.dataDir);
        // The cells used by the tests are the stage id, its area, the advice text that returns in
        // v_advice_main, and last the stamina price.
        server::store::putQuestStage(*database, {STAGE, 1, 2, "Mind the warp.", STAGE_LIFE_POINT});
        server::store::putQuestStage(*database, {DEAR_STAGE, 1, 1, "", 1000000});
        server::store::putQuestStage(*database, {LOCKED_STAGE, 1, 1, "", 0});
        server::store::putQuestStage(*database, {TUTORIAL_STAGE, TUTORIAL_AREA, 1, "", 0});
        for (std::int64_t floor : {1, 2}) {
            // The second cell runs against the floor number: floor 1 gets 3 - 1 = 2 and floor 2
            // gets 3 - 2 = 1. As the two differ, swapped rows or columns would show in the answer.
            server::store::addQuestRow(*database, STAGE, E_QuestTable::Floor, {floor, 3 - floor});
            // One enemy per floor, with ids 801 and 802.
            server::store::addQuestRow(*database, STAGE, E_QuestTable::Enemy,
                                       {800 + floor, floor, 1, 5, 5, 1, 1, 0, 0, 0, 0, 0});
        }
        // Unsigned cells from 2^31 travel as the negative number of the same bits.
        server::store::addQuestRow(*database, STAGE, E_QuestTable::Treasure, {1, 3000000000LL, 2, 1, 1, 0, 1});
    }
    // Builds the form of a stage start. The order matters to the tests as well: the refusal test
    // prints entries 0, 1 and 5 (stage, deck and multi flag) to tell its cases apart.
    std::vector<std::pair<std::string, std::string>> params(const std::string& stage, const std::string& deck,
                                                            const std::string& multiFlag = "0",
                                                            const std::string& assistor = "0") const {
        return {{"m_stage_main_id", stage}, {"current_deck_id", deck}, {"assistor_t_player_main_id", assistor},
                {"quest_play_mode", "1"},   {"multi_play_type", "0"},  {"multi_flag", multiFlag}};
    }

    ServerHarness harness;
    std::unique_ptr<SQLite::Database> database;
};

TEST_F(QuestCalls, AStartAnswersWholeTablesAndStoresTheDeck) {
    const Identity who = harness.newPlayer();
    // Deck 4 is asked for so that the value read back below comes from this request and not from
    // the deck 1 that other tests send.
    const auto answer = harness.call(who, "quest/stage/start", params(std::to_string(STAGE), "4"));
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->errorCode(), 0);
    ASSERT_EQ(answer->rows.at("v_player_stage").size(), 1u);
    EXPECT_EQ(answer->number("v_player_stage", 1), STAGE);
    EXPECT_EQ(answer->rows.at("v_floor").size(), 2u);
    // Column 1 of row 1, the second floor, for which SetUp stored 3 - 2 = 1.
    EXPECT_EQ(answer->number("v_floor", 1, 1), 1) << "floor 2 has one board";
    EXPECT_EQ(answer->rows.at("v_stage_player_enemy").size(), 2u);
    // 3000000000 is above 2^31 - 1, so its 32 bits read as a signed number give 3000000000 -
    // 4294967296 = -1294967296.
    EXPECT_EQ(answer->number("v_treasure", 1), static_cast<std::int32_t>(3000000000U));
    EXPECT_EQ(answer->text("v_advice_main", 0), "Mind the warp.");
    for (const char* empty : {"v_floor_gimmick", "v_enemy_routine", "m_stage_nobody_unit"}) {
        // has() and empty() are checked apart, because a table left out of the answer and a table
        // sent without rows mean different things to the client.
        ASSERT_TRUE(answer->has(empty)) << empty << ": an empty table clears the last stage's rows";
        EXPECT_TRUE(answer->rows.at(empty).empty()) << empty;
    }
    EXPECT_EQ(answer->number("v_player_main", CURRENT_DECK_COLUMN), 4);

    // A new session start is posted and decoded by hand. Its v_player_main is built by another
    // call than the stage start, so deck 4 can appear there because it was stored.
    const auto restarted =
        server_test::decodeAnswer(harness.postRaw("service/start", harness.form(who), harness.server.apiKey()).body);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(restarted->number("v_player_main", CURRENT_DECK_COLUMN), 4) << "the deck is kept";
}

TEST_F(QuestCalls, BadStartsAreRefusedAndChangeNothing) {
    const Identity who = harness.newPlayer(); // player 1 asks; no player 999999 exists
    // The second player has to exist before the snapshot, or its creation would count as a change.
    harness.newPlayer();                      // player 2, who may assist
    const std::string before = harness.snapshot();
    // In order: an unknown stage, a stage not yet open, deck 0, deck 6, a deck that is no number,
    // the multi flag set, an assistor nobody has, and the player as its own assistor.
    for (const auto& bad :
         {params("9999", "1"), params(std::to_string(LOCKED_STAGE), "1"), params(std::to_string(STAGE), "0"),
          params(std::to_string(STAGE), "6"), params(std::to_string(STAGE), "x"),
          params(std::to_string(STAGE), "1", "1"), params(std::to_string(STAGE), "1", "0", "999999"),
          params(std::to_string(STAGE), "1", "0", "1")}) {
        const auto answer = harness.call(who, "quest/stage/start", bad);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->errorCode(), 9007) << bad[0].second << " " << bad[1].second << " " << bad[5].second;
        EXPECT_FALSE(answer->has("v_player_stage"));
    }
    // One comparison after the loop covers all eight refusals, since a write by any of them would
    // still be there.
    EXPECT_EQ(harness.snapshot(), before);
    // The same stage with another player's id goes through, so the two assistor cases above failed
    // for the id they named. The ids 1 and 2 follow from the order of the two newPlayer calls.
    const auto assisted = harness.call(who, "quest/stage/start", params(std::to_string(STAGE), "1", "0", "2"));
    ASSERT_TRUE(assisted);
    EXPECT_EQ(assisted->errorCode(), 0) << "another player assists";
    EXPECT_EQ(assisted->number("v_player_stage", 3), 2);
}

TEST_F(QuestCalls, AStageOpensAloneOnlyInTurnButTheTutorialsAlways) {
    const Identity who = harness.newPlayer();
    // Gives the error code of a start, or -1 without an answer, which matches neither 0 nor 9007.
    const auto start = [&](std::uint32_t stage) {
        const auto answer = harness.call(who, "quest/stage/start", params(std::to_string(stage), "1"));
        return answer ? answer->errorCode() : -1;
    };
    EXPECT_EQ(start(TUTORIAL_STAGE), 0) << "before any area is open";
    EXPECT_EQ(start(LOCKED_STAGE), 9007);
    EXPECT_EQ(start(STAGE), 0) << "the first stage of the first area";
    // The clears are written to the store in stage order, because a stage can be marked once it is
    // open. Playing them is no way here: DEAR_STAGE costs 1000000 stamina.
    ASSERT_TRUE(server::store::markStageCleared(*database, who.playerId, STAGE, std::time(nullptr)));
    ASSERT_TRUE(server::store::markStageCleared(*database, who.playerId, DEAR_STAGE, std::time(nullptr)));
    EXPECT_EQ(start(LOCKED_STAGE), 0) << "opened by the clears before it";
}

TEST_F(QuestCalls, AStartSpendsTheStagesStaminaAndTooLittleIsRefused) {
    const Identity who = harness.newPlayer();
    std::int64_t stamina = 0;
    {
        // No WHERE is needed as long as the test has made one player. The inner block ends the
        // statement, and with it its read of the database, before the server is asked to write.
        SQLite::Statement query(*database, "SELECT life_point FROM player");
        ASSERT_TRUE(query.executeStep());
        stamina = query.getColumn(0).getInt64();
    }
    // The price must be covered, or the start below would be refused for a reason this test does
    // not mean.
    ASSERT_GE(stamina, static_cast<std::int64_t>(STAGE_LIFE_POINT));

    const auto started = harness.call(who, "quest/stage/start", params(std::to_string(STAGE), "1"));
    ASSERT_TRUE(started);
    ASSERT_EQ(started->errorCode(), 0);
    // The answer already shows the stamina after payment: what was read above, less 3.
    EXPECT_EQ(started->number("v_player_main", LIFE_POINT_COLUMN), stamina - STAGE_LIFE_POINT);

    // The next stage is open, so only its price refuses it.
    ASSERT_TRUE(server::store::markStageCleared(*database, who.playerId, STAGE, std::time(nullptr)));
    // Taken after the clear was marked, so what is compared is the refused start alone.
    const std::string kept = harness.snapshot();
    const auto refused = harness.call(who, "quest/stage/start", params(std::to_string(DEAR_STAGE), "1"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), 9007);
    EXPECT_EQ(harness.snapshot(), kept) << "a refused start spends nothing";
}

} // namespace
