// The lottery top's guides and links: the lottery's tutorial part (the rare draw under the cover, then the way
// to the deck), the shop panel's modals, the jewel shop and the odds page.
#include "engine/widgets/Button.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/web/WebViewManager.h"
#include "platform/MetapsManager.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/common/dialog/TutorialDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/contents/lottery/Top.h"
#include "reversi/scene/frame/contents/shop/BaseShop.h"
#include "reversi/scene/frame/contents/shop/Confirm.h"
#include "reversi/scene/frame/contents/shop/Recovery.h"
#include "reversi/scene/frame/contents/shop/modal/JewelConfirm.h"
#include "reversi/scene/frame/contents/unit/modal/Expansion.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

using player::data::tutorial::TutorialExperience;

constexpr const char* SE_TUTORIAL = "sound/se/combo_16";
constexpr const char* JEWEL_PURCHASE_TITLE = "ジュエル購入";
constexpr const char* DRAW_BUTTON = "button_rare_lottery";
constexpr int32_t TUTORIAL_STEP_GACHA = 7;
constexpr float ODDS_WIDTH = 640;
constexpr float ODDS_HEIGHT = 960;

} // namespace

bool Top::inLotteryTutorial() const { return TutorialExperience::IsFirstExperience(TUTORIAL_LOTTERY); }

// At most one of two guides opens. While the lottery's first experience is open it is the draw
// page; once that is over and the deck's is still open, it is the deck page; with neither open the
// method returns before touching the cover. The one flag drawGuide picks both the page and the
// callback, so the two cannot drift apart.
void Top::runTutorialCheck() {
    BaseFrame* frame = getFrame();
    if (!frame) return;
    const bool drawGuide = inLotteryTutorial();
    if (!drawGuide && !TutorialExperience::IsFirstExperience(TUTORIAL_DECK)) return;
    // A cover already on the frame is reused; a new one is attached only when there is none.
    FrameFilter* filter = frame->getFrameFilter() ? frame->getFrameFilter() : frame->attachFrameFilter();
    if (!filter) return;
    filter->setFilterOpacity(0);
    auto* dialog = common::dialog::TutorialDialog::create();
    const int page = drawGuide ? TUTORIAL_DRAW_PAGE : TUTORIAL_DECK_PAGE;
    const Selector closed = Selector::weak(this, drawGuide ? &Top::onDrawGuideClosed : &Top::onDeckGuideClosed);
    // Without its page the guide cannot be followed: the cover goes and the page stays usable.
    if (!dialog->setContent(static_cast<int>(TUTORIAL_LOTTERY), page, closed)) {
        frame->detachFrameFilter();
        return;
    }
    filter->addChild(dialog);
    lib::extension::sound::SoundSingleton::PlaySE(SE_TUTORIAL, false, false);
    // Only the deck guide reports a tutorial step, and only after its page has loaded, so a failed
    // setContent reports nothing.
    if (!drawGuide) platform::MetapsManager::GetInstance()->trackTutorial(TUTORIAL_STEP_GACHA);
}

// The rare draw's button, copied onto the cover where the real one stands, is the only thing to touch.
void Top::onDrawGuideClosed(engine::Node*, void*) {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->attachFrameFilter() : nullptr;
    engine::ui::Widget* button = topPanel_ ? findWidget(topPanel_.get(), DRAW_BUTTON) : nullptr;
    if (!filter || !button) return;
    filter->setFilterOpacity(0);
    // A clone is shown because the real button must stay in the panel. Its position is relative to
    // its parent, so the parent does the conversion: with an unscaled parent whose origin is at
    // (100, 200) on screen, a button at (30, 40) gives (130, 240).
    engine::ui::Widget* copy = button->clone();
    // The button stands on the panel's background: its place on screen goes through that.
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    // The copy carries the original's tag, so btnLotTouchEventListener reads the same tag from
    // either widget.
    copy->setTag(button->getTag());
    filter->attachGuideCopy(copy, world,
                            engine::ui::Widget::TouchEventListener::weak(this, &Top::btnLotTouchEventListener));
    playDecisionSound();
}

