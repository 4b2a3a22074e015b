/*
 * Plays rooms over real connections to a server started for each test, with one RoomClient per
 * player, and checks what every member hears. The helper room() fills a room and leaves its id in
 * roomId, with the rosters already read, so that a test can go straight to its own messages. The
 * tests follow a room's life: entries and the friend leader, refusals, the lock with its
 * acknowledgements, the start of the battle, and the ways a room ends. Messages are read in step
 * with what was sent, because one left unread would disturb a later check for silence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "server/ServerHarness.h"
#include "support/RoomClient.h"

namespace {

server_test::RoomIdentity as(const server_test::Identity& who) { return {who.uiid, who.playerId}; }

using server_test::numberOf;
using server_test::playerIds;
using server_test::RoomClient;
using server_test::textOf;

class RoomHandlersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(harness.start()); }

    std::unique_ptr<RoomClient> player(const std::string& name) {
        return std::make_unique<RoomClient>(harness.server.port(), as(harness.newPlayer()), name);
    }
    // A host with `guests` guests in its room, every roster read.
    std::vector<std::unique_ptr<RoomClient>> room(std::size_t guests) {
        std::vector<std::unique_ptr<RoomClient>> members;
        members.push_back(player("Host"));
        // An empty id means that hosting was refused; the tests below rely on that to see whether
        // a player is free.
        roomId = members[0]->host();
        for (std::size_t i = 0; i < guests; ++i) {
            members.push_back(player("Guest" + std::to_string(i + 1)));
            members.back()->enter(roomId);
            // Each entry sends a roster to all members, the newcomer included. With two guests the
            // host and the first guest each read two, and the second guest reads one.
            for (auto& member : members) EXPECT_TRUE(member->nextOf(1002)) << "member " << &member - &members[0];
        }
        return members;
    }
    // `who` hosting on a new connection once the server has seen its last one end, which a dropped
    // connection reports only some time later; null when it never may.
    std::unique_ptr<RoomClient> hostOnceFree(const server_test::RoomIdentity& who, const std::string& name) {
        // Each attempt uses a new client and connection. A refusal only means that the server may
        // still count the player in its old room, so it is no failure until the attempts run out.
        for (int attempt = 0; attempt < HOST_ATTEMPTS; ++attempt) {
            auto client = std::make_unique<RoomClient>(harness.server.port(), who, name);
            if (!client->host().empty()) return client;
        }
        return nullptr;
    }

    static constexpr int HOST_ATTEMPTS = 5;
    server_test::ServerHarness harness;
    std::string roomId;
};

TEST_F(RoomHandlersTest, EveryMemberHearsTheRosterAndTheFriendLeaderAsPlayersComeAndGo) {
    auto host = player("Host");
    roomId = host->host();
    ASSERT_FALSE(roomId.empty());
    auto first = player("Ann");
    first->enter(roomId);
    for (RoomClient* member : {host.get(), first.get()}) {
        const auto roster = member->nextOf(1002);
        ASSERT_TRUE(roster);
        // The host comes first and the guests follow in the order they entered. The leader's index
        // refers to this order.
        EXPECT_EQ(playerIds(*roster), (std::vector<std::int64_t>{host->who().playerId, first->who().playerId}));
        // The index counts from 1 and the host is number 1, so 2 is the first guest.
        EXPECT_EQ(numberOf(*roster, "friend_leader_index"), 2) << "the first guest leads until the host chooses";
        EXPECT_EQ(textOf(*roster, "room_id"), roomId);
        EXPECT_EQ(roster->count("uiid"), 0u);
        const auto& players = roster->at("players").get<picojson::array>();
        EXPECT_EQ(players[1].get("name").to_str(), "Ann");
        EXPECT_EQ(players[1].get("unit").serialize(), "[21,22]");
        EXPECT_EQ(players[0].get("level").serialize(), "[5,6]");
    }
    auto second = player("Bob");
    auto third = player("Cid");
    second->enter(roomId);
    // Those already inside hear every later entry too. Reading these rosters here keeps them from
    // being taken for an answer to the leader choice.
    for (RoomClient* member : {host.get(), first.get(), second.get()}) EXPECT_TRUE(member->nextOf(1002));
    third->enter(roomId);
    for (RoomClient* member : {host.get(), first.get(), second.get(), third.get()}) EXPECT_TRUE(member->nextOf(1002));

    // The host chooses member 3; the guests hear the index and the id, the host nothing.
    host->send(1005, {{"room_id", picojson::value(roomId)},
                      {"friend_leader_index", picojson::value(3.0)},
                      {"friend_leader_t_player_main_id", picojson::value(double(second->who().playerId))}});
    // Number 3 is Bob: the host is 1, Ann 2 and Bob 3. The id sent along must belong to that same
    // member.
    for (RoomClient* guest : {first.get(), second.get(), third.get()}) {
        const auto chosen = guest->nextOf(1005);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(numberOf(*chosen, "friend_leader_index"), 3);
        EXPECT_EQ(numberOf(*chosen, "friend_leader_t_player_main_id"), second->who().playerId);
    }
    EXPECT_TRUE(host->quiet());

    // Member 2 leaves: the leader moves up to number 2 with its place.
    first->send(1004, {{"room_id", picojson::value(roomId)}});
    // Ann is not asked, since she has left. The others get the new list, in which Bob has moved
    // from 3 to 2 and still leads.
    for (RoomClient* member : {host.get(), second.get(), third.get()}) {
        const auto left = member->nextOf(1004);
        ASSERT_TRUE(left);
        EXPECT_EQ(playerIds(*left),
                  (std::vector<std::int64_t>{host->who().playerId, second->who().playerId, third->who().playerId}));
        EXPECT_EQ(numberOf(*left, "friend_leader_index"), 2);
    }
    // The leader is lost: the next first guest leads; alone, the host has no leader.
    second->drop();
    for (RoomClient* member : {host.get(), third.get()}) {
        const auto left = member->nextOf(1004);
        ASSERT_TRUE(left);
        EXPECT_EQ(playerIds(*left), (std::vector<std::int64_t>{host->who().playerId, third->who().playerId}));
        // The number is 2 as before, but it now means Cid, who took the place of the lost Bob.
        EXPECT_EQ(numberOf(*left, "friend_leader_index"), 2);
    }
    third->send(1004, {{"room_id", picojson::value(roomId)}});
    const auto alone = host->nextOf(1004);
    ASSERT_TRUE(alone);
    // The field stays in the message with the value null, so a reader must expect something other
    // than a number here.
    EXPECT_TRUE(alone->at("friend_leader_index").is<picojson::null>());
    // The one who left may enter again.
    third->enter(roomId);
    EXPECT_TRUE(third->nextOf(1002));
}

TEST_F(RoomHandlersTest, RefusesEntriesThatCannotBeAndMessagesThatAreNotTheSendersToSend) {
    // The host and three guests fill the room, which is what the "full" case below needs.
    auto members = room(3);
    auto late = player("Late");
    struct Case {
        const char* what;
        std::string roomId;
        RoomClient* sender;
        std::int64_t code;
    };
    // The last case enters a room that is both full and its own. The answer is 10304 and not
    // 10302, so membership is decided before room for another.
    for (const Case& each : {Case{"unknown room", "999", late.get(), 10301}, Case{"full", roomId, late.get(), 10302},
                             Case{"already a member", roomId, members[1].get(), 10304}}) {
        each.sender->enter(each.roomId);
        const auto refused = each.sender->next();
        ASSERT_TRUE(refused) << each.what;
        EXPECT_EQ(numberOf(*refused, "status"), 0) << each.what;
        EXPECT_EQ(numberOf(*refused, "error_code"), each.code) << each.what;
    }
    // An entry without its units is malformed.
    late->send(1002, {{"room_id", picojson::value(roomId)}, {"nick_name", picojson::value("x")}});
    // The room is full here as well, yet the answer is 9007: the fields are checked before the
    // state of the room.
    EXPECT_EQ(numberOf(*late->next(), "error_code"), 9007);

    // Guests may not do the host's part; nothing reaches the others.
    for (int method : {1003, 1005, 1007, 1009}) {
        members[1]->send(method, {{"room_id", picojson::value(roomId)}, {"friend_leader_index", picojson::value(3.0)}});
        EXPECT_EQ(numberOf(*members[1]->next(), "status"), 0) << method;
    }
    // A friend leader that names no member, or whose id is not that member's, is refused.
    members[0]->send(1005, {{"friend_leader_index", picojson::value(5.0)}});
    EXPECT_EQ(numberOf(*members[0]->next(), "status"), 0);
    members[0]->send(1005, {{"friend_leader_index", picojson::value(2.0)},
                            {"friend_leader_t_player_main_id", picojson::value(double(members[3]->who().playerId))}});
    EXPECT_EQ(numberOf(*members[0]->next(), "status"), 0);
    // Each sender has read its own refusals with next(), so any message found now would be one
    // that was passed on by mistake.
    for (std::size_t i = 0; i < members.size(); ++i) EXPECT_TRUE(members[i]->quiet(0.1)) << i;
}

TEST_F(RoomHandlersTest, TheStartLocksTheRoomCollectsEveryAcknowledgementAndHandsTheRoomToTheBattle) {
    auto members = room(2);
    // The lock goes back to the host as well, while 1007 reaches the guests only, hence the two
    // different loops below.
    members[0]->send(1006);
    members[0]->send(1007);
    for (auto& member : members) EXPECT_TRUE(member->nextOf(1006)) << "the host hears its own lock too";
    for (std::size_t i = 1; i < members.size(); ++i) EXPECT_TRUE(members[i]->nextOf(1007));
    // Locked: no one enters and the list no longer shows the room.
    auto late = player("Late");
    late->enter(roomId);
    EXPECT_EQ(numberOf(*late->next(), "error_code"), 10303);

    // The same number has two meanings by sender: from the host 1006 locks the room, from a guest
    // it acknowledges the lock.
    members[1]->send(1006);
    EXPECT_TRUE(members[0]->quiet()) << "1008 waits for every guest";
    members[2]->send(1006);
    for (auto& member : members) EXPECT_TRUE(member->nextOf(1008));
    // Everyone has been counted, so a repeated acknowledgement must not bring a second 1008.
    members[2]->send(1006);
    EXPECT_TRUE(members[0]->quiet()) << "and comes once";

    members[0]->send(1009, {{"room_id", picojson::value(roomId)}});
    for (std::size_t i = 1; i < members.size(); ++i) {
        const auto started = members[i]->nextOf(1009);
        ASSERT_TRUE(started);
        // Nobody chose a leader, so it is the first guest. The host sent only the room's id; the
        // server adds the leader's.
        EXPECT_EQ(numberOf(*started, "friend_leader_t_player_main_id"), members[1]->who().playerId);
    }
    EXPECT_TRUE(members[0]->quiet()) << "the host is not told its own start";
}

TEST_F(RoomHandlersTest, AGuestLostAfterTheLockCountsAsAcknowledgedAndTheOthersHearOfIt) {
    auto members = room(2);
    members[0]->send(1006);
    members[0]->send(1007);
    for (auto& member : members) ASSERT_TRUE(member->nextOf(1006));
    // Only members[2] is still missing. Its loss therefore has to bring two messages: the news of
    // it, and the 1008 that was waiting.
    members[1]->send(1006);
    const std::int64_t lost = members[2]->who().playerId;
    members[2]->drop();
    for (std::size_t i = 0; i < 2; ++i) {
        // After the lock a loss is told as 11001 with the player's id, not as the 1004 with a new
        // member list that an open room sends.
        const auto told = members[i]->nextOf(11001);
        ASSERT_TRUE(told) << i;
        EXPECT_EQ(numberOf(*told, "t_player_main_id"), lost);
        EXPECT_TRUE(members[i]->nextOf(1008)) << i;
    }
    // The lost guest may play elsewhere at once, on a new connection.
    RoomClient again(harness.server.port(), {members[2]->who().uiid, lost}, "Again");
    EXPECT_FALSE(again.host().empty());
}

TEST_F(RoomHandlersTest, APlayerWhoseBattleRoomItLeftMayEnterAnotherAndAnEmptyBattleRoomEnds) {
    auto members = room(1);
    members[0]->send(1006);
    members[0]->send(1007);
    ASSERT_TRUE(members[1]->nextOf(1006));
    members[1]->send(1006);
    ASSERT_TRUE(members[1]->nextOf(1008));
    members[0]->send(1009, {{"room_id", picojson::value(roomId)}});
    // Once the guest has heard the start, the room belongs to the battle, so the drop below is a
    // loss in battle.
    ASSERT_TRUE(members[1]->nextOf(1009));
    // The guest's connection ends in the battle; on a new one it may host.
    const server_test::RoomIdentity guest = members[1]->who();
    members[1]->drop();
    // The server may notice the drop a little later, and no other member's message is read here to
    // show that it has. Hence the repeated attempts.
    const std::unique_ptr<RoomClient> back = hostOnceFree(guest, "Back");
    EXPECT_TRUE(back);
    // Once the host has gone too, the battle room is closed and the host is free.
    const server_test::RoomIdentity host = members[0]->who();
    members[0]->drop();
    EXPECT_TRUE(hostOnceFree(host, "Host"));
}

TEST_F(RoomHandlersTest, AHostWhoLeavesOrIsLostEndsTheRoomAndMayHostAgain) {
    // Both passes use the same server. room() makes new players and a new room each time and
    // overwrites roomId, so the second pass does not depend on the first.
    for (bool lost : {false, true}) {
        auto members = room(2);
        if (lost) {
            members[0]->drop();
        } else {
            members[0]->send(1003, {{"room_id", picojson::value(roomId)}});
        }
        for (std::size_t i = 1; i < members.size(); ++i) {
            const auto ended = members[i]->nextOf(1003);
            ASSERT_TRUE(ended) << lost << i;
            EXPECT_EQ(textOf(*ended, "room_id"), roomId);
        }
        // The guest has read 1003 by now, so the room is known to be closed and the entry cannot
        // come too early.
        members[1]->enter(roomId);
        EXPECT_EQ(numberOf(*members[1]->next(), "error_code"), 10301) << "the room is gone";
        EXPECT_FALSE(members[1]->host().empty()) << "a guest of the old room may host";
        // Only a host who left by message still has a connection to host on; a dropped one does
        // not.
        if (!lost) {
            EXPECT_FALSE(members[0]->host().empty()) << "and so may its host";
        }
    }
}

} // namespace
