/*
 * Builds the lottery page and takes it from entry to the point where a draw can be tapped.
 * Entering either requests the lottery list or, while the request interval has not run out, builds
 * at once from the rows the data manager holds. Both ways end in showDisplayLottery, which copies
 * the rows into lotteries_, rebuilds the widgets and fades them in; the tutorial check waits for
 * that fade. List and draw replies share responseCallback, and pending_ decides which of the two
 * is being answered, so it has to be set before a request goes out.
 */
#include "reversi/scene/frame/contents/lottery/Top.h"

#include <algorithm>

#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/extension/util/Maintenance.h"
#include "lib/extension/web/WebViewManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/FrameFilter.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"
#include "reversi/scene/frame/contents/shop/Recovery.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

using dialog::E_Currency;
using player::data::tutorial::TutorialExperience;

constexpr const char* LOTTERY_TABLE = "v_player_lottery";
constexpr float ITEM_MARGIN = 10;
// Room above the panels (under the header) and below them (over the footer).
constexpr unsigned OFFSET_TOP = 175;
constexpr unsigned OFFSET_BOTTOM = 100;
constexpr uint32_t ELEVEN = 11;
// The badge text stops here while the count itself may run higher: 150 possible draws are shown as
// 99.
constexpr uint32_t BADGE_LIMIT = 99;
constexpr uint32_t BADGE_WIDE_FROM = 10;
constexpr float BADGE_NARROW = 34;
constexpr float BADGE_WIDE = 43;

// Sorts a record by its currency and, for some kinds, its quantity. Partner accepts any quantity,
// so a partner lottery of quantity 1 matches both Partner and PartnerSingle. Jewel lotteries of a
// quantity other than 1 or 11 match no kind and get no button.
bool isKind(const lib::orm::VPlayerLottery& lottery, Top::E_Kind kind) {
    const auto currency = static_cast<E_Currency>(lottery.getCurrencyType());
    switch (kind) {
    case Top::E_Kind::RareSingle: return currency == E_Currency::Jewel && lottery.getQuantity() == 1;
    case Top::E_Kind::RareEleven: return currency == E_Currency::Jewel && lottery.getQuantity() == ELEVEN;
    case Top::E_Kind::Partner: return currency == E_Currency::PartnerPoint;
    case Top::E_Kind::PartnerSingle: return currency == E_Currency::PartnerPoint && lottery.getQuantity() == 1;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return false;
}

// Both ends count as open: a lottery running from 1000 to 2000 can be drawn at exactly 1000 and at
// exactly 2000, but not at 2001.
bool isOpenNow(const lib::orm::VPlayerLottery& lottery) {
    const long long now = lib::extension::chrono::GetCurrentTime();
    return lottery.getOpenedAt() <= now && now <= lottery.getClosedAt();
}

} // namespace

Top* Top::create() { return engine::makeAutoreleased<Top>(); }

// Undoes the two registrations made in init, so that no notification is delivered to a destroyed
// page.
Top::~Top() {
    removeCCNotification(this, ID_EXPANSION);
    removeCCNotification(this, ID_RECOVERY);
    // A web view still open must not call a page that is gone.
    lib::extension::web::WebViewManager* views = lib::extension::web::WebViewManager::GetInstance();
    // The delegate is compared first because the manager is shared: a view opened on behalf of
    // another page is left alone.
    if (views->getDelegate() == this) views->close();
}

bool Top::init() {
    if (!BaseLottery::init()) return false;
    addCCNotification(this, ID_EXPANSION, &Top::onCCNotificationEvent);
    addCCNotification(this, ID_RECOVERY, &Top::onCCNotificationEvent);
    return true;
}

// The origin is read before the base call, because the move leaves data empty. Null data is
// accepted and keeps the fromAction_ held so far.
void Top::prepare(std::unique_ptr<PrepareData> data) {
    if (data) fromAction_ = data->fromAction;
    BaseLottery::prepare(std::move(data));
}

void Top::getTexturePaths() {
    for (const char* layout : {TOP_PANEL_LAYOUT, LOTTERY_PANEL_LAYOUT, PRESENT_LAYOUT})
        for (const std::string& texture : lib::extension::ui::UILoader::GetUITexturePaths(layout))
            addTexturePath(texture);
}