// Relies on the cover that runTutorialCheck put up and attaches none itself; if it is gone by now,
// no deck button is offered.
void Top::onDeckGuideClosed(engine::Node*, void*) {
    BaseFrame* frame = getFrame();
    FrameFilter* filter = frame ? frame->getFrameFilter() : nullptr;
    if (!filter) return;
    filter->attachLowerMenuButtonWithArrowAnimation(
        "deck", engine::ui::Widget::TouchEventListener::weak(this, &Top::onDeckCopy));
}

// Passes the end of the touch on to the footer's own deck handler, with the real button as sender,
// so the guide follows the same route as a normal press. Other touch phases are ignored.
void Top::onDeckCopy(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED) return;
    BaseFrame* frame = getFrame();
    if (!frame) return;
    // The footer's handler may replace this page, so a reference is held until the last member
    // call below.
    engine::RefPtr<Top> alive(this);
    if (LowerMenu* footer = frame->getLowerMenu())
        footer->deckTouchEventListener(footer->getButtonWidget("deck"), type);
    // The cover is fetched only after the footer's handler has run, so the pointer reflects what
    // that handler left on the frame.
    if (FrameFilter* filter = frame->getFrameFilter()) {
        filter->setVisible(false);
        filter->detachLowerMenuButton();
        filter->detachArrowAnimation();
    }
    playDecisionSound();
}

void Top::openJewelShopConfirm() {
    shop::Confirm* confirm = shop::Confirm::create();
    confirm->setCallback(shop::Confirm::Choice::weak(this, &Top::callbackGotoJewelShop));
    confirm->show();
    showDialog(confirm, this);
}

// Both ways to the jewel shop end here, the plain confirmation and the purchase offer, each
// handing over the chosen age section. The notification names the lottery top as origin and the
// shop list as destination.
void Top::callbackGotoJewelShop(int32_t ageSection) {
    auto* shopping = shop::BaseShop::NotificationShop::create();
    shopping->setToAction(Action::SHOP_LIST);
    shopping->setFromAction(Action::LOTTERY_TOP);
    shopping->setAgeSection(ageSection);
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_SHOP, shopping);
    postContentCCNotification(getPostTarget(), notification, true);
}

void Top::attachJewelPurchaseDialog() {
    auto* offer = shop::modal::JewelConfirm::create();
    offer->show(JEWEL_PURCHASE_TITLE);
    offer->setCallback(shop::Confirm::Choice::weak(this, &Top::callbackGotoJewelShop));
    showDialog(offer, this);
}

void Top::openExpansion() {
    auto* expansion = unit::modal::Expansion::create();
    if (!expansion) return;
    // The id is set before addChild, so it is in place by the time the modal enters the scene.
    expansion->setParentNotificationId(ID_EXPANSION);
    addChild(expansion);
}

void Top::openRecovery() {
    shop::Recovery* recovery = shop::Recovery::create();
    if (!recovery) return;
    recovery->setParentNotificationId(ID_RECOVERY);
    addChild(recovery);
}

// The wait animation and webViewOpen_ are set before openURL, so a callback arriving during that
// call already finds them. Both last until onWebViewClose.
void Top::onRateButton() {
    attachWaitAnimation(this, true, false);
    webViewOpen_ = true;
    // The size is a local passed by address, so the pointer is good only until this method
    // returns.
    engine::Size area{ODDS_WIDTH, ODDS_HEIGHT};
    lib::extension::web::WebViewManager::GetInstance()->openURL(ODDS_PAGE, this, &area);
}

// Null arguments become empty strings, since building a std::string from null is undefined. Only
// the pair "native" and "close" closes the view; "native" with anything else changes nothing, and
// every path returns true.
bool Top::onWebViewBeforeRequest(const char* scheme, const char* rest) {
    const std::string first = scheme ? scheme : "";
    const std::string second = rest ? rest : "";
    if (first != "native" || second != "close") return true;
    lib::extension::web::WebViewManager::GetInstance()->close();
    return true;
}

// The view is closed before the dialog goes up. The error number is not used, and the dialog is
// skipped when none can be made.
void Top::onWebViewDidFailLoadWithError(int) {
    lib::extension::web::WebViewManager::GetInstance()->close();
    if (engine::Node* dialog = common::dialog::ErrorDialog::getWebViewErrorDialog()) showDialog(dialog, this);
}

// The handlers above only call close(); the flag and the wait animation are cleared here.
void Top::onWebViewClose() {
    webViewOpen_ = false;
    detachWaitAnimation(this);
}

} // namespace reversi::scene::frame::contents::lottery
