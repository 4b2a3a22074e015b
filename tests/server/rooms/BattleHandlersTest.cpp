// The battle half on the server's socket: a room whose host started its stage passes the battle's messages
// on, holds the steps everybody finishes, and tells the others when a player's connection goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "server/ServerHarness.h"
#include "support/RoomClient.h"

namespace {

using server_test::numberOf;
using server_test::RoomClient;

// Each test runs against a server of its own. StartBattle() plays out the whole way from an open
// room to the battle, so a test body begins where the battle takes over.
class BattleHandlersTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
    // server.
    void SetUp() override { ASSERT_TRUE(harness.start()); }

    std::unique_ptr<RoomClient> player(const std::string& name) {
        const server_test::Identity who = harness.newPlayer();
        return std::make_unique<RoomClient>(harness.server.port(), server_test::RoomIdentity{who.uiid, who.playerId},
                                            name);
    }
    // A room of a host and one guest whose stage has started: the battle's.
    void StartBattle() {
        host = player("Host");
        const std::string roomId = host->host();
        guest = player("Guest");
        guest->enter(roomId);
        // Both members read the roster of the guest's entry before the host locks the room.
        for (RoomClient* each : {host.get(), guest.get()}) ASSERT_TRUE(each->nextOf(1002));
        // The order matters: the host locks, the guest acknowledges with the same number 1006, and
        // 1008 tells both that everyone has. Only then does the host send 1009.
        host->send(1006);
        host->send(1007);
        ASSERT_TRUE(guest->nextOf(1006)) << "the guest acknowledges the lock once it heard it";
        guest->send(1006);
        for (RoomClient* each : {host.get(), guest.get()}) ASSERT_TRUE(each->nextOf(1008));
        host->send(1009, {{"room_id", picojson::value(roomId)}});
        ASSERT_TRUE(guest->nextOf(1009));
    }

    // Members are destroyed in reverse order, so the clients go before the server they are
    // connected to.
    server_test::ServerHarness harness;
    std::unique_ptr<RoomClient> host;
    std::unique_ptr<RoomClient> guest;
};

TEST_F(BattleHandlersTest, TheBattlesMessagesPassAndItsStepsEndForEverybodyTogether) {
    StartBattle();
    host->send(3000, {{"task_id", picojson::value(1.0)}});
    EXPECT_TRUE(guest->quiet()) << "a step's end is never passed on";
    guest->send(3000, {{"task_id", picojson::value(1.0)}});
    for (RoomClient* each : {host.get(), guest.get()}) {
        const auto released = each->nextOf(3001);
        ASSERT_TRUE(released);
        EXPECT_EQ(numberOf(*released, "task_id"), 1);
    }
    // The put names no player. The server adds the sender's id, and the uiid stays out of what the
    // guest hears.
    host->send(4000, {{"select_x", picojson::value(3.0)}, {"select_y", picojson::value(4.0)}});
    const auto put = guest->nextOf(4000);
    ASSERT_TRUE(put);
    EXPECT_EQ(numberOf(*put, "t_player_main_id"), host->who().playerId);
    EXPECT_EQ(put->count("uiid"), 0u);
    EXPECT_TRUE(host->quiet()) << "a put is not echoed";
    guest->send(15001);
    EXPECT_EQ(numberOf(*guest->next(), "status"), 0) << "only the host wins for everybody";
}

TEST_F(BattleHandlersTest, AGuestsLostConnectionIsToldToTheHostAndReleasesItsWait) {
    StartBattle();
    host->send(3000, {{"task_id", picojson::value(1.0)}});
    guest->send(3000, {{"task_id", picojson::value(1.0)}});
    ASSERT_TRUE(host->nextOf(3001));
    // Step 26 now lacks only the guest, who never finishes it. The loss of its connection must
    // complete the step.
    host->send(3000, {{"task_id", picojson::value(26.0)}});
    guest->drop();
    const auto lost = host->nextOf(10001);
    ASSERT_TRUE(lost);
    EXPECT_EQ(numberOf(*lost, "t_player_main_id"), guest->who().playerId);
    const auto released = host->nextOf(3001);
    ASSERT_TRUE(released) << "the host no longer waits for the guest";
    EXPECT_EQ(numberOf(*released, "task_id"), 26);
}

} // namespace
