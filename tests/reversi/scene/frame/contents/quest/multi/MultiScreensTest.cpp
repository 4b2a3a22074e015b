// The multiplayer screens driven by touches and by the room server's messages: the deck choice's decision
// and its refusals, the room list's rooms and the room server's answers to an entry, and the waiting
// room's members, friend leader and locking.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "MultiData.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/NetworkError.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VServerInfo.h"
#include "lib/orm/VStageRoom.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoomList.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/util/CCNotificationManager.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::quest {
namespace {

using namespace multi_fixtures;
using lib::extension::socket::WebSocketManager;
using Packet = reversi::battle::multi::Adapter::ReceivePacketData;

// The tests act on a screen by taps, by the back key, by direct calls or by packets put in the
// room's adapter, and then read back its widgets and its reports. Reports arrive as notifications:
// listen() registers for one, heard collects the ids in order, and lastAs() opens the latest
// payload. Most effects need frames to be stepped before they can be seen.
class MultiScreensTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(modal::SelectMultiPlayDeck::LAYOUT) || !hasAsset(MultiPlayRoom::LAYOUT))
            GTEST_SKIP() << "no assets built";
        masters.open();
        ASSERT_TRUE(holdRoomData(masters));
    }
    void TearDown() override {
        // The socket manager is a singleton, so the server a test connected to would outlive it.
        // It is reset first, while the scene still stands.
        WebSocketManager::GetInstance()->init(nullptr, "");
        player::data::unit::UnitSingleton::GetInstance()->Clear();
        lib::orm::GameDataManager::resetInstance();
        masters.close();
        SceneStage::TearDown();
    }

    // The key is made of a node and an id, so the target must be the node the screen reports on:
    // here the scene for the deck choice and the room list, and the quest page for the room. The
    // same id sent for another node is not heard.
    void listen(engine::Node* target, int32_t id) {
        engine::NotificationCenter::getInstance().addObserver(
            scene.get(), util::CCNotificationManager::createCCNotificationKey(target, id),
            [this, id](engine::Ref* payload) {
                heard.push_back(id);
                last = payload;
            });
    }
    // Gives null when nothing was heard or the payload is of another kind, as dynamic_cast turns a
    // null pointer into null. Read the result before the next notification replaces the payload in
    // last.
    template <class T>
    const T* lastAs() const {
        auto* manager = dynamic_cast<util::CCNotificationManager*>(last.get());
        return manager ? manager->getCCNotificationObjectAs<T>() : nullptr;
    }
    static std::string textOf(engine::ui::Widget* root, const std::string& name) {
        engine::ui::Widget* found = root ? findWidget(root, name) : nullptr;
        if (auto* label = dynamic_cast<engine::ui::Text*>(found)) return label->getStringValue();
        if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found)) return bitmap->getStringValue();
        return "<none>";
    }
    // False for a missing widget as well as a hidden one. The root may be null, so calls can be
    // nested to look inside one member's panel.
    static bool shown(engine::ui::Widget* root, const std::string& name) {
        engine::ui::Widget* found = root ? findWidget(root, name) : nullptr;
        return found && found->isVisible();
    }
    // Whether a dialog showing `text` stands in the scene.
    bool dialogSays(const std::string& text) const { return testing_support::findByText(scene.get(), text) != nullptr; }
    // Steps frames with real time between them, for the socket's own thread, until `condition` holds.
    bool waitFor(const std::function<bool()>& condition) {
        // 300 rounds of 10 ms give the socket about three seconds, plus the time the frames take.
        // The frame comes before the check, so a message handled in that frame counts at once.
        for (int i = 0; i < 300; ++i) {
            frames(1);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // A failed ASSERT leaves this helper only and the calling test goes on, so the widget's name
    // is printed to show which tap did not happen.
    void tapWidget(engine::ui::Widget* root, const char* name) {
        engine::ui::Widget* widget = findWidget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        tap(widget->convertToWorldSpaceAR({0, 0}));
        frames(2);
    }

    // The quest page a screen stands in, in the play mode given, with no screen of its own.
    Quest* questPage(reversi::battle::Manage::E_Quest_Play_Mode mode) {
        Quest* quest = Quest::create();
        quest->setQuestPlayMode(mode);
        // Held by the fixture and replaced on each call. An earlier page is still a child of the
        // scene, so a test that opens two pages has both standing.
        holder = engine::Node::create();
        scene->addChild(holder.get());
        holder->addChild(quest);
        quest->removeAllChildren();
        return quest;
    }
    // The mode tells host from guest: the tests pass PLAY_MODE_HOST for a host and 3 for a guest.
    // Input and notification id are both given before the deck enters the scene.
    modal::SelectMultiPlayDeck* openDeck(unsigned mode) {
        auto* deck = modal::SelectMultiPlayDeck::create();
        auto input = std::make_unique<modal::SelectMultiPlayDeck::PrepareData>();
        input->questPlayMode = mode;
        deck->prepare(std::move(input));
        // The deck reports its decision under this id, so a test has to listen for the same one.
        deck->setParentNotificationId(Quest::ID_MULTI_DECK);
        scene->addChild(deck);
        frames(2);
        return deck;
    }
    // Page 1 lies at x = 0 and page 2 one view width to the left, at -width. Moving the container
    // by hand is no scroll gesture, so the paging callback is called here to make the deck take
    // the new page.
    static void turnTo(modal::SelectMultiPlayDeck* deck, int page) {
        const float width = deck->getScrollView()->getViewSize().width;
        deck->getScrollView()->getContainer()->setPosition({-width * static_cast<float>(page - 1), 0});
        deck->callbackPaging();
    }
    // A leader of 0 names nobody and leaves the choice to the room. The host test passes an empty
    // roster, as its room does not exist yet.
    MultiPlayRoom* openRoom(Quest* quest, const picojson::array& players, long long leader = 0) {
        auto* room = MultiPlayRoom::create();
        auto input = std::make_unique<MultiPlayRoom::PrepareData>();
        input->players = players;
        input->deckId = 2;
        input->friendLeaderId = leader;
        input->roomId = "7";
        room->prepare(std::move(input));
        quest->addChild(room);
        frames(2);
        return room;
    }
    // Only queues the packet; the room handles it in a later frame, so step frames before
    // checking. index counts from 1 with the host as 1, so 2 is the first guest and 0 names no
    // member.
    static void deliver(MultiPlayRoom* room, int method, const picojson::array& players = {}, int index = 0) {
        Packet packet;
        packet.method = method;
        packet.players = players;
        packet.friendLeaderIndex = index;
        room->getAdapter()->pushBackReceivePacketData(packet);
    }

    Masters masters;
    engine::RefPtr<engine::Node> holder;
    // Compared as a whole list, so a report too many fails a test just as a missing one does.
    std::vector<int32_t> heard;
    // Keeps a reference to the payload, which may otherwise be gone by the time the test reads it.
    engine::RefPtr<engine::Ref> last;
};

TEST_F(MultiScreensTest, TheDeckChoiceRefusesADeckWithAnEmptyLeadingSlotAndAGuestGoesOnWithItsDeck) {
    // No deck has the number 9, so the choice has to fall back to its first page.
    player::data::deck::DeckSingleton::SetLastSelectedDeckId(9);
    listen(scene.get(), Quest::ID_MULTI_DECK);
    engine::RefPtr<modal::SelectMultiPlayDeck> deck(openDeck(3));
    EXPECT_EQ(textOf(deck->getLayout(), "label_deck_no"), "1") << "a deck that is gone starts on page 1";
    EXPECT_EQ(textOf(deck->getLayout(), "label_sum_cost"), "5/40");
    tapWidget(deck->getLayout(), "image_decide_button");
    EXPECT_TRUE(dialogSays(modal::SelectMultiPlayDeck::DECK_FAILED_TITLE)) << "deck 1 has no second unit";
    EXPECT_TRUE(heard.empty());
    pressBack(); // the dialog's OK
    // Gives the dialog time to close, so that it does not take the taps that follow.
    frames(30);

    turnTo(deck.get(), 2);
    EXPECT_EQ(textOf(deck->getLayout(), "label_sum_cost"), "15/40") << "the two leading units only";
    EXPECT_EQ(textOf(deck->getLayout(), "label_sum_hp"), "300");
    frames(30);
    tapWidget(deck->getLayout(), "image_decide_button");
    // This is the first report of the test: the refused deck 1 sent none, so the list holds a
    // single id.
    ASSERT_EQ(heard, std::vector<int32_t>{Quest::ID_MULTI_DECK});
    const auto* report = lastAs<modal::SelectMultiPlayDeck::CCNotificationData>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->deckId, 2u);
    // back tells the two kinds of report apart: 0 for a decided deck, 1 when the player goes back.
    EXPECT_EQ(report->back, 0);
    EXPECT_EQ(WebSocketManager::GetInstance()->getDsn(), "") << "a guest connects nowhere here";
}

