/*
 * Lets a host or a guest pick the deck for a multiplayer battle and reports the choice, or a step
 * back, to the quest page. Once the layout is built, the stage detail is requested. On decide a
 * guest reports at once, while a host first connects to the room server and reports from
 * onConnectSuccess; a failure gives the touches back. Meanwhile connecting_ blocks both buttons.
 * Either outcome ends in report, which posts the notification and removes the screen.
 */
#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"

#include "lib/extension/socket/WebSocketManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VServerInfo.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {
using lib::extension::socket::WebSocketManager;
using reversi::player::data::deck::DeckSingleton;
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
} // namespace

SelectMultiPlayDeck::CCNotificationData* SelectMultiPlayDeck::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SelectMultiPlayDeck::SelectMultiPlayDeck() : DeckChoice(LAYOUT, PANEL) {}

// The room may have become the socket's delegate by the time this object dies, so only its own
// entry is cleared.
SelectMultiPlayDeck::~SelectMultiPlayDeck() {
    if (WebSocketManager::GetInstance()->getDelegate() == this) WebSocketManager::GetInstance()->setDelegate(nullptr);
}

SelectMultiPlayDeck* SelectMultiPlayDeck::create() { return engine::makeAutoreleased<SelectMultiPlayDeck>(); }

// A guest has no stage yet, so area_ and stage_ keep their initial values and go out that way in
// the report.
void SelectMultiPlayDeck::prepare(std::unique_ptr<scene::PrepareData> data) {
    BaseContent::prepare(std::move(data));
    const auto* input = getPrepareDataAs<PrepareData>();
    if (!input) return;
    playMode_ = input->questPlayMode;
    displayType_ = input->displayType;
    if (playMode_ == PLAY_MODE_HOST) {
        area_ = input->area;
        stage_ = input->stage;
    }
}

// The back key answers once the stage's detail has.
void SelectMultiPlayDeck::onLayoutBuilt() { requestStageDetail(); }

void SelectMultiPlayDeck::requestStageDetail() {
    const bool sent = lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
        DETAIL_CATEGORY, {this, &SelectMultiPlayDeck::onStageDetailReply}, {{"is_multi", "1"}});
    if (sent) attachWaitAnimation(this, true, false);
}

// The back key comes on whatever the answer was, so a failed detail does not hold the player here.
void SelectMultiPlayDeck::onStageDetailReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachWaitAnimation(this);
    responseHandling(response, Selector::weak(this, &SelectMultiPlayDeck::questStageDetailErrorDialogCallBack), true,
                     false, true);
    setKeypadEnabled(true);
}

// The animation returns only when the request was sent again, because a reply is needed to take it
// down.
void SelectMultiPlayDeck::questStageDetailErrorDialogCallBack(engine::Node*, void*) {
    if (lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(DETAIL_CATEGORY) ==
        lib::orm::GameDataManager::E_Retry::Resent)
        attachWaitAnimation(this, true, false);
}

// The server address is read only when the host decides.
void SelectMultiPlayDeck::responseCallback(engine::Ref*) {}

void SelectMultiPlayDeck::takeTouches(bool enabled) {
    setTouchEnabled(enabled);
    setKeypadEnabled(enabled);
}

void SelectMultiPlayDeck::showDialog(const char* title, const char* text) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(title, "OK", false);
    dialog->setContentText(text, 1);
    getDialogParent()->addChild(dialog, Z_ORDER_TOP);
}

void SelectMultiPlayDeck::onTouchDecide(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED || connecting_) return;
    // A room plays both leading units: a deck with an empty one of them cannot go.
    const unsigned deckId = currentDeckId();
    // This test stands before takeTouches(false), so a refused deck leaves the screen ready for
    // another choice.
    if (!slotUnit(deckId, 1) || !slotUnit(deckId, ROOM_SLOTS)) {
        showDialog(DECK_FAILED_TITLE, DECK_FAILED_TEXT);
        return;
    }
    takeTouches(false);
    playDecisionSound();
    if (playMode_ != PLAY_MODE_HOST) {
        goMultiPlayRoom();
        return;
    }
    const std::vector<lib::orm::BaseOrm*> rows =
        lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_server_info");
    const auto* server = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VServerInfo*>(rows.front());
    // A missing server row or an empty address counts as a failed connection, which also gives
    // back the touches taken above.
    if (!server || server->getIp().empty()) {
        onConnectFaild();
        return;
    }
    // Set before connect, so that an answer arriving within the call still finds the flag to
    // clear.
    connecting_ = true;
    WebSocketManager* socket = WebSocketManager::GetInstance();
    socket->init(this, server->getIp());
    socket->connect();
}

void SelectMultiPlayDeck::onConnectSuccess() {
    connecting_ = false;
    goMultiPlayRoom();
}

void SelectMultiPlayDeck::onConnectFaild() {
    connecting_ = false;
    showDialog(CONFIRM_TITLE, CONNECT_FAILED_TEXT);
    takeTouches(true);
}

// Gives up the delegate but leaves the connection open, because the host's room goes on to use it.
// The delegate is cleared only if it is this object, as the guest's way here never sets it.
void SelectMultiPlayDeck::goMultiPlayRoom() {
    WebSocketManager* socket = WebSocketManager::GetInstance();
    socket->unscheduleDelegate();
    if (socket->getDelegate() == this) socket->setDelegate(nullptr);
    unscheduleUpdate();
    auto* data = CCNotificationData::create();
    data->area = area_;
    data->stage = stage_;
    data->displayType = displayType_;
    data->deckId = currentDeckId();
    report(getParentNotificationId(), data);
}

// A back value of 1 tells Quest::onMultiDeckReport that no deck was chosen; the area and display
// type let it rebuild a host's stage list.
void SelectMultiPlayDeck::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED || connecting_) return;
    takeTouches(false);
    auto* data = CCNotificationData::create();
    data->area = area_;
    data->stage = stage_;
    data->displayType = displayType_;
    data->back = 1;
    report(ID_BACK, data);
}

// The extra reference keeps the object alive until the end, since removeFromParent may release the
// last other one.
void SelectMultiPlayDeck::report(int32_t id, engine::Ref* payload) {
    engine::RefPtr<SelectMultiPlayDeck> alive(this);
    playDecisionSound();
    if (scrollView_) scrollView_->removeFromParent();
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(id, payload);
    postCCNotification(getPostTarget(), id, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

} // namespace reversi::scene::frame::contents::quest::modal
