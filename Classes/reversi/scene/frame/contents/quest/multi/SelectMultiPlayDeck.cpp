#include "reversi/scene/frame/contents/quest/multi/SelectMultiPlayDeck.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "lib/extension/socket/WebSocketManager.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VServerInfo.h"
#include "reversi/option/group/Graphic.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/quest/modal/UnitListModal.h"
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

SelectMultiPlayDeck::SelectMultiPlayDeck() = default;

SelectMultiPlayDeck::~SelectMultiPlayDeck() {
    if (WebSocketManager::GetInstance()->getDelegate() == this) WebSocketManager::GetInstance()->setDelegate(nullptr);
    removeCCNotification(this, ID_DETAIL_CLOSED);
    removeCCNotification(this, ID_EDIT_CLOSED);
}

SelectMultiPlayDeck* SelectMultiPlayDeck::create() { return engine::makeAutoreleased<SelectMultiPlayDeck>(); }

bool SelectMultiPlayDeck::init() {
    if (!BaseContent::init()) return false;
    // The pages under the widgets take the same touches, so the page lets them through.
    setSwallowTouches(false);
    return true;
}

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

void SelectMultiPlayDeck::onEnter() {
    BaseContent::onEnter();
    if (root_) return;
    buildLayout();
    if (!root_) return;
    requestStageDetail();
    addCCNotification(this, ID_DETAIL_CLOSED, &SelectMultiPlayDeck::onDetailClosed);
    addCCNotification(this, ID_EDIT_CLOSED, &SelectMultiPlayDeck::onEditClosed);
}

void SelectMultiPlayDeck::buildLayout() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* place = findWidget(root_.get(), "scrollview_deck")) place->setVisible(false);
    createDeckPage();
    for (const char* name : {"index_base", "btn_rec_on", "btn_rec_off"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
    for (const char* name :
         {"image_deck_bg", "label_sum_cost", "label_sum_hp", "label_sum_recovery", "image_decide_button"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffHalf(widget, layoutSize);
    if (scrollView_) positionUpDisplaySizeDiffHalf(scrollView_.get(), layoutSize);
    using Listener = engine::ui::Widget::TouchEventListener;
    const std::pair<const char*, Listener> buttons[] = {
        {"button_edit", Listener::weak(this, &SelectMultiPlayDeck::onTouchEdit)},
        {"image_decide_button", Listener::weak(this, &SelectMultiPlayDeck::onTouchDecide)},
        {"button_back", Listener::weak(this, &SelectMultiPlayDeck::onTouchBack)},
        {"btn_rec_on", Listener::weak(this, &SelectMultiPlayDeck::onTouchRecording)},
        {"btn_rec_off", Listener::weak(this, &SelectMultiPlayDeck::onTouchRecording)}};
    for (const auto& [name, listener] : buttons)
        if (engine::ui::Widget* button = findWidget(root_.get(), name)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(listener);
        }
    showRecordingSwitch();
}

void SelectMultiPlayDeck::requestStageDetail() {
    const bool sent = lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
        DETAIL_CATEGORY, {this, &SelectMultiPlayDeck::onStageDetailReply}, {{"is_multi", "1"}});
    if (sent) attachWaitAnimation(this, true, false);
}

void SelectMultiPlayDeck::onStageDetailReply(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachWaitAnimation(this);
    responseHandling(response, Selector::weak(this, &SelectMultiPlayDeck::questStageDetailErrorDialogCallBack), true,
                     false, true);
    setKeypadEnabled(true);
}

void SelectMultiPlayDeck::questStageDetailErrorDialogCallBack(engine::Node*, void*) {
    if (lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(DETAIL_CATEGORY) ==
        lib::orm::GameDataManager::E_Retry::Resent)
        attachWaitAnimation(this, true, false);
}

// The server address is read only when the host decides.
void SelectMultiPlayDeck::responseCallback(engine::Ref*) {}

void SelectMultiPlayDeck::showRecordingSwitch() {
    const bool recording = reversi::option::group::Graphic().IsPlayMovieRecordable();
    for (const auto& [name, shown] : {std::pair{"btn_rec_on", recording}, std::pair{"btn_rec_off", !recording}})
        if (engine::ui::Widget* button = root_ ? findWidget(root_.get(), name) : nullptr) {
            button->setVisible(shown);
            button->setTouchEnabled(shown);
        }
}

void SelectMultiPlayDeck::onTouchRecording(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !button) return;
    reversi::option::group::Graphic().SetPlayMovieRecordable(button->getName() == "btn_rec_off");
    showRecordingSwitch();
}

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
    if (!server || server->getIp().empty()) {
        onConnectFaild();
        return;
    }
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

void SelectMultiPlayDeck::keyBackClicked() {
    if (isTopOfKeypadStack() && isTouchEnabled()) onTouchBack(nullptr, RELEASED);
}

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

void SelectMultiPlayDeck::onTouchEdit(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED || openModal_.get()) return;
    auto* modal = UnitListModal::create();
    if (!modal) return;
    modal->setParentNotificationId(ID_EDIT_CLOSED);
    // The page stands in the quest page of the frame.
    engine::Node* questPage = getParent();
    modal->setBaseFrame(dynamic_cast<BaseFrame*>(questPage ? questPage->getParent() : nullptr));
    modal->setUpperMenu(getUpperMenu());
    modal->setLowerMenu(getLowerMenu());
    addChild(modal);
    openModal_ = modal;
    playDecisionSound();
}

bool SelectMultiPlayDeck::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification,
                                               int32_t item, engine::Ref* sender) {
    UnitListModal* modal = openModal_.get();
    if (modal && modal->getParent() == this) return modal->onTouchLowerMenuItem(target, notification, item, sender);
    return BaseContent::onTouchLowerMenuItem(target, notification, item, sender);
}

void SelectMultiPlayDeck::onEditClosed(engine::Ref*) {
    openModal_ = nullptr;
    unitRects_.clear();
    hideGlows(true);
    createDeckPage();
}

void SelectMultiPlayDeck::onDetailClosed(engine::Ref*) {
    for (const auto& glow : {glowLeft_, glowRight_})
        if (glow) glow->setVisible(true);
    updatePagingArrow();
}

void SelectMultiPlayDeck::openUnitDetail() {
    const std::string name = std::move(touchedName_);
    touchedName_.clear();
    const int32_t slot = std::atoi(name.c_str() + name.rfind('_') + 1);
    const player::data::unit::UserUnit* unit = slotUnit(currentDeckId(), slot);
    auto* detail = unit ? lottery::modal::NewArrivalUnit::create() : nullptr;
    if (!detail) return;
    detail->generalPrepare(unit, getUpperMenu(), getLowerMenu());
    detail->setParentNotificationId(ID_DETAIL_CLOSED);
    addChild(detail);
}

const player::data::unit::UserUnit* SelectMultiPlayDeck::slotUnit(unsigned deckId, int32_t slot) const {
    const unsigned id = deckId ? DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(deckId, slot) : 0;
    return id ? player::data::unit::UnitSingleton::GetInstance()->GetUserUnit(id) : nullptr;
}

} // namespace reversi::scene::frame::contents::quest::modal