void Top::postHttp() { finishPostHttp(true); }

void Top::onEnter() {
    BaseLottery::onEnter();
    // The base class runs on each entry, but the page is set up once; a second entry would
    // otherwise attach another tutorial cover and request or build the list again.
    if (entered_) return;
    entered_ = true;
    if (!TutorialExperience::IsCompletedMenuTutorial())
        if (BaseFrame* frame = getFrame()) {
            // The old filter goes first, then a fresh one is attached at opacity 0, so the page
            // stays visible beneath it. onFullScreenFadeInEnd or the tutorial's own steps take it
            // off later.
            frame->detachFrameFilter();
            if (FrameFilter* filter = frame->attachFrameFilter()) filter->setFilterOpacity(0);
        }
    // With an interval of 300 seconds, coming back from the draw animation after a minute normally
    // rebuilds from the held rows without a request.
    if (lib::orm::GameDataManager::GetInstance()->isRequestIntervalOver(LIST_CATEGORY, LIST_INTERVAL_SECONDS)) {
        requestList();
    } else {
        // This branch has no reply to wait for, so it repeats what responseCallback does for a
        // list: start the full-screen fade when coming from the animation, then build.
        if (fromAction_ == Action::LOTTERY_ANIMATION) startFadeInFromAnimation();
        showDisplayLottery();
    }
    setKeypadEnabled(true);
}

void Top::onExit() {
    setKeypadEnabled(false);
    BaseLottery::onExit();
}

void Top::requestList() {
    attachHttpConnectDialog(nullptr);
    pending_ = E_Request::List;
    // A false result means that no reply will come, so the connect dialog has to be taken down
    // here instead of in onListResponse.
    if (!lib::orm::GameDataManager::GetInstance()->AsyncOrmData(LIST_CATEGORY, {this, &Top::onListResponse}, {})) {
        detachHttpConnectDialog(nullptr);
        showLoadError();
    }
}

// The dialog is removed whatever the outcome, before the reply is judged, so it cannot stay above
// an error dialog. The error callback is held weakly, as the page may be gone when that dialog
// closes.
void Top::onListResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    responseHandling(response, Selector::weak(this, &Top::lotteryCommitErrorDialogCallBack), true, false, true);
}

// pending_ is cleared before the reply is acted on, so that whatever follows starts with no
// request outstanding. Anything other than Draw is treated as a list and rebuilds the page.
void Top::responseCallback(engine::Ref*) {
    const E_Request answered = pending_;
    pending_ = E_Request::None;
    if (answered == E_Request::Draw) {
        onDrawn();
        return;
    }
    if (fromAction_ == Action::LOTTERY_ANIMATION) startFadeInFromAnimation();
    showDisplayLottery();
}

void Top::startFadeInFromAnimation() {
    fadeInFullScreen(this, Selector::weak(this, &Top::onFullScreenFadeInEnd), nullptr);
}

void Top::onFullScreenFadeInEnd(engine::Node*, void*) {
    // The cover stays while the menu tutorial still needs it.
    if (TutorialExperience::IsCompletedMenuTutorial())
        if (BaseFrame* frame = getFrame()) frame->detachFrameFilter();
}

void Top::loadLotteries() {
    // Clearing the map ends the life of the records that findLottery has handed out, so a pointer
    // from it must not be kept across a reload.
    lotteries_.clear();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(LOTTERY_TABLE))
        if (const auto* lottery = dynamic_cast<const lib::orm::VPlayerLottery*>(row))
            lotteries_.insert_or_assign(lottery->getMLotteryMainId(), *lottery);
}

// The map is ordered by id, so with lotteries 12 and 15 both open and of the wanted kind, 12 is
// returned. Opening times are tested at the moment of the call, not when the list was loaded.
std::optional<uint32_t> Top::findLotteryId(E_Kind kind) const {
    for (const auto& [id, lottery] : lotteries_)
        if (isKind(lottery, kind) && isOpenNow(lottery)) return id;
    return std::nullopt;
}

