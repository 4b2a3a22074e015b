// Where the room socket is, and the rooms a guest is offered.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

#include <SQLiteCpp/Database.h>

#include "server/ServerHarness.h"
#include "server/store/Database.h"
#include "server/store/PartnerStore.h"
#include "support/RoomClient.h"

namespace {

server_test::RoomIdentity as(const server_test::Identity& who) { return {who.uiid, who.playerId}; }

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
    const server_test::Identity hostIdentity = harness.newPlayer();
    server_test::RoomClient host(harness.server.port(), as(hostIdentity), "Hana");
    server_test::RoomClient other(harness.server.port(), as(harness.newPlayer()), "Ode");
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
    EXPECT_EQ(harness.call(hostIdentity, "quest/room/list", {{"multi_play_type", "2"}})->rows.at("v_stage_room").size(),
              1u);
    other.send(1006);
    ASSERT_TRUE(other.nextOf(1006));
    const auto after = harness.call(guest, "quest/room/list", {{"multi_play_type", "2"}});
    ASSERT_EQ(after->rows.at("v_stage_room").size(), 1u);
    EXPECT_EQ(after->text("v_stage_room", RoomId), first);
    EXPECT_TRUE(harness.call(guest, "quest/room/list", {{"multi_play_type", "1"}})->rows.at("v_stage_room").empty());
}

TEST_F(RoomCalls, APartnersRoomIsOfferedToTheHostsPartnersOnly) {
    const server_test::Identity hostIdentity = harness.newPlayer();
    server_test::RoomClient host(harness.server.port(), as(hostIdentity), "Hana");
    const std::string room = host.host(101, 1);
    const server_test::Identity partner = harness.newPlayer();
    const server_test::Identity stranger = harness.newPlayer();
    {
        const auto database = server::store::openDatabase(harness.dataDir);
        server::store::linkPartners(*database, hostIdentity.playerId, partner.playerId, 0);
    }
    const auto listed = harness.call(partner, "quest/room/list", {{"multi_play_type", "1"}});
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->rows.at("v_stage_room").size(), 1u);
    EXPECT_EQ(listed->text("v_stage_room", RoomId), room);
    EXPECT_TRUE(harness.call(stranger, "quest/room/list", {{"multi_play_type", "1"}})->rows.at("v_stage_room").empty());
    EXPECT_TRUE(harness.call(partner, "quest/room/list", {{"multi_play_type", "2"}})->rows.at("v_stage_room").empty());
}

} // namespace

#include "server/store/DeckStore.h"
#include "server/store/QuestStore.h"
#include "server/store/UnitMasters.h"
#include "server/store/UnitStore.h"

namespace {

constexpr std::uint32_t ROOM_STAGE = 101;
constexpr std::size_t LIFE_POINT_COLUMN = 12;
// Columns of v_player_multiplay_unit.
constexpr std::size_t UNIT_ID_COLUMN = 0;
constexpr std::size_t UNIT_OWNER_COLUMN = 1;

class RoomStageStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start());
        database = server::store::openDatabase(harness.dataDir);
        server::store::putQuestStage(*database, {ROOM_STAGE, 1, 1, "Together.", 3});
        server::store::addQuestRow(*database, ROOM_STAGE, server::store::E_QuestTable::Floor, {1, 1});
        server::store::addQuestRow(*database, ROOM_STAGE, server::store::E_QuestTable::Enemy,
                                   {801, 1, 1, 5, 5, 1, 1, 0, 0, 0, 0, 0});
    }
    // A player whose deck `deck` leads with two units of its own; their ids.
    std::unique_ptr<server_test::RoomClient> member(const std::string& name, std::uint32_t deck,
                                                    std::vector<std::int64_t>& units) {
        server_test::Identity who = harness.newPlayer();
        identities[who.playerId] = who;
        server::store::UnitMaster master;
        master.id = 1;
        for (int i = 0; i < 2; ++i) units.push_back(server::store::createUnit(*database, who.playerId, master, 0).id);
        for (server::store::PlayerDeck& each : server::store::listDecks(*database, who.playerId, 0))
            if (each.deckId == deck) {
                each.unitIds = {units[units.size() - 2], units[units.size() - 1], 0};
                server::store::saveDeck(*database, each);
            }
        return std::make_unique<server_test::RoomClient>(harness.server.port(), as(who), name);
    }
    std::vector<std::pair<std::string, std::string>> start(std::uint32_t deck, std::int64_t assistor,
                                                           const std::string& roomId, const std::string& mode) {
        return {{"m_stage_main_id", std::to_string(ROOM_STAGE)},
                {"current_deck_id", std::to_string(deck)},
                {"assistor_t_player_main_id", std::to_string(assistor)},
                {"quest_play_mode", mode},
                {"multi_play_type", "2"},
                {"multi_flag", "1"},
                {"room_id", roomId}};
    }
    std::int64_t stamina(std::int64_t playerId) {
        SQLite::Statement query(*database, "SELECT life_point FROM player WHERE id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getInt64() : -1;
    }
    static std::vector<std::int64_t> column(const server_test::Tables& tables, std::size_t column) {
        std::vector<std::int64_t> values;
        for (std::size_t row = 0; row < tables.rows.at("v_player_multiplay_unit").size(); ++row)
            values.push_back(tables.number("v_player_multiplay_unit", column, row));
        return values;
    }

    // The full keys of a client's player, for its API calls.
    const server_test::Identity& keys(const server_test::RoomClient& client) {
        return identities.at(client.who().playerId);
    }

    server_test::ServerHarness harness;
    std::unique_ptr<SQLite::Database> database;
    std::map<std::int64_t, server_test::Identity> identities;
};

