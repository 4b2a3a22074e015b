// The continue of a lost battle: a jewel for a started stage, free jewels first; too few jewels or no
// started stage are refused and change nothing.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/QuestStore.h"

namespace {

using server_test::Identity;
using server_test::ServerHarness;

constexpr std::uint32_t STAGE = 2001;
constexpr const char* RESPAWN = "quest/stage/respawn";

// Gives every test its own server, player and stage, plus a second connection to the server's
// database, through which the purse is set and read without going through a call.
class ContinueCalls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        who = harness.newPlayer();
        database = server::store::openDatabase(harness.dataDir);
        server::store::putQuestStage(*database, {STAGE, 1, 1, ""});
    }
    // The ASSERTs leave only this helper; a test that calls it runs on after a failure here.
    void start() {
        const auto answer = harness.call(who, "quest/stage/start",
                                         {{"m_stage_main_id", std::to_string(STAGE)},
                                          {"current_deck_id", "1"},
                                          {"assistor_t_player_main_id", "0"},
                                          {"quest_play_mode", "1"},
                                          {"multi_play_type", "0"},
                                          {"multi_flag", "0"}});
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode(), 0);
    }
    // Finds the player by uiid, so newPlayer has to have run; an UPDATE that matches no row would
    // pass unnoticed.
    void setPurse(int freeJewel, int paidJewel) {
        SQLite::Statement update(*database, "UPDATE player SET free_jewel = ?, paid_jewel = ? WHERE identifier = ?");
        update.bind(1, freeJewel);
        update.bind(2, paidJewel);
        update.bind(3, who.uiid);
        update.exec();
    }
    std::pair<int, int> purse() const {
        SQLite::Statement query(*database, "SELECT free_jewel, paid_jewel FROM player WHERE identifier = ?");
        query.bind(1, who.uiid);
        EXPECT_TRUE(query.executeStep());
        return {query.getColumn(0).getInt(), query.getColumn(1).getInt()};
    }

    ServerHarness harness;
    Identity who;
    // Declared after harness and so destroyed before it: the connection is closed by the time the
    // harness removes the folder.
    std::unique_ptr<SQLite::Database> database;
};

TEST_F(ContinueCalls, AContinueSpendsAFreeJewelFirstThenAPaidOne) {
    start();
    // Set after the stage has started, so the amounts expected below do not depend on anything the
    // start did to the purse.
    setPurse(1, 2);
    int sent = 0;
    // From 1 free and 2 paid, the first continue leaves (0, 2) and the second, with no free jewel
    // left, (0, 1).
    for (const auto& expected : {std::pair{0, 2}, std::pair{0, 1}}) {
        // The client's time makes every continue a call of its own, not a resend.
        const auto answer = harness.call(who, RESPAWN, {{"thankyou", std::to_string(++sent)}});
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->errorCode(), 0);
        EXPECT_TRUE(answer->has("v_player_main"));
        EXPECT_EQ(purse(), expected);
    }
}

TEST_F(ContinueCalls, TooFewJewelsOrNoStartedStageAreRefusedAndChangeNothing) {
    // Three jewels would pay for a continue, so the missing stage is the only ground for refusal.
    // Further down the stage is started and the purse emptied, which leaves the price as the only
    // ground and gives a different code.
    setPurse(3, 0);
    const std::string unstarted = harness.snapshot();
    auto refused = harness.call(who, RESPAWN, {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), 9007) << "no stage was started";
    EXPECT_EQ(harness.snapshot(), unstarted);
    start();
    setPurse(0, 0);
    // Taken after start and setPurse, so the comparison covers the refused call alone.
    const std::string poor = harness.snapshot();
    refused = harness.call(who, RESPAWN, {});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorCode(), 10107);
    EXPECT_EQ(harness.snapshot(), poor);
}

} // namespace