const lib::orm::VPlayerLottery* Top::findLottery(uint32_t id) const {
    const auto found = lotteries_.find(id);
    return found == lotteries_.end() ? nullptr : &found->second;
}

// Whole draws only: 2350 points at a price of 200 give 11. A price of 0 gives 0, which avoids the
// division and also hides the badge for a free partner draw.
uint32_t Top::PartnerBadgeCount(uint32_t points, uint32_t price) { return price == 0 ? 0 : points / price; }

// Can run again on a live page. The records are reloaded first because the panels look up their
// ids and texts in lotteries_ while being built.
void Top::showDisplayLottery() {
    loadLotteries();
    // A rebuild after a resent list replaces what was shown.
    if (root_) removeWidget(root_.get());
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    // Cleared before the early return, so getTopPanel does not hand out a panel of the removed
    // layout when the new one fails to load.
    topPanel_ = nullptr;
    if (!root_) return;
    auto* list = findWidget<engine::ui::ListView>(root_.get(), "listview_shop_top");
    // Taken before the list is resized, so that the list and the index label are both adjusted
    // from the same original size.
    const engine::Size layoutSize = root_->getContentSize();
    if (list) {
        list->setItemsMargin(ITEM_MARGIN);
        topPanel_ = createTopPanel();
        if (topPanel_) list->pushBackCustomItem(topPanel_.get());
        if (engine::ui::Widget* shop = createShopPanel()) list->pushBackCustomItem(shop);
        // Comes after both panels have been pushed, since the room is added around the content
        // already in the list.
        lib::extension::util::insertOffsetContent(list, OFFSET_TOP, OFFSET_BOTTOM);
        sizeUpDisplaySizeDiffFull(list, layoutSize);
    }
    // Runs once the panels hang below root_, so that their labels are reached along with those of
    // the page.
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    if (engine::ui::Widget* index = findWidget(root_.get(), "index_label"))
        positionUpDisplaySizeDiffFull(index, layoutSize);
    addWidget(root_.get());
    // The tutorial check starts from onShown, when the fade has ended and the buttons it points at
    // are in view.
    fadeIn(PageSelector::weak(this, &Top::onShown));
}

engine::ui::Widget* Top::createTopPanel() {
    engine::RefPtr<engine::ui::Widget> panel = engine::ui::LayoutReader::createWidgetFromFile(TOP_PANEL_LAYOUT);
    if (!panel) return nullptr;
    const std::optional<uint32_t> single = findLotteryId(E_Kind::RareSingle);
    // The single rare draw supplies the banner and text for the whole panel. When none is open,
    // the layout's own picture and wording stay.
    if (const lib::orm::VPlayerLottery* shown = single ? findLottery(*single) : nullptr) {
        if (auto* banner = findWidget<engine::ui::ImageView>(panel.get(), "image_banner"))
            banner->loadTexture(shown->getImagePath());
        if (auto* text = findWidget<engine::ui::Text>(panel.get(), "label_pr_text"))
            text->setText(shown->getDescription());
    }
    // Under maintenance the rare buttons are never wired, so they carry no id and no listener; the
    // covers make that visible to the player.
    if (lib::extension::util::isPartsMaintenance(MAINTENANCE_RARE)) {
        for (const char* name : {"image_rare_lottery_disable", "image_full_lottery_disable"})
            if (engine::ui::Widget* cover = findWidget(panel.get(), name)) cover->setVisible(true);
        for (const char* name : {"button_rare_lottery", "button_full_lottery"})
            if (engine::ui::Widget* button = findWidget(panel.get(), name)) button->setTouchEnabled(false);
    } else {
        wireDrawButton(panel.get(), "button_rare_lottery", single);
        wireDrawButton(panel.get(), "button_full_lottery", findLotteryId(E_Kind::RareEleven));
    }
    const std::optional<uint32_t> partner = findLotteryId(E_Kind::Partner);
    if (lib::extension::util::isPartsMaintenance(MAINTENANCE_PARTNER)) {
        if (engine::ui::Widget* cover = findWidget(panel.get(), "panel_friend_lottery_disable"))
            cover->setVisible(true);
        if (engine::ui::Widget* button = findWidget(panel.get(), "button_friend_lottery"))
            button->setTouchEnabled(false);
        if (engine::ui::Widget* badge = findWidget(panel.get(), "badge")) badge->setVisible(false);
    } else {
        wireDrawButton(panel.get(), "button_friend_lottery", partner);
        // Here the cover is removed outright, whereas the rare covers are only made visible when
        // needed.
        if (engine::ui::Widget* cover = findWidget(panel.get(), "panel_friend_lottery_disable"))
            cover->removeFromParent();
        showPartnerBadge(panel.get(), partner);
    }
    wireButton(panel.get(), "button_lottery_rate", this, &Top::onRateButton);
    return panel.get();
}