TEST_F(MultiScreensTest, AHostWhoseConnectionFailsIsToldAndMayDecideAgainOrGoBack) {
    lib::orm::GameDataManager::Rows servers;
    auto server = std::make_unique<lib::orm::VServerInfo>();
    // A port of the local machine where no server is expected to listen, so the connection fails
    // without any network.
    server->setIp("127.0.0.1:1");
    servers.push_back(std::move(server));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_server_info", std::move(servers));
    // Only the way back is listened for, so the list compared at the end holds nothing but that.
    listen(scene.get(), modal::SelectMultiPlayDeck::ID_BACK);
    engine::RefPtr<modal::SelectMultiPlayDeck> deck(openDeck(modal::SelectMultiPlayDeck::PLAY_MODE_HOST));
    deck->setKeypadEnabled(true);
    turnTo(deck.get(), 2);
    tapWidget(deck->getLayout(), "image_decide_button");
    // Touches stay off while the connection is pending, so a second tap cannot decide again.
    EXPECT_FALSE(deck->isTouchEnabled());
    EXPECT_EQ(WebSocketManager::GetInstance()->getDsn(), "127.0.0.1:1");
    // The failure comes from the socket's own thread, so frames alone are not enough and real time
    // has to pass.
    ASSERT_TRUE(waitFor([&] { return dialogSays(modal::SelectMultiPlayDeck::CONNECT_FAILED_TEXT); }));
    EXPECT_TRUE(deck->isTouchEnabled());
    EXPECT_TRUE(deck->isKeypadEnabled()) << "the back key works again too";
    pressBack();
    frames(2);
    ASSERT_EQ(heard, std::vector<int32_t>{modal::SelectMultiPlayDeck::ID_BACK});
    EXPECT_EQ(lastAs<modal::SelectMultiPlayDeck::CCNotificationData>()->back, 1);
}

