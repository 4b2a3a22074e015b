// The room list's entry into a room over the room socket: the request once connected, the room server's
// answer read one text a frame, and the dialogs of a refusal or a lost connection.
#include "lib/NetworkError.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/JsonText.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoomList.h"
#include "reversi/scene/frame/contents/quest/multi/RoomPlayers.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {

using lib::extension::socket::WebSocketManager;
constexpr engine::ui::E_TouchEventType BEGAN = engine::ui::E_TouchEventType::Began;

// Gives null for a missing key. The pointer reaches into the object, so it is good only as long as
// the parsed message lives.
const picojson::value* field(const picojson::object& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &found->second;
}

// Accepts a null pointer, so a missing field and a fraction are turned down alike before any cast
// to int.
bool isWhole(const picojson::value* value) { return value && IsWholeNumber(*value); }

} // namespace

void MultiPlayRoomList::update(float) {
    std::lock_guard guard(lock_);
    WebSocketManager* socket = WebSocketManager::GetInstance();
    if (!socket->existsQueue()) return;
    // The text is copied before its removal from the queue, since it is still needed afterwards.
    // Further texts wait for later frames.
    const std::string text = socket->getFrontQueue();
    socket->removeFrontQueue();
    engine::RefPtr<MultiPlayRoomList> alive(this);
    executeWebsocketMessage(text);
}

void MultiPlayRoomList::onConnectSuccess() { requestEntry(WebSocketManager::GetInstance()->getRoomId()); }

// Sends the entry request with the player's name and the first two units of the chosen deck.
void MultiPlayRoomList::requestEntry(const std::string& roomId) {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    std::vector<int> units;
    std::vector<int> levels;
    // An empty slot, or a unit the player data does not hold, sends 0 for both id and level. Both
    // arrays thus keep two entries that match by position: a level 30 unit in slot 1 and nothing
    // in slot 2 give levels 30 and 0.
    for (int slot = 1; slot <= 2; ++slot) {
        const unsigned id = player::data::deck::DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId_, slot);
        const auto* unit = id ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
        units.push_back(unit ? static_cast<int>(unit->getMUnitMainId()) : 0);
        levels.push_back(unit ? static_cast<int>(unit->getLevel()) : 0);
    }
    socket->appendSendData("method", METHOD_ENTRY);
    socket->appendSendData("room_id", roomId);
    socket->appendSendData("deck_id", deckId_);
    socket->appendSendData("nick_name", player ? player->getNickName() : std::string());
    socket->appendSendData("m_unit_main_ids", units);
    socket->appendSendData("m_unit_levels", levels);
    socket->send();
}

// Sorts one text into failure, acceptance or neither. Text that is not a JSON object with a
// numeric status is dropped, and the list goes on waiting.
void MultiPlayRoomList::executeWebsocketMessage(const std::string& text) {
    picojson::value root;
    if (!lib::extension::util::parseJson(root, text).empty() || !root.is<picojson::object>()) return;
    const picojson::object& message = root.get<picojson::object>();
    const picojson::value* status = field(message, "status");
    if (!status || !status->is<double>()) return;
    // Status 0 means failure and is tested before the method, so it ends the attempt whatever the
    // message was about. An error code that is absent or not whole is shown as 0.
    if (status->get<double>() == 0) {
        const picojson::value* code = field(message, "error_code");
        detachWaitAnimation(this);
        closeSocket();
        showSocketError(isWhole(code) ? static_cast<int>(code->get<double>()) : 0, true);
        return;
    }
    const picojson::value* method = field(message, "method");
    if (!isWhole(method) || static_cast<int>(method->get<double>()) != METHOD_ENTRY) return;
    const picojson::value* players = field(message, "players");
    if (!players || !players->is<picojson::array>()) return refuseEntry(ERROR_ROOM_REFUSED);
    const picojson::array& list = players->get<picojson::array>();
    // The parsed members serve to check the array and to find the leader; the array itself is what
    // gets passed on.
    const std::optional<std::vector<RoomPlayer>> members = ReadRoomPlayers(list);
    if (!members || members->empty()) return refuseEntry(ERROR_ROOM_REFUSED);
    int64_t leader = 0;
    const picojson::value* index = field(message, "friend_leader_index");
    if (index && index->is<double>()) {
        const double n = index->get<double>();
        // The index counts from 1, and the first player cannot be the friend leader. With three
        // members, 2 picks element 1 and 3 picks element 2, while 1, 4 and 2.5 are refused. An
        // index that is absent or not a number leaves the leader at 0.
        if (!isWhole(index) || n <= 1 || n > static_cast<double>(members->size()))
            return refuseEntry(ERROR_ROOM_REFUSED);
        leader = (*members)[static_cast<size_t>(n) - 1].id;
        // 0 stands for no leader, so a chosen member with that id cannot be passed on as one.
        if (leader == 0) return refuseEntry(ERROR_ROOM_REFUSED);
    }
    const picojson::value* room = field(message, "room_id");
    finishSelectRoom(list, leader, room && room->is<std::string>() ? room->get<std::string>() : std::string());
}

