/*
 * Keeps a multiplayer waiting room going until the battle is requested or the player leaves.
 * onEnter builds the widgets and hooks an adapter to the shared web socket. After that each update
 * lets the adapter run and handles at most one message, chosen from those the current task
 * accepts; handling it may move the room to another task. The buttons and dialogs that leave only
 * set leave_, and update then calls backToScene, which closes the socket, reports to the opener
 * and removes the node.
 */
#include "reversi/scene/frame/contents/quest/multi/MultiPlayRoom.h"

#include <algorithm>

#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/quest/Quest.h"
#include "reversi/scene/frame/contents/quest/Stage.h"
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest {

namespace {
using lib::extension::socket::WebSocketManager;
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
constexpr int PANELS = MultiPlayRoom::MAX_MEMBERS;
} // namespace

MultiPlayRoom::MultiPlayRoom() = default;

// The socket is shared and was given a bare pointer to the adapter, so that pointer must go before
// the adapter does. The comparison spares a delegate that someone else has set since.
MultiPlayRoom::~MultiPlayRoom() {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    if (adapter_ && socket->getDelegate() == adapter_.get()) socket->setDelegate(nullptr);
}

MultiPlayRoom* MultiPlayRoom::create() { return engine::makeAutoreleased<MultiPlayRoom>(); }

bool MultiPlayRoom::init() { return BaseContent::init(); }

void MultiPlayRoom::prepare(std::unique_ptr<scene::PrepareData> data) {
    BaseContent::prepare(std::move(data));
    const auto* input = getPrepareDataAs<PrepareData>();
    if (!input) return;
    inputPlayers_ = input->players;
    area_ = input->area;
    stage_ = input->stage;
    deckId_ = input->deckId;
    friendLeaderId_ = input->friendLeaderId;
    roomId_ = input->roomId;
    // With the ids cleared, friendLeaderAt gives 0 for a number whose member is not yet known.
    memberIds_.fill(0);
}

// The role is read from the parent on each call, so it is only right while the room is attached to
// its Quest; without that parent the answer is false.
bool MultiPlayRoom::isHost() const {
    const auto* quest = dynamic_cast<const Quest*>(getParent());
    return quest && quest->getQuestPlayMode() == reversi::battle::Manage::E_Quest_Play_Mode::MultiHost;
}

void MultiPlayRoom::onEnter() {
    BaseContent::onEnter();
    // An existing root_ marks the room as set up, so entering again makes no second adapter and
    // sends no second entry.
    if (root_) return;
    showWaitList();
    if (!inputPlayers_.empty()) showPlayers(inputPlayers_);
    setTouchEnabled(true);
    scheduleUpdate();
    InitMethodIdList();
    adapter_ = reversi::battle::multi::Adapter::create(this);
    adapter_->init();
    WebSocketManager* socket = WebSocketManager::GetInstance();
    socket->setDelegate(adapter_.get());
    socket->scheduleDelegate();
    // The host has to wait for Create before its room is open; a guest starts in Open at once.
    if (isHost()) {
        task_ = E_Task::WaitRoom;
        entryRoom();
    } else {
        task_ = E_Task::Open;
    }
    setKeypadEnabled(true);
}

void MultiPlayRoom::showWaitList() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    const engine::Size layoutSize = root_->getContentSize();
    using Listener = engine::ui::Widget::TouchEventListener;
    for (const char* name : {"button_room_entry_cancel", "button_back"})
        if (engine::ui::Widget* button = findWidget(root_.get(), name)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(Listener::weak(this, &MultiPlayRoom::onTouchEntryCancel));
        }
    // Only the host's button gets a listener, and it starts hidden and untouchable for both roles.
    if (engine::ui::Widget* start = findWidget(root_.get(), "button_battle_start")) {
        if (isHost()) start->addTouchEventListener(Listener::weak(this, &MultiPlayRoom::onTouchStart));
        start->setVisible(false);
        start->setTouchEnabled(false);
    }
    std::vector<std::string> raised{"image_title"};
    for (int i = 1; i <= PANELS; ++i) {
        raised.push_back("entry_panel_" + std::to_string(i) + "p");
        raised.push_back("entry_panel_blank_" + std::to_string(i) + "p");
    }
    for (const std::string& name : raised)
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
}

