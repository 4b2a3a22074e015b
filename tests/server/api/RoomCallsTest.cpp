// Where the room socket is, and the rooms a guest is offered.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "server/ServerHarness.h"
#include "server/rooms/RoomClient.h"

namespace {

// Columns of v_stage_room.
enum E_RoomColumn : std::size_t { RoomId, StageId, HostId, HostName, UnitId, UnitLevel, Dsn };

class RoomCalls : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start()); }

    server_test::ServerHarness harness;
};

TEST_F(RoomCalls, TheStageDetailOfAMultiplayerStageNamesTheRoomSocket) {
    const server_test::Identity player = harness.newPlayer();
    const auto multi = harness.call(player, "quest/stage/detail", {{"is_multi", "1"}});
    ASSERT_TRUE(multi);
    EXPECT_EQ(multi->text("v_server_info", 0), fmt::format("127.0.0.1:{}", harness.server.port()));
    const auto solo = harness.call(player, "quest/stage/detail", {{"is_multi", "0"}});
    ASSERT_TRUE(solo && solo->has("v_server_info"));
    EXPECT_TRUE(solo->rows.at("v_server_info").empty());
    EXPECT_EQ(harness.call(player, "quest/stage/detail", {{"is_multi", "x"}})->errorCode(), 9007);
}

TEST_F(RoomCalls, TheRoomListOffersOpenRoomsWithAPlaceToOthersOnly) {
    server_test::RoomClient host(harness, harness.newPlayer(), "Hana");
    server_test::RoomClient other(harness, harness.newPlayer(), "Ode");
    const std::string first = host.host(101, 2);
    const std::string second = other.host(102, 2);
    const server_test::Identity guest = harness.newPlayer();

    const auto listed = harness.call(guest, "quest/room/list", {{"multi_play_type", "2"}});
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->rows.at("v_stage_room").size(), 2u);
    EXPECT_EQ(listed->text("v_stage_room", RoomId), first) << "oldest first";
    EXPECT_EQ(listed->number("v_stage_room", StageId), 101);
    EXPECT_EQ(listed->number("v_stage_room", HostId), host.who().playerId);
    EXPECT_EQ(listed->text("v_stage_room", HostName), "Hana");
    EXPECT_EQ(listed->number("v_stage_room", UnitId), 11);
    EXPECT_EQ(listed->number("v_stage_room", UnitLevel), 5);
    EXPECT_EQ(listed->text("v_stage_room", Dsn), fmt::format("127.0.0.1:{}", harness.server.port()))
        << "the server's own socket, whatever the host claimed";
    EXPECT_EQ(listed->text("v_stage_room", RoomId, 1), second);

    // A host does not see its own room; a locked room and another type are not offered.
    EXPECT_EQ(harness.call(host.who(), "quest/room/list", {{"multi_play_type", "2"}})->rows.at("v_stage_room").size(),
              1u);
    other.send(1006);
    ASSERT_TRUE(other.nextOf(1006));
    const auto after = harness.call(guest, "quest/room/list", {{"multi_play_type", "2"}});
    ASSERT_EQ(after->rows.at("v_stage_room").size(), 1u);
    EXPECT_EQ(after->text("v_stage_room", RoomId), first);
    EXPECT_TRUE(harness.call(guest, "quest/room/list", {{"multi_play_type", "1"}})->rows.at("v_stage_room").empty());
}

} // namespace