// Rooms of unknown stages are left out and the others keep their row numbers; the room server's answer to
// an entry is checked before the room opens.
TEST_F(MultiScreensTest, TheRoomListShowsKnownRoomsAndRefusesAMalformedAcceptance) {
    lib::orm::GameDataManager::Rows rows;
    // The middle room has a stage that is not in the masters, so it tests what happens between two
    // rooms that are shown.
    for (const auto& [room, stage, host] : {std::tuple{"1", STAGE_ID, "Hana"}, std::tuple{"2", UNKNOWN_STAGE_ID, "X"},
                                            std::tuple{"3", STAGE_ID, "Ode"}}) {
        auto row = std::make_unique<lib::orm::VStageRoom>();
        row->setRoomId(room);
        row->setStageId(stage);
        row->setHostName(host);
        row->setUnitId(1);
        row->setUnitLevel(50);
        rows.push_back(std::move(row));
    }
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_stage_room", std::move(rows));
    // Both ways out of the list are listened for, so an empty heard proves that a refused entry
    // neither went back nor opened a room.
    listen(scene.get(), MultiPlayRoomList::ID_BACK);
    listen(scene.get(), Quest::ID_ROOM_LIST);
    engine::RefPtr<MultiPlayRoomList> list(MultiPlayRoomList::create());
    list->setParentNotificationId(Quest::ID_ROOM_LIST);
    scene->addChild(list.get());
    frames(2);
    list->responseCallback(nullptr);
    std::vector<int> tags;
    // The list also has items that are not rooms, so those with a user name label alone are
    // counted.
    for (const auto& item : list->getListView()->getItems())
        if (testing_support::findByName(item.get(), "label_user_name")) tags.push_back(item->getTag());
    // The tag is the row's place in the table and not its place on screen: rows 0 and 2 are shown
    // and row 1 is left out. Numbering the visible items would give 0 and 1, and a tap on the
    // second would mean the wrong room.
    EXPECT_EQ(tags, (std::vector<int>{0, 2}));
    // Item 0 is not a room, so the first room is item 1.
    engine::ui::Widget* first = list->getListView()->getItems()[1].get();
    EXPECT_EQ(textOf(first, "label_user_name"), "Hana");
    EXPECT_EQ(textOf(first, "label_area_name"), "Ashen Wilds");
    EXPECT_EQ(textOf(first, "label_stage_name"), "Ember Gate");
    EXPECT_EQ(textOf(first, "label_unit_level_value"), "lm");

    // The index is passed as a JSON value and not as a number, so that a message can also carry
    // null there.
    const auto entry = [](const picojson::array& players, const picojson::value& index) {
        picojson::object message{{"status", picojson::value(1.0)},
                                 {"method", picojson::value(1002.0)},
                                 {"room_id", picojson::value("3")},
                                 {"players", picojson::value(players)},
                                 {"friend_leader_index", index}};
        return picojson::value(message).serialize();
    };
    const picojson::array two = roster({{SELF_ID, "Mira"}});
    const picojson::array five = roster({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}});
    // A copy is changed, so that two stays well formed for the other cases and for the accepted
    // entry below.
    picojson::array broken = two;
    broken[1].get<picojson::object>()["unit"] = picojson::value("many");
    // Each message is wrong in one way. With two members, index 1 is the host, who cannot be
    // friend leader, and 3 names nobody. The five members come with a null index, which is allowed
    // by itself, and the broken member comes with the valid index 2.
    for (const auto& [what, text] : {std::pair{"index 1 is the host", entry(two, picojson::value(1.0))},
                                     std::pair{"index beyond the members", entry(two, picojson::value(3.0))},
                                     std::pair{"five members", entry(five, picojson::value())},
                                     std::pair{"a member of the wrong form", entry(broken, picojson::value(2.0))},
                                     std::pair{"players not an array", entry({}, picojson::value(2.0))}}) {
        // entry() can build an array of players only, so the case with a string in its place is
        // written out here and the text made for it is not used.
        list->executeWebsocketMessage(
            what == std::string("players not an array") ? R"({"status":1,"method":1002,"players":"x"})" : text);
        frames(2);
        EXPECT_TRUE(dialogSays(MultiPlayRoomList::ROOM_REFUSED_TEXT)) << what;
        EXPECT_TRUE(heard.empty()) << what;
        // Climbs from the label to the node directly below the scene or the list, which holds the
        // whole dialog. It is removed so that the next case cannot pass on the text of this one.
        for (engine::Node* dialog = testing_support::findByText(scene.get(), MultiPlayRoomList::ROOM_REFUSED_TEXT);
             dialog && dialog != scene.get(); dialog = dialog->getParent())
            if (dialog->getParent() == scene.get() || dialog->getParent() == list.get()) {
                dialog->removeFromParent();
                // Leaves the loop at once, as the removed node may be freed and the loop's step
                // would ask it for its parent.
                break;
            }
    }
    // Not JSON, or another method: nothing happens.
    list->executeWebsocketMessage("{oops");
    // The message is well formed, but 1005 is the room's choice of a friend leader and no answer
    // to an entry.
    list->executeWebsocketMessage(R"({"status":1,"method":1005})");
    EXPECT_TRUE(heard.empty());

    // The same two members with index 2, the only guest, are accepted. This shows that the
    // refusals above came from the changed parts.
    list->executeWebsocketMessage(entry(two, picojson::value(2.0)));
    frames(2);
    ASSERT_EQ(heard, std::vector<int32_t>{Quest::ID_ROOM_LIST});
    const auto* entered = lastAs<MultiPlayRoomList::CCNotificationData>();
    ASSERT_NE(entered, nullptr);
    // The id 4000000001 does not fit a signed 32-bit number, and it travels as a double, which
    // holds whole numbers exactly up to 2^53.
    EXPECT_EQ(entered->friendLeaderId, SELF_ID) << "a 64-bit id keeps its digits";
    EXPECT_EQ(entered->roomId, "3");
    EXPECT_EQ(entered->players.size(), 2u);
    // The list takes itself out of the scene once the room is entered; the RefPtr keeps it
    // readable here.
    EXPECT_EQ(list->getParent(), nullptr);
}

