#include "reversi/scene/frame/contents/quest/modal/SelectDeck.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/option/group/Graphic.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/quest/modal/SelectAssistor.h"
#include "reversi/scene/frame/contents/quest/modal/UnitListModal.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::quest::modal {

namespace {
constexpr engine::ui::E_TouchEventType RELEASED = engine::ui::E_TouchEventType::Ended;
} // namespace

SelectDeck::CCNotificationData* SelectDeck::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

SelectDeck::SelectDeck() = default;
SelectDeck::~SelectDeck() = default;

SelectDeck* SelectDeck::create() { return engine::makeAutoreleased<SelectDeck>(); }

bool SelectDeck::init() {
    if (!BaseContent::init()) return false;
    // The pages under the widgets take the same touches, so the screen lets them through.
    setSwallowTouches(false);
    return true;
}

void SelectDeck::prepare(std::unique_ptr<scene::PrepareData> data) {
    BaseContent::prepare(std::move(data));
    if (const auto* input = getPrepareDataAs<PrepareData>()) {
        stage_ = input->stage;
        assistor_ = input->assistor;
    }
}

void SelectDeck::onEnter() {
    BaseContent::onEnter();
    if (root_) return;
    buildLayout();
    if (!root_) return;
    addCCNotification(this, ID_DETAIL_CLOSED, &SelectDeck::onDetailClosed);
    addCCNotification(this, ID_EDIT_CLOSED, &SelectDeck::onEditClosed);
    setKeypadEnabled(true);
}

void SelectDeck::onExit() {
    removeCCNotification(this, ID_DETAIL_CLOSED);
    removeCCNotification(this, ID_EDIT_CLOSED);
    BaseContent::onExit();
}

void SelectDeck::buildLayout() {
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
    showRecordingSwitch();
    using Listener = engine::ui::Widget::TouchEventListener;
    const std::pair<const char*, Listener> buttons[] = {
        {"button_edit", Listener::weak(this, &SelectDeck::onTouchEdit)},
        {"image_decide_button", Listener::weak(this, &SelectDeck::onTouchDecide)},
        {"button_back", Listener::weak(this, &SelectDeck::onTouchBack)},
        {"btn_rec_on", Listener::weak(this, &SelectDeck::onTouchRecording)},
        {"btn_rec_off", Listener::weak(this, &SelectDeck::onTouchRecording)}};
    for (const auto& [name, listener] : buttons)
        if (engine::ui::Widget* button = findWidget(root_.get(), name)) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(listener);
        }
    showRecordingSwitch();
}

void SelectDeck::showRecordingSwitch() {
    const bool recording = reversi::option::group::Graphic().IsPlayMovieRecordable();
    for (const auto& [name, shown] : {std::pair{"btn_rec_on", recording}, std::pair{"btn_rec_off", !recording}})
        if (engine::ui::Widget* button = root_ ? findWidget(root_.get(), name) : nullptr) {
            button->setVisible(shown);
            button->setTouchEnabled(shown);
        }
}

void SelectDeck::onTouchRecording(engine::Ref* sender, engine::ui::E_TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != RELEASED || !button) return;
    reversi::option::group::Graphic().SetPlayMovieRecordable(button->getName() == "btn_rec_off");
    showRecordingSwitch();
}

void SelectDeck::onTouchDecide(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    setTouchEnabled(false);
    auto* data = CCNotificationData::create();
    data->deckId = static_cast<unsigned>(getCurrentPage());
    int32_t index = 0;
    for (const auto& [deckId, deck] : reversi::player::data::deck::DeckSingleton::GetInstance()->GetAllUserDeck())
        if (++index == getCurrentPage()) data->deckId = deckId;
    playDecisionSound();
    report(getParentNotificationId(), data);
}

void SelectDeck::onTouchBack(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED) return;
    setTouchEnabled(false);
    playDecisionSound();
    report(ID_BACK, nullptr);
}

void SelectDeck::keyBackClicked() {
    if (isTopOfKeypadStack() && isTouchEnabled()) onTouchBack(nullptr, RELEASED);
}

void SelectDeck::report(int32_t id, engine::Ref* payload) {
    engine::RefPtr<SelectDeck> alive(this);
    auto* manager = util::CCNotificationManager::create();
    manager->setCCNotificationData(id, payload);
    postCCNotification(getPostTarget(), id, manager);
    setKeypadEnabled(false);
    removeFromParent();
}

void SelectDeck::onTouchEdit(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != RELEASED || getOpenModal()) return;
    auto* modal = UnitListModal::create();
    if (!modal) return;
    modal->setParentNotificationId(ID_EDIT_CLOSED);
    // The deck choice stands in the stage list, which stands in the quest page of the frame.
    engine::Node* stageList = getParent();
    engine::Node* questPage = stageList ? stageList->getParent() : nullptr;
    modal->setBaseFrame(dynamic_cast<BaseFrame*>(questPage ? questPage->getParent() : nullptr));
    modal->setUpperMenu(getUpperMenu());
    modal->setLowerMenu(getLowerMenu());
    addChild(modal);
    openModal_ = modal;
    playDecisionSound();
}

UnitListModal* SelectDeck::getOpenModal() const {
    UnitListModal* modal = openModal_.get();
    return modal && modal->getParent() == this ? modal : nullptr;
}

bool SelectDeck::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                                      engine::Ref* sender) {
    if (UnitListModal* modal = getOpenModal()) return modal->onTouchLowerMenuItem(target, notification, item, sender);
    return BaseContent::onTouchLowerMenuItem(target, notification, item, sender);
}

void SelectDeck::onEditClosed(engine::Ref*) {
    openModal_ = nullptr;
    unitRects_.clear();
    hideGlows(true);
    createDeckPage();
}

} // namespace reversi::scene::frame::contents::quest::modal