void MultiPlayRoomList::refuseEntry(int code) {
    // A refused member must not stay in the room behind the dialog.
    closeSocket();
    showRoomEntryErrorDialog(code);
}

const char* MultiPlayRoomList::getRoomEntryErrorSentence(int code) {
    return code == ERROR_ROOM_REFUSED ? ROOM_REFUSED_TEXT : UNKNOWN_ERROR_TEXT;
}

void MultiPlayRoomList::showRoomEntryErrorDialog(int code) {
    detachWaitAnimation(this);
    // Touch is given back here because the dialog's OK only requests the list again and does not
    // restore it.
    setTouchEnabled(true);
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(CONFIRM_TITLE, "OK", false);
    dialog->setContentText(getRoomEntryErrorSentence(code), 1);
    dialog->setCallback(Selector::weak(this, &MultiPlayRoomList::requestAgain));
    getDialogParent()->addChild(dialog, Z_ORDER_TOP);
}

void MultiPlayRoomList::showSocketError(int code, bool restoreOnOk) {
    lib::orm::HttpResponseData data;
    data.type = SOCKET_ERROR_TYPE;
    data.errorCode = code;
    // Without restoreOnOk the dialog gets an empty selector, and the rooms stay locked after it
    // closes.
    lib::NetworkError::create()->show(
        this, restoreOnOk ? Selector::weak(this, &MultiPlayRoomList::restoreRooms) : Selector(), data, "");
}

// Undoes the lock that a tap on a room set: the wait animation goes, and touch and the back key
// work again.
void MultiPlayRoomList::restoreRooms(engine::Node*, void*) {
    detachWaitAnimation(this);
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void MultiPlayRoomList::onConnectFaild() {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(CONFIRM_TITLE, "OK", false);
    dialog->setContentText(DISCONNECTED_TEXT, 1);
    // The rooms stay locked behind the dialog until OK is pressed.
    dialog->setCallback(Selector::weak(this, &MultiPlayRoomList::restoreRooms));
    getDialogParent()->addChild(dialog, Z_ORDER_TOP);
}

// A lost connection also gives the rooms back, as a failed one does.
void MultiPlayRoomList::onUnexpectedClose() { showSocketError(ERROR_CONNECTION_LOST, true); }

void MultiPlayRoomList::finishSelectRoom(const picojson::array& players, int64_t friendLeaderId,
                                         const std::string& roomId) {
    // The notification's receiver may let go of the list, and removeFromParent drops the parent's
    // hold, so this reference keeps it alive to the end.
    engine::RefPtr<MultiPlayRoomList> alive(this);
    WebSocketManager* socket = WebSocketManager::GetInstance();
    // Only the listening stops. The connection stays open, since closing it would give up the room
    // just entered.
    if (socket->getDelegate() == this) socket->setDelegate(nullptr);
    auto* data = CCNotificationData::create();
    data->players = players;
    data->friendLeaderId = friendLeaderId;
    data->deckId = deckId_;
    data->roomId = roomId;
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(getParentNotificationId(), data);
    postCCNotification(getPostTarget(), getParentNotificationId(), manager);
    detachWaitAnimation(this);
    // No more texts are taken from the queue after the acceptance; those that follow are not for
    // this list.
    unscheduleUpdate();
    setKeypadEnabled(false);
    removeFromParent();
}

void MultiPlayRoomList::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    // Reacts to the start of the touch, unlike the room panels, and does nothing while an entry is
    // under way.
    if (type != BEGAN || !isTouchEnabled()) return;
    // closeSocket still runs on this object after removeFromParent, which may have dropped the
    // last other reference.
    engine::RefPtr<MultiPlayRoomList> alive(this);
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(ID_BACK, nullptr);
    postCCNotification(getPostTarget(), ID_BACK, manager);
    unscheduleUpdate();
    setKeypadEnabled(false);
    removeFromParent();
    playDecisionSound();
    closeSocket();
}

void MultiPlayRoomList::keyBackClicked() {
    // The key takes the button's path by posing as the start of a touch; the sender is unused
    // there, so null will do.
    if (isTopOfKeypadStack() && isTouchEnabled()) onTouchBack(nullptr, BEGAN);
}

// The list stops listening before the close, so no word of it reaches a list that has gone.
void MultiPlayRoomList::closeSocket() {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    // Another object may be the delegate by now, and its registration must stay.
    if (socket->getDelegate() == this) socket->setDelegate(nullptr);
    socket->close(true);
}

} // namespace reversi::scene::frame::contents::quest