TEST_F(MultiScreensTest, ARoomWithoutAFriendLeaderIndexIsEnteredWithNoFriendLeader) {
    listen(scene.get(), Quest::ID_ROOM_LIST);
    engine::RefPtr<MultiPlayRoomList> list(MultiPlayRoomList::create());
    list->setParentNotificationId(Quest::ID_ROOM_LIST);
    scene->addChild(list.get());
    frames(2);
    picojson::object message{{"status", picojson::value(1.0)},
                             {"method", picojson::value(1002.0)},
                             {"players", picojson::value(roster({}))},
                             {"friend_leader_index", picojson::value()}};
    list->executeWebsocketMessage(picojson::value(message).serialize());
    ASSERT_EQ(heard, std::vector<int32_t>{Quest::ID_ROOM_LIST});
    EXPECT_EQ(lastAs<MultiPlayRoomList::CCNotificationData>()->friendLeaderId, 0);
}

// A lost connection, a refusal by the room server and a failed connection each show their dialog, and its OK
// gives the rooms back their touches, the back key and a screen without the wait overlay.
TEST_F(MultiScreensTest, EveryWayAnEntryFailsEndsWithTheRoomsTakingTouchesAgain) {
    engine::RefPtr<MultiPlayRoomList> list(MultiPlayRoomList::create());
    scene->addChild(list.get());
    frames(2);
    // Input is switched off first, as it is during an entry. Without that the checks at the end
    // would pass even if the failure gave nothing back.
    const auto failWith = [&](const std::function<void()>& failure, const std::string& text) {
        list->setTouchEnabled(false);
        list->setKeypadEnabled(false);
        failure();
        frames(2);
        EXPECT_TRUE(dialogSays(text)) << text;
        pressBack(); // the dialog's OK
        frames(30);
        EXPECT_TRUE(list->isTouchEnabled()) << text;
        EXPECT_TRUE(list->isKeypadEnabled()) << text;
        // The whole scene is searched and not just the list, as the wait overlay may hang anywhere
        // in it.
        EXPECT_EQ(lib::extension::util::getOffspringByTag(scene.get(), AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr)
            << text;
    };
    // The expected text is the one held for error 20009, or the general title when none is held
    // for it.
    failWith([&] { list->onUnexpectedClose(); }, lib::NetworkError::exceptionText(20009).empty()
                                                     ? std::string(lib::NetworkError::TITLE)
                                                     : lib::NetworkError::exceptionText(20009));
    failWith([&] { list->onConnectFaild(); }, MultiPlayRoomList::DISCONNECTED_TEXT);
    failWith([&] { list->executeWebsocketMessage(R"({"status":0,"error_code":10302})"); }, lib::NetworkError::TITLE);
}

// The roster is rebuilt whole on every update: who left leads no one and is handed to no battle.
TEST_F(MultiScreensTest, TheRoomDrawsItsMembersAndKeepsTheFriendLeaderAmongThem) {
    Quest* quest = questPage(reversi::battle::Manage::E_Quest_Play_Mode::MultiGuest);
    // No leader is given here, so the room itself has to pick the one guest.
    engine::RefPtr<MultiPlayRoom> room(openRoom(quest, roster({{SELF_ID, "Mira"}})));
    EXPECT_EQ(room->getMemberCount(), 2);
    EXPECT_EQ(room->getFriendLeaderId(), SELF_ID) << "two members: the guest leads";
    EXPECT_TRUE(shown(room->getLayout(), "entry_panel_2p"));
    EXPECT_FALSE(shown(room->getLayout(), "entry_panel_3p"));
    EXPECT_TRUE(shown(room->getLayout(), "entry_panel_blank_3p"));
    EXPECT_TRUE(shown(findWidget(room->getLayout(), "entry_panel_2p"), "icon_friend_leader"));
    EXPECT_FALSE(shown(room->getLayout(), "button_battle_start")) << "a guest starts nothing";
    // Members are counted from 0 here, unlike the panels: member 1 stands on the panel of 2p.
    EXPECT_EQ(room->getMemberId(1), SELF_ID);

    // Four members: the second units show dimmed; the host's choice moves the leader.
    deliver(room.get(), 1002, roster({{SELF_ID, "Mira"}, {7003, "Ode"}, {7004, "Pia"}}), 2);
    frames(2);
    EXPECT_EQ(room->getMemberCount(), 4);
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(shown(findWidget(room->getLayout(), "entry_panel_" + std::to_string(p) + "p"), "image_black_unit"))
            << p;
    // Built by hand because deliver() has no parameter for this field: 1005 names the leader by
    // player id, while 1002 and 1004 use a place in the roster.
    Packet chosen;
    chosen.method = 1005;
    chosen.friendLeaderPlayerId = 7004;
    room->getAdapter()->pushBackReceivePacketData(chosen);
    frames(2);
    EXPECT_EQ(room->getFriendLeaderId(), 7004);
    EXPECT_TRUE(shown(findWidget(room->getLayout(), "entry_panel_4p"), "icon_friend_leader"));
    EXPECT_FALSE(shown(findWidget(room->getLayout(), "entry_panel_2p"), "icon_friend_leader"));

    // The leader leaves: the server names the new one; nothing of the leaver stays.
    deliver(room.get(), 1004, roster({{SELF_ID, "Mira"}, {7003, "Ode"}}), 2);
    frames(2);
    EXPECT_EQ(room->getMemberCount(), 3);
    EXPECT_EQ(room->getMembers().size(), 3u);
    // Place 3 was the fourth member. It must read 0 again, since an id left there would still
    // count as a player.
    EXPECT_EQ(room->getMemberId(3), 0);
    EXPECT_EQ(room->getFriendLeaderId(), SELF_ID);
    // The second units are dimmed with four members; with three, this one is no longer.
    EXPECT_FALSE(shown(findWidget(room->getLayout(), "entry_panel_2p"), "image_black_unit"));
    EXPECT_FALSE(shown(room->getLayout(), "entry_panel_4p"));

    // A roster of the wrong form changes nothing; an index naming no member leaves the leader.
    picojson::array tooMany = roster({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}});
    // Five members are too many, so the message is dropped whole, its index included. The next one
    // is well formed, but index 0 names nobody, so the leader stays as it was.
    deliver(room.get(), 1002, tooMany, 5);
    deliver(room.get(), 1004, roster({{SELF_ID, "Mira"}, {7003, "Ode"}}), 0);
    frames(4);
    EXPECT_EQ(room->getMemberCount(), 3);
    EXPECT_EQ(room->getFriendLeaderId(), SELF_ID);
}