// Three enter, one leaves, the host starts: both starts hold the same two members' units in the battle's
// position order (host, guest, host's second, guest's second), and only the host pays stamina.
TEST_F(RoomStageStart, EveryMemberStartsTheRoomsStageWithTheSameUnitsOnceItsTurnHasCome) {
    std::vector<std::int64_t> hostUnits, guestUnits, leaverUnits;
    auto host = member("Host", 1, hostUnits);
    auto guest = member("Gil", 2, guestUnits);
    auto leaver = member("Lea", 2, leaverUnits);
    const std::string roomId = host->host(ROOM_STAGE);
    guest->enter(roomId);
    ASSERT_TRUE(host->nextOf(1002));
    ASSERT_TRUE(guest->nextOf(1002));
    leaver->enter(roomId);
    for (auto* each : {host.get(), guest.get(), leaver.get()}) ASSERT_TRUE(each->nextOf(1002));
    leaver->send(1004);
    ASSERT_TRUE(host->nextOf(1004));
    ASSERT_TRUE(guest->nextOf(1004));
    const std::int64_t leader = guest->who().playerId;

    // Not before the room is ready.
    EXPECT_EQ(harness.call(keys(*host), "quest/stage/start", start(1, leader, roomId, "2"))->errorCode(), 9007);
    host->send(1006);
    host->send(1007);
    ASSERT_TRUE(guest->nextOf(1006));
    guest->send(1006);
    ASSERT_TRUE(host->nextOf(1008));
    ASSERT_TRUE(guest->nextOf(1008));
    // A guest waits for the host's start; a wrong deck or friend leader is refused.
    EXPECT_EQ(harness.call(keys(*guest), "quest/stage/start", start(2, leader, roomId, "3"))->errorCode(), 9007);
    EXPECT_EQ(harness.call(keys(*host), "quest/stage/start", start(2, leader, roomId, "2"))->errorCode(), 9007);
    EXPECT_EQ(harness.call(keys(*host), "quest/stage/start", start(1, 0, roomId, "2"))->errorCode(), 9007);

    const std::int64_t hostStamina = stamina(host->who().playerId);
    const auto hosted = harness.call(keys(*host), "quest/stage/start", start(1, leader, roomId, "2"));
    ASSERT_TRUE(hosted);
    ASSERT_EQ(hosted->errorCode(), 0);
    const std::vector<std::int64_t> order{hostUnits[0], guestUnits[0], hostUnits[1], guestUnits[1]};
    EXPECT_EQ(column(*hosted, UNIT_ID_COLUMN), order);
    EXPECT_EQ(column(*hosted, UNIT_OWNER_COLUMN),
              (std::vector<std::int64_t>{host->who().playerId, leader, host->who().playerId, leader}));
    host->send(1009, {{"room_id", picojson::value(roomId)}});
    ASSERT_TRUE(guest->nextOf(1009));

    const std::int64_t guestStamina = stamina(guest->who().playerId);
    const auto joined = harness.call(keys(*guest), "quest/stage/start", start(2, leader, roomId, "3"));
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->errorCode(), 0);
    EXPECT_EQ(column(*joined, UNIT_ID_COLUMN), order);
    EXPECT_EQ(joined->number("v_stage_player_enemy", 0), hosted->number("v_stage_player_enemy", 0));
    EXPECT_EQ(stamina(guest->who().playerId), guestStamina) << "a guest pays nothing";
    EXPECT_EQ(hosted->number("v_player_main", LIFE_POINT_COLUMN), hostStamina - 3);
}

} // namespace