// Lists, for each task, the methods update may take from the adapter; a message outside the list
// is not acted on in that task. It must run with the room attached, because isHost asks the
// parent.
void MultiPlayRoom::InitMethodIdList() {
    const auto ids = [](std::initializer_list<E_Method> methods) {
        std::vector<int> list;
        for (E_Method method : methods) list.push_back(static_cast<int>(method));
        return list;
    };
    using enum E_Method;
    accepted_[E_Task::WaitRoom] = ids({Create, ConnectionLost, ConnectionClosed});
    std::vector<int> open = ids({Enter, HostLeave, GuestLeave, Lock, ConnectionLost, FriendLeader, ConnectionClosed});
    // A host locks by its own start; it ignores the lock's 1007.
    if (!isHost()) open.push_back(static_cast<int>(StartRequest));
    accepted_[E_Task::Open] = open;
    accepted_[E_Task::HostLeft] = ids({ConnectionClosed});
    // A host that gave up its failed start is heard in the locked tasks too.
    accepted_[E_Task::Locked] = ids({Ready, ConnectionLost, ConnectionClosed, HostLeave});
    accepted_[E_Task::Ready] = ids({StageStarted, ConnectionLost, ConnectionClosed, HostLeave});
    accepted_[E_Task::StageStarted] = ids({ConnectionLost, ConnectionClosed});
    // The empty list makes update skip the message step altogether.
    accepted_[E_Task::Leaving] = {};
}

void MultiPlayRoom::update(float dt) {
    // backToScene, called at the end, removes the room from its parent, so this reference keeps
    // the members valid until update returns.
    engine::RefPtr<MultiPlayRoom> alive(this);
    if (adapter_) adapter_->update(dt);
    const std::vector<int>& wanted = accepted_[task_];
    if (adapter_ && !wanted.empty()) {
        // The lock covers both taking and handling the message, and is released with this block,
        // before backToScene can tear the room down.
        std::lock_guard guard(lock_);
        reversi::battle::multi::Adapter::ReceivePacketData message;
        if (adapter_->getAppropriateAction(wanted, &message)) runMultiPlayAction(message);
    }
    if (leave_) backToScene();
}

void MultiPlayRoom::runMultiPlayAction(const reversi::battle::multi::Adapter::ReceivePacketData& message) {
    switch (static_cast<E_Method>(message.method)) {
    case E_Method::Create:
        // An empty id in the message leaves the one from prepare in place.
        if (!message.roomId.empty()) roomId_ = message.roomId;
        createRoom();
        changeTask(E_Task::Open);
        break;
    case E_Method::Enter: {
        // The number is looked up before showPlayers runs, so it counts among the members known
        // before this entry; GuestLeave looks it up afterwards. In both cases the leader stays
        // unchanged when showPlayers returns false.
        const int64_t leader = friendLeaderAt(message.friendLeaderIndex);
        if (!showPlayers(message.players)) break;
        if (leader != 0) setFriendLeader(leader);
        break;
    }
    case E_Method::GuestLeave:
        if (!showPlayers(message.players)) break;
        if (const int64_t leader = friendLeaderAt(message.friendLeaderIndex)) setFriendLeader(leader);
        break;
    case E_Method::FriendLeader: setFriendLeader(message.friendLeaderPlayerId); break;
    case E_Method::HostLeave:
        changeTask(E_Task::HostLeft);
        showConfirm(HOST_LEFT_TEXT);
        break;
    case E_Method::Lock:
    case E_Method::StartRequest: lock(); break;
    // The host asks for the battle at Ready, while a guest only changes task and waits for
    // StageStarted, which is accepted from that task on its way in.
    case E_Method::Ready:
        changeTask(E_Task::Ready);
        if (isHost()) requestBattleStart();
        break;
    case E_Method::StageStarted: requestBattleStart(); break;
    case E_Method::ConnectionClosed:
    case E_Method::ConnectionLost: showConfirm(SERVER_LOST_TEXT); break;
    }
}