TEST_F(MultiScreensTest, AGuestLocksOnTheFirstOfTheLockMessagesAndTheHostOnlyOnItsOwn) {
    Quest* quest = questPage(reversi::battle::Manage::E_Quest_Play_Mode::MultiGuest);
    engine::RefPtr<MultiPlayRoom> guest(openRoom(quest, roster({{SELF_ID, "Mira"}})));
    // Both messages are queued before a frame runs, so the room meets the second one after it has
    // already locked on the first.
    deliver(guest.get(), 1007);
    deliver(guest.get(), 1006);
    frames(2);
    EXPECT_EQ(guest->getTask(), MultiPlayRoom::E_Task::Locked);
    EXPECT_FALSE(guest->isTouchEnabled());
    EXPECT_EQ(guest->getAdapter()->getReceivedCount(), 1u) << "the later 1006 waits unhandled";
    // Takes the guest's room out of the scene before the host's page is opened.
    guest->removeFromParent();

    Quest* host = questPage(reversi::battle::Manage::E_Quest_Play_Mode::MultiHost);
    engine::RefPtr<MultiPlayRoom> room(openRoom(host, {}));
    // A host's room starts without members and waits until the server has made it.
    EXPECT_EQ(room->getTask(), MultiPlayRoom::E_Task::WaitRoom);
    Packet created;
    // 1001 tells the host that the room exists. It brings the room's id, which replaces the "7"
    // given by openRoom() and which deliver() cannot set.
    created.method = 1001;
    created.roomId = "12";
    room->getAdapter()->pushBackReceivePacketData(created);
    frames(2);
    EXPECT_EQ(room->getTask(), MultiPlayRoom::E_Task::Open);
    EXPECT_EQ(room->getRoomId(), "12");
    // The server sent no players with 1001, so the first panel is filled from the player's own
    // data.
    EXPECT_EQ(textOf(findWidget(room->getLayout(), "entry_panel_1p"), "label_player_name"), "Mira");
    // The guest has an id next to the player's own and stands in place 2, which makes it the
    // friend leader.
    deliver(room.get(), 1002, roster({{SELF_ID + 1, "Ann"}}), 2);
    frames(2);
    EXPECT_TRUE(shown(room->getLayout(), "button_battle_start"));
    deliver(room.get(), 1007);
    frames(2);
    EXPECT_EQ(room->getTask(), MultiPlayRoom::E_Task::Open) << "a host does not lock on 1007";
    // The host's choosing its own place is ignored.
    room->setFriendLeader(7001);
    EXPECT_EQ(room->getFriendLeaderId(), SELF_ID + 1);
}