// A button takes its lottery's id; with no open lottery of its kind it stays grey and takes no touch.
void Top::wireDrawButton(engine::ui::Widget* panel, const char* name, std::optional<uint32_t> id) {
    auto* button = findWidget<engine::ui::Button>(panel, name);
    if (!button) return;
    if (!id) {
        button->setTouchEnabled(false);
        button->setBright(false);
        return;
    }
    // The tag is the only link between button and lottery: btnLotTouchEventListener casts it back
    // to the id, so nothing else may use the tag of these buttons.
    button->setTag(static_cast<int>(*id));
    button->setTouchEnabled(true);
    button->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Top::btnLotTouchEventListener));
}

// Hides the badge when the player, the lottery or the points for one draw are missing. Points for
// 9 draws give a badge 34 wide reading 9, points for 12 one 43 wide reading 12.
void Top::showPartnerBadge(engine::ui::Widget* panel, std::optional<uint32_t> id) {
    engine::ui::Widget* badge = findWidget(panel, "badge");
    if (!badge) return;
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    const lib::orm::VPlayerLottery* partner = id ? findLottery(*id) : nullptr;
    const uint32_t count =
        player && partner ? PartnerBadgeCount(player->getPartnerPoint(), partner->getCurrencyNum()) : 0;
    badge->setVisible(count != 0);
    if (count == 0) return;
    if (auto* label = findWidget<engine::ui::Text>(badge, "label_trycnt_num"))
        label->setText(std::to_string(std::min(count, BADGE_LIMIT)));
    badge->setContentSize({count < BADGE_WIDE_FROM ? BADGE_NARROW : BADGE_WIDE, badge->getContentSize().height});
}

engine::ui::Widget* Top::createShopPanel() {
    engine::RefPtr<engine::ui::Widget> panel = engine::ui::LayoutReader::createWidgetFromFile(SHOP_PANEL_LAYOUT);
    if (!panel) return nullptr;
    wireButton(panel.get(), "button_jewel", this, &Top::openJewelShopConfirm);
    wireButton(panel.get(), "button_unit_expantion", this, &Top::openExpansion);
    wireButton(panel.get(), "button_stamina_recovery", this, &Top::openRecovery);
    return panel.get();
}

void Top::onShown() { runTutorialCheck(); }

// An expansion notification leads straight to the jewel purchase dialog, while a recovery one does
// so only when its value is NO_JEWEL. Payloads of another type and other ids are ignored.
void Top::onCCNotificationEvent(engine::Ref* payload) {
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    if (!notification) return;
    if (notification->getCCNotificationId() == ID_EXPANSION) {
        attachJewelPurchaseDialog();
        return;
    }
    if (notification->getCCNotificationId() != ID_RECOVERY) return;
    const auto* data = notification->getCCNotificationObjectAs<shop::Recovery::CCNotificationData>();
    if (data && data->getValue() == shop::Recovery::CCNotificationData::NO_JEWEL) attachJewelPurchaseDialog();
}

// The key is ignored while something else is on top of the keypad stack, and during the menu
// tutorial, which must not be left this way. An open web view gets the key first; otherwise the
// footer switches to the quest page.
void Top::keyBackClicked() {
    if (!isTopOfKeypadStack() || !TutorialExperience::IsCompletedMenuTutorial()) return;
    if (webViewOpen_) {
        lib::extension::web::WebViewManager::GetInstance()->keyBackClicked();
        return;
    }
    if (LowerMenu* footer = getLowerMenu()) footer->goToQuest();
}

} // namespace reversi::scene::frame::contents::lottery
