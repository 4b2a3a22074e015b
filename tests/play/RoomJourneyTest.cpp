// Multiplayer rooms against the game's own local server and its real socket: the game plays one member by
// touches, other players are plain socket clients of the same server. Three guests enter a host's room, one
// leaves and the host starts: the battle holds the two who stayed and the friend leader the host chose. A
// guest joins through the room list and starts after its host. When the host leaves, the server dies or the
// host's stage start fails, every member hears of it and the game is back on a screen that works.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoomList.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/util/CCNotificationManager.h"
#include "server/LocalServer.h"
#include "server/store/DeckStore.h"
#include "server/store/PlayerStore.h"
#include "server/store/UnitMasters.h"
#include "server/store/UnitStore.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"
#include "support/PlayerRegistration.h"
#include "support/NodeTree.h"
#include "support/RoomClient.h"

namespace {

using reversi::scene::frame::contents::quest::MultiPlayRoom;
using reversi::scene::frame::contents::quest::MultiPlayRoomList;
using reversi::scene::frame::contents::quest::Quest;
using reversi::scene::frame::contents::quest::Stage;
using reversi::scene::frame::contents::quest::modal::SelectMultiPlayDeck;
using server_test::RoomClient;
using testing_support::GameDriver;
using Mode = reversi::battle::Manage::E_Quest_Play_Mode;

constexpr unsigned ROOM_STAGE = 101;
// The network error dialog's button that asks again.
constexpr const char* RETRY = "リトライ";
// The frame's notification id: where the quest page hands its battle start.
constexpr int32_t FRAME_ID = 2;

class RoomJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server plays its stages from the built masters.
        testing_support::SkipWithoutAssets();
        if (IsSkipped()) return;
        reversi::scene::common::KeypadStackSingleton::Destroy();
        ASSERT_TRUE(driver.started());
        ASSERT_NE(driver.quietScene(), nullptr);
        // The master rows the content download would have left, so that units and stages are known.
        std::filesystem::copy(std::string(MQ_ASSETS_DIR) + "/master_data", driver.dataFolder() + "master_data",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        ASSERT_TRUE(testing_support::registerPlayer(driver, std::chrono::seconds(15)));
        ASSERT_TRUE(reversi::player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(reversi::player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
        reversi::player::data::deck::DeckSingleton::SetLastSelectedDeckId(1);
    }
    void TearDown() override {
        quest = nullptr;
        holder = nullptr;
        reversi::player::data::unit::UnitSingleton::GetInstance()->Clear();
        lib::orm::GameDataManager::resetInstance();
        reversi::scene::common::KeypadStackSingleton::Destroy();
    }
    bool settle(const std::function<bool()>& done) { return driver.settle(done, std::chrono::seconds(15)); }
    std::int64_t ownId() const {
        return static_cast<std::int64_t>(
            lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getTPlayerMainId());
    }
    std::unique_ptr<SQLite::Database> database() {
        auto opened = std::make_unique<SQLite::Database>(driver.dataFolder() + "local-server/server.sqlite3",
                                                         SQLite::OPEN_READWRITE);
        opened->setBusyTimeout(5000);
        return opened;
    }
    // Another player of the same server, whose decks 1 (it hosts with) and 2 (it enters with) lead with two
    // units, on the room socket.
    std::unique_ptr<RoomClient> otherPlayer(const std::string& name) {
        auto db = database();
        const std::string uiid = "other-" + name;
        const server::store::Player player = server::store::createPlayer(*db, uiid, uiid + "-token", 0);
        std::array<std::int64_t, 3> units{};
        for (std::size_t i = 0; i < 2; ++i) {
            server::store::UnitMaster master;
            master.id = static_cast<std::uint32_t>(i + 1);
            master.levelMax = 50;
            units[i] = server::store::createUnit(*db, player.id, master, 0).id;
        }
        for (server::store::PlayerDeck& deck : server::store::listDecks(*db, player.id, 0))
            if (deck.deckId == 1 || deck.deckId == 2) {
                deck.unitIds = units;
                server::store::saveDeck(*db, deck);
            }
        return std::make_unique<RoomClient>(driver.localServer().port(), server_test::RoomIdentity{uiid, player.id},
                                            name);
    }
    // The quest page on its own, in a play mode, reporting its battle start to this test.
    void openQuest(Mode mode) {
        holder = engine::Node::create();
        driver.scene()->addChild(holder.get());
        quest = Quest::create();
        quest->setQuestPlayMode(mode);
        quest->setParentNotificationId(FRAME_ID);
        holder->addChild(quest.get());
        driver.step(2);
        if (engine::Node* top = quest->getChildByName(Quest::FLOW_NAME)) top->removeFromParent();
        engine::NotificationCenter::getInstance().addObserver(
            holder.get(), reversi::util::CCNotificationManager::createCCNotificationKey(holder.get(), FRAME_ID),
            [this](engine::Ref* payload) { battleStart = payload; });
    }
    // The quest page's report of a child, as the child posts it.
    void report(int32_t id, engine::Ref* payload) {
        auto* manager = reversi::util::CCNotificationManager::create();
        manager->setCCNotificationData(id, payload);
        engine::RefPtr<reversi::util::CCNotificationManager> kept(manager);
        engine::NotificationCenter::getInstance().postNotification(
            reversi::util::CCNotificationManager::createCCNotificationKey(quest.get(), id), manager);
    }
    template <class T>
    T* flow() const {
        return quest ? dynamic_cast<T*>(quest->getChildByName(Quest::FLOW_NAME)) : nullptr;
    }
    // The host's stage goes on to the deck choice, which has heard where the room server is.
    SelectMultiPlayDeck* hostDeckChoice() {
        auto* stage = Stage::CCNotificationData::create();
        stage->kind = Stage::E_Report::MultiHost;
        stage->stage.mStageMain.setMStageMainId(ROOM_STAGE);
        report(Stage::REPORT_ID, stage);
        EXPECT_TRUE(
            settle([] { return !lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_server_info").empty(); }));
        driver.step(30);
        return flow<SelectMultiPlayDeck>();
    }
    ::testing::AssertionResult tapWidget(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? testing_support::findByName(root, name) : nullptr;
        if (!node) return ::testing::AssertionFailure() << "no " << name;
        return driver.tap(node);
    }
    ::testing::AssertionResult tapDialogOk() {
        driver.advance(0.6);
        engine::Node* ok = testing_support::findByName(driver.scene(), "ok");
        if (!ok) return ::testing::AssertionFailure() << "no OK";
        return driver.tap(ok);
    }
    // Opens a host's room through the deck choice; the room once it is open.
    MultiPlayRoom* openHostRoom() {
        openQuest(Mode::MultiHost);
        SelectMultiPlayDeck* deck = hostDeckChoice();
        EXPECT_NE(deck, nullptr);
        if (!deck) return nullptr;
        EXPECT_TRUE(tapWidget(deck->getLayout(), "image_decide_button"));
        MultiPlayRoom* room = nullptr;
        EXPECT_TRUE(settle([&] {
            room = flow<MultiPlayRoom>();
            return room && room->getTask() == MultiPlayRoom::E_Task::Open;
        }));
        return room;
    }
    // A guest's deck choice and the room list, up to the room of the one listed room.
    MultiPlayRoom* enterAsGuest() {
        openQuest(Mode::MultiGuest);
        report(Quest::ID_TOP, nullptr);
        EXPECT_TRUE(
            settle([] { return !lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_server_info").empty(); }));
        driver.step(30);
        SelectMultiPlayDeck* deck = flow<SelectMultiPlayDeck>();
        EXPECT_NE(deck, nullptr);
        if (!deck) return nullptr;
        const ::testing::AssertionResult decided = tapWidget(deck->getLayout(), "image_decide_button");
        EXPECT_TRUE(decided);
        if (!decided) return nullptr;
        MultiPlayRoomList* list = nullptr;
        EXPECT_TRUE(settle([&] {
            list = flow<MultiPlayRoomList>();
            return list && list->getRooms().size() == 1;
        }));
        if (!list) return nullptr;
        driver.step(10);
        engine::Node* panel = nullptr;
        for (const auto& item : list->getListView()->getItems())
            if (testing_support::findByName(item.get(), "label_user_name") && item->getTag() == 0) panel = item.get();
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        const ::testing::AssertionResult entered = driver.tap(panel);
        EXPECT_TRUE(entered);
        if (!entered) return nullptr;
        MultiPlayRoom* room = nullptr;
        EXPECT_TRUE(settle([&] { return (room = flow<MultiPlayRoom>()) != nullptr; }));
        driver.step(2);
        return room;
    }
    // Whether a request's wait overlay or connecting dialog still covers the screen.
    bool waiting() const {
        using reversi::scene::AbstractBaseScene;
        for (const int tag : {AbstractBaseScene::TAG_WAIT_ANIMATION, AbstractBaseScene::TAG_HTTP_CONNECT})
            if (lib::extension::util::getOffspringByTag(driver.scene(), tag)) return true;
        return false;
    }
    bool says(const std::string& text) const { return testing_support::findByText(driver.scene(), text) != nullptr; }

    GameDriver driver{GameDriver::E_Drawing::Off};
    engine::RefPtr<engine::Node> holder;
    engine::RefPtr<Quest> quest;
    engine::RefPtr<engine::Ref> battleStart;
};

TEST_F(RoomJourneyTest, ThreeEnterOneLeavesAndTheBattleHoldsTheTwoWhoStayedWithTheChosenLeader) {
    engine::RefPtr<MultiPlayRoom> room(openHostRoom());
    ASSERT_TRUE(room);
    ASSERT_FALSE(room->getRoomId().empty());
    auto ann = otherPlayer("Ann");
    auto bob = otherPlayer("Bob");
    auto cid = otherPlayer("Cid");
    for (RoomClient* guest : {ann.get(), bob.get(), cid.get()}) {
        guest->enter(room->getRoomId());
        ASSERT_TRUE(guest->nextOf(1002));
    }
    ASSERT_TRUE(settle([&] { return room->getMemberCount() == 4; }));
    ann->send(1004);
    ASSERT_TRUE(settle([&] { return room->getMemberCount() == 3; }));
    EXPECT_EQ(room->getMemberId(1), bob->who().playerId);

    // The host chooses Cid by a touch on its panel; the guests hear it.
    ASSERT_TRUE(tapWidget(room->getLayout(), "entry_panel_3p"));
    EXPECT_EQ(room->getFriendLeaderId(), cid->who().playerId);
    const auto chosen = bob->nextOf(1005);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(server_test::numberOf(*chosen, "friend_leader_t_player_main_id"), cid->who().playerId);

    ASSERT_TRUE(tapWidget(room->getLayout(), "button_battle_start"));
    for (RoomClient* guest : {bob.get(), cid.get()}) {
        ASSERT_TRUE(guest->nextOf(1006));
        guest->send(1006);
    }
    ASSERT_TRUE(settle([&] { return battleStart != nullptr; }));
    const auto started = bob->nextOf(1009);
    ASSERT_TRUE(started) << "the host's stage start is relayed";
    EXPECT_EQ(server_test::numberOf(*started, "friend_leader_t_player_main_id"), cid->who().playerId);
    auto* manager = dynamic_cast<reversi::util::CCNotificationManager*>(battleStart.get());
    const auto* start = manager ? manager->getCCNotificationObjectAs<Quest::CCNotificationData>() : nullptr;
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->players.size(), 3u);
    EXPECT_EQ(start->players.at(0).tPlayerMainId, ownId());
    EXPECT_EQ(start->players.at(1).tPlayerMainId, bob->who().playerId);
    EXPECT_EQ(start->stage.friendLeaderId, cid->who().playerId);
    EXPECT_EQ(start->roomId, room->getRoomId());
    EXPECT_EQ(start->questPlayMode, static_cast<int32_t>(Mode::MultiHost));
    EXPECT_FALSE(start->stage.stageStart.vStagePlayerEnemyList.empty());
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_multiplay_unit").size(), 4u);
}

// The game as a guest: through its deck and the room list into a room of two others, one of whom leaves;
// the host starts, and the game's battle holds the host and itself, itself the friend leader.
TEST_F(RoomJourneyTest, AGuestEntersThroughTheRoomListAndStartsAfterItsHost) {
    auto host = otherPlayer("Hana");
    auto ann = otherPlayer("Ann");
    const std::string roomId = host->host(ROOM_STAGE);
    ASSERT_FALSE(roomId.empty());
    ann->enter(roomId);
    ASSERT_TRUE(host->nextOf(1002));

    MultiPlayRoom* room = enterAsGuest();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getMemberCount(), 3);
    EXPECT_EQ(room->getRoomId(), roomId);
    ASSERT_TRUE(host->nextOf(1002));

    ann->send(1004);
    ASSERT_TRUE(settle([&] { return room->getMemberCount() == 2; }));
    EXPECT_EQ(room->getFriendLeaderId(), ownId()) << "two members: the guest leads";
    host->send(1006);
    host->send(1007);
    ASSERT_TRUE(settle([&] { return room->getTask() == MultiPlayRoom::E_Task::Locked; }));
    ASSERT_TRUE(settle([&] { return room->getTask() == MultiPlayRoom::E_Task::Ready; }));
    EXPECT_TRUE(host->nextOf(1008));
    host->send(1009, {{"room_id", picojson::value(roomId)}});
    ASSERT_TRUE(settle([&] { return battleStart != nullptr; }));
    auto* manager = dynamic_cast<reversi::util::CCNotificationManager*>(battleStart.get());
    const auto* start = manager ? manager->getCCNotificationObjectAs<Quest::CCNotificationData>() : nullptr;
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->players.size(), 2u);
    EXPECT_EQ(start->players.at(0).tPlayerMainId, host->who().playerId);
    EXPECT_EQ(start->players.at(1).tPlayerMainId, ownId());
    EXPECT_EQ(start->stage.friendLeaderId, ownId());
    EXPECT_EQ(start->questPlayMode, static_cast<int32_t>(Mode::MultiGuest));
    EXPECT_FALSE(start->stage.stageStart.vStagePlayerEnemyList.empty());
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_multiplay_unit").size(), 4u);
}

// A guest lost after the lock still counts in the battle, which must hear of it to hand its members over: the
// room passes the departure it heard on to the battle's reader of the connection.
TEST_F(RoomJourneyTest, AGuestLostAfterTheLockIsLeftForTheBattleToHear) {
    engine::RefPtr<MultiPlayRoom> room(openHostRoom());
    ASSERT_TRUE(room);
    auto bob = otherPlayer("Bob");
    auto cid = otherPlayer("Cid");
    bob->enter(room->getRoomId());
    cid->enter(room->getRoomId());
    ASSERT_TRUE(settle([&] { return room->getMemberCount() == 3; }));
    ASSERT_TRUE(tapWidget(room->getLayout(), "button_battle_start"));
    ASSERT_TRUE(bob->nextOf(1006));
    ASSERT_TRUE(cid->nextOf(1006));
    cid->drop();
    ASSERT_TRUE(bob->nextOf(11001)) << "the others hear of the loss";
    bob->send(1006);
    ASSERT_TRUE(settle([&] { return battleStart != nullptr; }));
    auto* manager = dynamic_cast<reversi::util::CCNotificationManager*>(battleStart.get());
    const auto* start = manager ? manager->getCCNotificationObjectAs<Quest::CCNotificationData>() : nullptr;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->players.size(), 3u) << "the roster stays as it was locked";
    const auto queue = lib::extension::socket::WebSocketManager::GetInstance()->getQueue();
    ASSERT_FALSE(queue.empty()) << "the departure was lost with the room";
    picojson::value first;
    ASSERT_TRUE(picojson::parse(first, queue.front()).empty()) << queue.front();
    ASSERT_TRUE(first.is<picojson::object>());
    EXPECT_EQ(server_test::numberOf(first.get<picojson::object>(), "method"), 11001);
    EXPECT_EQ(server_test::numberOf(first.get<picojson::object>(), "t_player_main_id"), cid->who().playerId);
}

// Each way a room ends before the battle: the game hears it in a dialog, its OK leads to a screen that
// works, and the other members are told too.
TEST_F(RoomJourneyTest, WhenTheHostLeavesTheGuestIsToldAndIsBackOnTheRoomList) {
    auto host = otherPlayer("Hana");
    const std::string roomId = host->host(ROOM_STAGE);
    engine::RefPtr<MultiPlayRoom> room(enterAsGuest());
    ASSERT_TRUE(room);
    host->drop();
    ASSERT_TRUE(settle([&] { return says(MultiPlayRoom::HOST_LEFT_TEXT); }));
    ASSERT_TRUE(tapDialogOk());
    MultiPlayRoomList* list = nullptr;
    ASSERT_TRUE(settle([&] { return (list = flow<MultiPlayRoomList>()) != nullptr; }));
    EXPECT_EQ(room->getParent(), nullptr);
    ASSERT_TRUE(settle([&] { return !waiting(); }));
    EXPECT_TRUE(list->getRooms().empty()) << "the room is gone from the list";
    // The list takes touches: back leads to the deck choice again.
    driver.advance(1);
    ASSERT_TRUE(tapWidget(list, "button_back"));
    ASSERT_TRUE(settle([&] { return flow<SelectMultiPlayDeck>() != nullptr; }));
}

TEST_F(RoomJourneyTest, AFailedStageStartLeavesTheRoomTellsTheGuestsAndTheHostMayHostAgain) {
    engine::RefPtr<MultiPlayRoom> room(openHostRoom());
    ASSERT_TRUE(room);
    auto guest = otherPlayer("Ann");
    guest->enter(room->getRoomId());
    ASSERT_TRUE(settle([&] { return room->getMemberCount() == 2; }));
    // Without stamina the host's start is refused.
    {
        auto db = database();
        SQLite::Statement drain(*db, "UPDATE player SET life_point = 0 WHERE id = ?");
        drain.bind(1, ownId());
        drain.exec();
    }
    ASSERT_TRUE(tapWidget(room->getLayout(), "button_battle_start"));
    ASSERT_TRUE(guest->nextOf(1002));
    ASSERT_TRUE(guest->nextOf(1006));
    guest->send(1006);
    ASSERT_TRUE(settle([&] { return room->getTask() == MultiPlayRoom::E_Task::Ready; }));
    ASSERT_TRUE(settle([&] { return testing_support::findByName(driver.scene(), "ok") != nullptr; }));
    ASSERT_TRUE(tapDialogOk());
    SelectMultiPlayDeck* deck = nullptr;
    ASSERT_TRUE(settle([&] { return (deck = flow<SelectMultiPlayDeck>()) != nullptr; }));
    const auto left = guest->nextOf(1003);
    ASSERT_TRUE(left) << "the guest is told the host left";
    EXPECT_EQ(battleStart, nullptr);

    // The deck choice asks for the room server again; once the answer is in, it takes touches.
    ASSERT_TRUE(settle([&] { return !waiting(); }));
    ASSERT_TRUE(tapWidget(deck->getLayout(), "image_decide_button"));
    MultiPlayRoom* again = nullptr;
    ASSERT_TRUE(settle([&] {
        again = flow<MultiPlayRoom>();
        return again && again->getTask() == MultiPlayRoom::E_Task::Open;
    }));
    EXPECT_NE(again->getRoomId(), room->getRoomId());
}

TEST_F(RoomJourneyTest, WhenTheServerDiesTheHostIsToldAndOnceItIsBackHostsAgain) {
    engine::RefPtr<MultiPlayRoom> room(openHostRoom());
    ASSERT_TRUE(room);
    auto guest = otherPlayer("Ann");
    guest->enter(room->getRoomId());
    ASSERT_TRUE(settle([&] { return room->getMemberCount() == 2; }));
    const int port = driver.localServer().port();
    driver.localServer().stop();
    ASSERT_TRUE(settle([&] { return says(MultiPlayRoom::SERVER_LOST_TEXT); }));
    bool ended = false;
    for (int i = 0; i < 4 && !ended; ++i) ended = !guest->next(1);
    EXPECT_TRUE(ended) << "the guest's connection is gone too";
    ASSERT_TRUE(tapDialogOk());
    SelectMultiPlayDeck* deck = nullptr;
    ASSERT_TRUE(settle([&] { return (deck = flow<SelectMultiPlayDeck>()) != nullptr; }));
    EXPECT_EQ(room->getParent(), nullptr);

    // The server back on its port, the host opens a room again from the same screen.
    server::Settings settings;
    settings.port = port;
    settings.dataDir = driver.dataFolder() + "local-server";
    settings.contentDir = MQ_ASSETS_DIR;
    ASSERT_TRUE(driver.localServer().start(settings));
    // Its question for the room server failed meanwhile: the error dialog offers a retry.
    ASSERT_TRUE(settle([&] { return says(RETRY); }));
    driver.advance(0.6);
    ASSERT_TRUE(driver.tap(testing_support::findByText(driver.scene(), RETRY)));
    ASSERT_TRUE(settle([&] { return !waiting() && !says(RETRY); }));
    driver.advance(0.6);
    ASSERT_TRUE(tapWidget(deck->getLayout(), "image_decide_button"));
    MultiPlayRoom* again = nullptr;
    ASSERT_TRUE(settle([&] {
        again = flow<MultiPlayRoom>();
        return again && again->getTask() == MultiPlayRoom::E_Task::Open;
    }));
    EXPECT_NE(again, room.get()) << "a room of the new server";
}

} // namespace