TEST_F(MultiScreensTest, ALostConnectionOrAHostWhoLeftLeadsBackByTheDialog) {
    // 20001 stands for the lost connection and 1003 for the host leaving. Both must end the same
    // way and differ in the dialog's text alone.
    for (const int method : {20001, 1003}) {
        // Without this the second round would find the report of the first still in the list.
        heard.clear();
        Quest* quest = questPage(reversi::battle::Manage::E_Quest_Play_Mode::MultiGuest);
        // Each round opens a new quest page, so it needs a listener of its own. The one from the
        // round before is bound to the old page.
        listen(quest, MultiPlayRoom::ID_GUEST_BACK);
        engine::RefPtr<MultiPlayRoom> room(openRoom(quest, roster({{SELF_ID, "Mira"}})));
        deliver(room.get(), method);
        frames(2);
        const char* text = method == 1003 ? MultiPlayRoom::HOST_LEFT_TEXT : MultiPlayRoom::SERVER_LOST_TEXT;
        engine::Node* said = testing_support::findByText(scene.get(), text);
        ASSERT_NE(said, nullptr) << method;
        pressBack(); // the dialog's OK
        // The report and the removal come after the dialog's OK, so its closing has to run before
        // they are checked.
        frames(30);
        EXPECT_EQ(heard, std::vector<int32_t>{MultiPlayRoom::ID_GUEST_BACK}) << method;
        EXPECT_EQ(room->getParent(), nullptr) << method;
        const auto* back = lastAs<modal::SelectMultiPlayDeck::CCNotificationData>();
        ASSERT_NE(back, nullptr);
        // The deck is the one openRoom() gave the room, so the choice made before entering is not
        // lost on the way back.
        EXPECT_EQ(back->deckId, 2u);
        EXPECT_EQ(back->back, 0);
    }
}

} // namespace
} // namespace reversi::scene::frame::contents::quest