// The member at a 1-based number of the members known now; 0 when it names none.
int64_t MultiPlayRoom::friendLeaderAt(int number) const {
    // Number 1 reads index 0, and 0 or anything above MAX_MEMBERS gives 0, which callers take as
    // no leader.
    if (number < 1 || number > MAX_MEMBERS) return 0;
    return memberIds_[static_cast<size_t>(number - 1)];
}

void MultiPlayRoom::changeTask(E_Task task) { task_ = task; }

// Turning touch off also silences the back key, since keyBackClicked checks it. Only a guest sends
// Lock from here.
void MultiPlayRoom::lock() {
    changeTask(E_Task::Locked);
    setTouchEnabled(false);
    if (!isHost()) send(E_Method::Lock);
}

void MultiPlayRoom::showConfirm(const char* text) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(CONFIRM_TITLE, "OK", false);
    dialog->setContentText(text, 1);
    // The weak selector lets the dialog outlive the room without calling into it.
    dialog->setCallback(Selector::weak(this, &MultiPlayRoom::onLeaveDialog));
    getDialogParent()->addChild(dialog, Z_ORDER_TOP);
}

// Leaving is put off to update, so the room is not removed in the middle of the dialog's callback.
void MultiPlayRoom::onLeaveDialog(engine::Node*, void*) { leave_ = true; }

// The method and fields are appended one by one and go out together at send. Strings go as they
// are and numbers as whole ones, 3.9 becoming 3; values of other kinds are skipped.
void MultiPlayRoom::send(E_Method method, const std::vector<std::pair<std::string, picojson::value>>& fields) {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    socket->appendSendData("method", static_cast<int>(method));
    for (const auto& [key, value] : fields) {
        if (value.is<std::string>())
            socket->appendSendData(key, value.get<std::string>());
        else if (value.is<double>())
            socket->appendSendData(key, static_cast<long long>(value.get<double>()));
    }
    socket->send();
}

void MultiPlayRoom::keyBackClicked() {
    if (isTopOfKeypadStack() && isTouchEnabled()) onTouchEntryCancel(nullptr, RELEASED);
}

void MultiPlayRoom::onTouchEntryCancel(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    playDecisionSound();
    leaveRoom();
}

// The room is left whether or not the word of it goes out: a closed socket must not hold the player.
void MultiPlayRoom::leaveRoom() {
    send(isHost() ? E_Method::HostLeave : E_Method::GuestLeave, {{"room_id", picojson::value(roomId_)}});
    leave_ = true;
}

void MultiPlayRoom::backToScene() {
    engine::RefPtr<MultiPlayRoom> alive(this);
    // Clearing the flag and stopping updates keeps this from running twice.
    leave_ = false;
    changeTask(E_Task::Leaving);
    unscheduleUpdate();
    setTouchEnabled(true);
    if (adapter_) adapter_->close();
    WebSocketManager* socket = WebSocketManager::GetInstance();
    socket->close(true);
    // The delegate is detached after the close, and only if it is still this room's adapter.
    if (adapter_ && socket->getDelegate() == adapter_.get()) socket->setDelegate(nullptr);
    auto* manager = util::CCNotificationManager::create();
    int32_t id = ID_GUEST_BACK;
    // The role must be asked before removeFromParent, as it depends on the parent. A host reports
    // the area and stage it came with, a guest its deck id.
    if (isHost()) {
        auto* data = Stage::CCNotificationData::create();
        data->kind = Stage::E_Report::MultiHost;
        data->area = area_;
        data->stage = stage_;
        id = ID_START;
        manager->setCCNotificationData(id, data);
    } else {
        auto* data = modal::SelectMultiPlayDeck::CCNotificationData::create();
        data->deckId = deckId_;
        data->back = 0;
        manager->setCCNotificationData(id, data);
    }
    postCCNotification(getPostTarget(), id, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::quest
