/*
 * Checks the path of multiplayer messages in both directions. Incoming text is turned into a
 * packet by ConvertText, queued, and handed out by getAppropriateAction to whoever asks for its
 * method. Outgoing messages are built by the manager and sent through the shared web socket
 * manager. The first tests use the adapter alone; the last one connects to a loopback peer and
 * steps frames until the expected state is reached.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "reversi/battle/multi/Adapter.h"
#include "reversi/battle/multi/Manager.h"
#include "support/SocketPeer.h"

namespace {

using reversi::battle::multi::Adapter;
using reversi::battle::multi::E_Websocket_Method_Id;
using reversi::battle::multi::Manager;
using Packet = Adapter::ReceivePacketData;
using lib::extension::socket::WebSocketManager;

// A failed conversion is reported but does not stop the test, and the packet is returned as it
// then stands.
Packet converted(const std::string& text) {
    Packet packet;
    EXPECT_TRUE(Adapter::ConvertText(text, &packet)) << text;
    return packet;
}

Packet withMethod(E_Websocket_Method_Id method) {
    Packet packet;
    packet.method = static_cast<int>(method);
    return packet;
}

TEST(MultiAdapterTest, ReadsTheFieldsOfAMessageAndLeavesTheOthersAtTheirDefaults) {
    const Packet put = converted(R"({"status":1,"method":4000,"select_x":3,"select_y":5,"t_player_main_id":42})");
    EXPECT_EQ(put.method, 4000);
    EXPECT_EQ(put.selectPoint, reversi::console::board::cell::Point(3, 5));
    EXPECT_EQ(put.playerId, 42);
    // The text has no such field, so this and the checks below show the defaults, which are not
    // all zero: the group numbers are -1, the choice and the scale are 1.
    EXPECT_EQ(put.numberOfGroup, -1);
    EXPECT_EQ(put.targetNumberOfGroup, -1);
    EXPECT_EQ(put.chose, 1);
    EXPECT_EQ(put.timingBeatScale, 1.0f);
    EXPECT_FALSE(put.isTimingBeatOccured);

    const Packet full = converted(
        R"({"status":1,"method":4000,"select_x":2,"select_y":7.9,"is_timing_beat_occured":1,"timing_beat_point":300,)"
        R"("timing_beat_scale":1.5,"target_number_of_group":2,"has_skill":1,"turn_player_id":7,"t_player_main_id":9,)"
        R"("send_turn":12,"chain":[[9,3],[11,"x"],[12,4]],"connection":[[9,true],[10,1]],"room_id":"r-1",)"
        R"("players":[{"a":1},2],"friend_leader_index":3,"target_t_player_main_id":5000000000})");
    EXPECT_EQ(full.selectPoint, reversi::console::board::cell::Point(2, 7)) << "numbers truncate";
    EXPECT_TRUE(full.isTimingBeatOccured);
    EXPECT_EQ(full.timingBeatPoint, 300);
    EXPECT_EQ(full.timingBeatScale, 1.5f) << "the scale keeps its fraction";
    EXPECT_EQ(full.hasSkill, 1);
    EXPECT_EQ(full.playerId, 9) << "t_player_main_id wins over turn_player_id";
    EXPECT_EQ(full.sendTurn, 12u);
    // The pair for 11 is dropped because its second element is a string, and the pairs on both
    // sides of it are kept.
    EXPECT_EQ(full.chain, (std::map<int64_t, int32_t>{{9, 3}, {12, 4}})) << "malformed pairs are passed over";
    // The value must be a boolean here: the 1 given for 10 does not count as true, so that pair is
    // dropped.
    EXPECT_EQ(full.connection, (std::map<int64_t, bool>{{9, true}}));
    EXPECT_EQ(full.roomId, "r-1");
    EXPECT_EQ(full.players.size(), 2u);
    EXPECT_EQ(full.friendLeaderIndex, 3);
    // This id does not fit into 32 bits, so the field must be a 64-bit one.
    EXPECT_EQ(full.targetPlayerId, 5000000000LL);

    // Without t_player_main_id, the id is taken from turn_player_id.
    EXPECT_EQ(converted(R"({"status":1,"method":3001,"turn_player_id":7})").playerId, 7);
}

TEST(MultiAdapterTest, DropsTextsThatAreNotMessagesAndKeepsErrorRepliesAsMethodZero) {
    Packet packet;
    // Not an object, no numeric method, no status, and numbers that their fields cannot hold.
    for (const char* text :
         {"not json", "[1,2]", R"({"status":1,"method":"4000"})", R"({"status":1})", R"({"method":4000})",
          R"({"status":"1","method":4000})", R"({"status":1,"method":4000,"chose":1e300})",
          R"({"status":1,"method":4000,"send_turn":-4})", R"({"status":1,"method":4000,"select_x":3e10,"select_y":1})",
          R"({"status":1,"method":1e12})", R"({"status":1,"method":4000,"timing_beat_scale":1e300})"}) {
        // A number too large or of the wrong sign for its field rejects the whole text. A field of
        // the wrong kind, as in the cases below, costs no more than that field.
        EXPECT_FALSE(Adapter::ConvertText(text, &packet)) << text;
    }
    // The conversion succeeds and the method 4000 is replaced by 0, so an error reply cannot be
    // taken for the action it answers.
    EXPECT_EQ(converted(R"({"status":0,"error_code":17,"method":4000})").method, 0);
    // Fields of the wrong kind keep their defaults; pairs beyond range are passed over.
    const Packet odd = converted(R"({"status":1,"method":4000,"select_x":"3","select_y":5,"chose":"x",)"
                                 R"("room_id":5,"chain":[[1e300,2],[4,1e300],[5,6]]})");
    EXPECT_TRUE(odd.selectPoint.HasEmpty()) << "both coordinates must be numbers";
    EXPECT_EQ(odd.chose, 1);
    EXPECT_TRUE(odd.roomId.empty());
    EXPECT_EQ(odd.chain, (std::map<int64_t, int32_t>{{5, 6}}));
}

TEST(MultiAdapterTest, HandsOutOnlyWantedMethodsAndDropsUnwantedOnesOutsideTheKeptRange) {
    const engine::RefPtr<Adapter> adapter = Adapter::create();
    const std::vector<int> put{4000};
    Packet out;
    EXPECT_FALSE(adapter->getAppropriateAction(put, &out)) << "empty queue";

    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::GoodJob));
    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::PutOnCell));
    EXPECT_FALSE(adapter->getAppropriateAction({}, &out)) << "nothing wanted";
    // The wanted message stands second in the queue; the scan passes the one before it and leaves
    // that in place.
    ASSERT_TRUE(adapter->getAppropriateAction(put, &out));
    EXPECT_EQ(out.method, 4000);
    EXPECT_EQ(adapter->getReceivedCount(), 1u) << "the 9000 waits for a task that wants it";

    adapter->init();
    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::None));
    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::PutOnCell));
    EXPECT_FALSE(adapter->getAppropriateAction(put, &out)) << "the error reply is dropped and ends the scan";
    // The call before this one used up the dropped message without returning the wanted one behind
    // it. A false answer therefore does not mean that the queue is empty, and the caller has to
    // ask again.
    ASSERT_TRUE(adapter->getAppropriateAction(put, &out));
    EXPECT_EQ(out.method, 4000);

    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::GoodJob));
    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::PutOnCell));
    adapter->pushBackReceivePacketData(withMethod(E_Websocket_Method_Id::GoodJob));
    // Removes the matching messages both before and behind the other one, not just the first it
    // finds.
    adapter->removeMethodIdPacket(E_Websocket_Method_Id::GoodJob);
    EXPECT_EQ(adapter->getReceivedCount(), 1u);

    adapter->close();
    EXPECT_EQ(adapter->getReceivedCount(), 0u);
    // Both callbacks put a message of their own into the queue, 20000 for a normal close and 20001
    // for an unexpected one. Tasks can thus wait for a lost connection as they do for any other
    // method, even after close has emptied the queue.
    adapter->onClose();
    adapter->onUnexpectedClose();
    ASSERT_TRUE(adapter->getAppropriateAction({20000, 20001}, &out));
    EXPECT_EQ(out.method, 20000);
    ASSERT_TRUE(adapter->getAppropriateAction({20000, 20001}, &out));
    EXPECT_EQ(out.method, 20001);
}

// Against a loopback peer: the manager's messages go out as the peer expects them, and the adapter turns
// the peer's texts into messages one per frame.
class MultiConnectionTest : public ::testing::Test {
protected:
    // The socket manager is shared by the whole process. It is closed first and then initialized
    // with null, so it no longer refers to the adapter of the finished test.
    void TearDown() override {
        socket().close(false);
        socket().init(nullptr, "");
    }
    static WebSocketManager& socket() { return *WebSocketManager::GetInstance(); }
    static bool stepUntil(const std::function<bool()>& done) { return testing_support::stepFramesUntil(done); }
};

TEST_F(MultiConnectionTest, SendsTheBattleMessagesAndQueuesTheReceivedOnes) {
    testing_support::SocketPeer peer;
    const engine::RefPtr<Adapter> adapter = Adapter::create();
    const engine::RefPtr<Manager> manager = Manager::create();

    EXPECT_FALSE(manager->SendWebsocketClientGoodJob()) << "nothing goes out before the connection is open";
    EXPECT_FALSE(socket().duplicateEntryData("method")) << "and nothing is left to ride on a later message";

    // The peer tells its own port, so the test does not depend on a fixed one being free.
    socket().init(adapter.get(), "127.0.0.1:" + std::to_string(peer.port()));
    socket().connect();
    ASSERT_TRUE(stepUntil([&] { return socket().getReadyState() == WebSocketManager::OPEN; }));

    EXPECT_TRUE(manager->SendWebsocketPutOnCell({3, 4}, 1, true, 250u, 1.25f, false));
    EXPECT_TRUE(manager->SendWebsocketClientSynchroForecastDetermined(5000000000LL, {6, 2}, 17u));
    EXPECT_TRUE(manager->SendWebsocketClientSimpleMessage(E_Websocket_Method_Id::HostGiveUp));
    ASSERT_TRUE(stepUntil([&] { return peer.received().size() >= 3; }));
    const std::vector<std::string> texts = peer.received();
    // The whole text is compared, so the alphabetical order of the keys counts too. Booleans go
    // out as 1 and 0, not as true and false.
    EXPECT_EQ(texts[0], R"({"has_skill":0,"is_timing_beat_occured":1,"method":4000,"select_x":3,"select_y":4,)"
                        R"("t_player_main_id":0,"target_number_of_group":1,"timing_beat_point":250,)"
                        R"("timing_beat_scale":1.25,"uiid":"0"})");
    EXPECT_EQ(texts[1], R"({"method":7002,"select_x":6,"select_y":2,"send_turn":17,"t_player_main_id":0,)"
                        R"("target_t_player_main_id":5000000000,"uiid":"0"})");
    EXPECT_EQ(texts[2], R"({"method":14000,"t_player_main_id":0,"uiid":"0"})");

    ASSERT_TRUE(peer.push(R"({"status":1,"method":9000,"t_player_main_id":8})"));
    ASSERT_TRUE(peer.push(R"({"status":1,"method":3001,"task_id":26})"));
    // Received texts wait in the socket manager's queue until the adapter's update fetches them,
    // so both are there before the first update.
    ASSERT_TRUE(stepUntil([&] { return socket().getQueueSize() == 2; }));
    adapter->update(0.f);
    EXPECT_EQ(adapter->getReceivedCount(), 1u) << "one text per update";
    adapter->update(0.f);
    Packet out;
    // The message that came second is asked for first. The 9000 ahead of it is kept and can still
    // be fetched afterwards.
    ASSERT_TRUE(adapter->getAppropriateAction({3001}, &out));
    EXPECT_EQ(out.taskId, 26);
    ASSERT_TRUE(adapter->getAppropriateAction({9000}, &out));
    EXPECT_EQ(out.playerId, 8);

    ASSERT_TRUE(peer.push(R"({"status":1,"method":9000})"));
    // The text must have arrived before the adapter is closed. Otherwise the count of 0 below
    // could just mean that nothing had come in yet.
    ASSERT_TRUE(stepUntil([&] { return socket().getQueueSize() == 1; }));
    adapter->close();
    adapter->update(0.f);
    EXPECT_EQ(adapter->getReceivedCount(), 0u) << "a closed adapter converts nothing";
}

} // namespace
