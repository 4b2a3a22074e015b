/*
 * Sells jewels from a list of products requested from the server. Entering builds the page and
 * sends the request; the answer fills the list and only then registers the page for purchase
 * outcomes. A tap on a product passes the pending receipt and monthly limit checks before the
 * store purchase starts, and the success or error callback ends it. busy_ and the page's touch
 * state change together and keep a second purchase from starting meanwhile. The scene the shop was
 * opened from decides both the layout's lower edge and where the way back leads.
 */
#include "reversi/scene/frame/contents/shop/List.h"

#include <algorithm>
#include <string>

#include "engine/core/Boxed.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "platform/PurchaseManager.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/lottery/BaseLottery.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::shop {

namespace {

using common::dialog::DialogOK;
using platform::PurchaseManager;

constexpr int CENTRED = 1;
constexpr engine::Size OFFSET_ITEM{210, 100};

} // namespace

List* List::create() { return engine::makeAutoreleased<List>(); }

bool List::init() { return BaseContent::init(); }

List::~List() = default;

// The section feeds the limit check of each purchase, and AGE_NONE would refuse them all because
// its limit is 0.
void List::prepare(const BaseShop::PrepareData& data) {
    ageSection_ = data.getAgeSection();
    fromScene_ = data.getFromScene();
}

// The pictures the two layouts use, not the layout files themselves.
void List::getTexturePaths() {
    for (const char* layout : {PRODUCT_LAYOUT, LAYOUT})
        for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(layout)) addTexturePath(path);
}

// Nothing is requested at this stage; the product request goes out from onEnter, once there is a
// page to fill.
void List::postHttp() { finishPostHttp(true); }

void List::onEnter() {
    BaseContent::onEnter();
    // A page can be entered more than once. The flag keeps a later entry from building a second
    // layout and sending the request again.
    if (entered_) return;
    entered_ = true;
    buildPage();
    // The way back works from the start, also when the list cannot be had.
    setKeypadEnabled(true);
    requestProducts();
}

void List::onExit() {
    // Stops purchase outcomes from being delivered to a page that has left the scene.
    listen(false);
    BaseContent::onExit();
}

void List::buildPage() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    const engine::Size layoutSize = root_->getContentSize();
    // The ground covers the whole screen, however tall.
    root_->setContentSize({layoutSize.width, std::max(layoutSize.height, designScreenSize().height)});
    list_ = findWidget<engine::ui::ListView>(root_.get(), "listview_jewel");
    slider_ = findWidget<engine::ui::Slider>(root_.get(), "slider_shop");
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    if (list_) {
        sizeUpDisplaySizeDiffFull(list_.get(), layoutSize);
        list_->setItemsMargin(ITEM_MARGIN);
    }
    // The layout leaves the frame's footer its band at the bottom; over the battle there is none, and the list
    // reaches down to the bottom of the screen.
    const float footerBand = fromScene_ == FROM_BATTLE && list_ ? list_->getPositionY() : 0;
    // The list grows by exactly what it moves down, so its top edge stays put: at y 120 and 700
    // high it becomes 820 high at y 0, with the top at 820 both times.
    if (footerBand > 0) {
        list_->setContentSize({list_->getContentSize().width, list_->getContentSize().height + footerBand});
        list_->setPositionY(0);
    }
    if (slider_) {
        positionUpDisplaySizeDiffHalf(slider_.get(), layoutSize);
        // Half the band follows the list's middle. In the example above the middle drops from 470
        // to 410, which is 60, half of 120.
        slider_->setPositionY(slider_->getPositionY() - footerBand / 2);
        // Hidden until the products are in and fillProducts can tell whether the list needs a
        // slider.
        slider_->setVisible(false);
        if (list_) lib::extension::util::linkedScrollViewAndSlider(list_.get(), slider_.get(), false);
    }
    wireButton(root_.get(), "button_back", engine::Callback<void()>::weak(this, &List::onBack));
    addWidget(root_.get());
}

void List::requestProducts() {
    attachHttpConnectDialog(nullptr);
    // If the request is not started, no reply will come to end the waiting, so the dialog is taken
    // down here.
    if (!lib::orm::GameDataManager::GetInstance()->AsyncOrmData(LIST_CATEGORY, {this, &List::onListResponse}, {}))
        detachHttpConnectDialog(nullptr);
}

void List::onListResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    responseHandling(response, {}, true, false, true);
}

void List::responseCallback(engine::Ref*) {
    // The order matters. Checking for purchased items can lead to an outcome, so the callbacks
    // have to be registered by then, and showCompleted looks products up in the map filled here.
    fillProducts();
    listen(true);
    PurchaseManager::GetInstance()->checkPurchasedItems();
}

void List::fillProducts() {
    products_.clear();
    if (list_) list_->removeAllItems();
    // The layout is read once and cloned for each product.
    engine::RefPtr<engine::ui::Widget> source = engine::ui::LayoutReader::createWidgetFromFile(PRODUCT_LAYOUT);
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_inapp_product")) {
        const auto* product = dynamic_cast<const lib::orm::VInappProduct*>(row);
        if (!product) continue;
        const uint32_t id = product->getMInappProductId();
        // The page keeps its own copy, so a purchase does not depend on the temporary rows still
        // being there. It is stored before the widget test, so the products are known even when
        // the layout fails to load. If an id came twice, the later row would replace the earlier
        // one.
        products_[id] = std::make_unique<lib::orm::VInappProduct>(*product);
        if (!source || !list_) continue;
        engine::ui::Widget* item = source->clone();
        if (auto* name = findWidget<engine::ui::Text>(item, "label_product"))
            name->setText(product->getReferenceName());
        if (auto* price = findWidget<engine::ui::Text>(item, "label_price"))
            price->setText("価格 : ¥" + std::to_string(product->getPrice()));
        // The button remembers the id, not the product, because a refill destroys the copies in
        // the map. onPurchase looks the id up again and ignores one that is no longer there.
        if (engine::ui::Button* buy = wireButton(item, "button_purchase", [self = engine::WeakPtr<List>(this), id] {
                if (List* alive = self.get()) alive->onPurchase(id);
            }))
            buy->setTag(static_cast<int>(id));
        lib::extension::util::updateWidgetLabelFontForGame(item, false, false, false);
        list_->pushBackCustomItem(item);
    }
    if (!list_) return;
    // An empty item after the last product leaves room to scroll that product up from the lower
    // edge.
    engine::ui::Widget* offset = engine::ui::Widget::create();
    offset->setContentSize(OFFSET_ITEM);
    list_->pushBackCustomItem(offset);
    list_->refreshView();
    // Asked after refreshView, when the items have been laid out and the length of the list is
    // known.
    if (slider_) lib::extension::util::checkSliderIsNeed(list_.get(), slider_.get());
}

void List::listen(bool on) {
    PurchaseManager* manager = PurchaseManager::GetInstance();
    if (!on) {
        // Only this page's own registration is taken back.
        manager->clearCallBacks();
        return;
    }
    manager->setSuccessCallBack(PurchaseManager::SuccessCallBack::weak(this, &List::callbackPlatformPurchaseSuccess));
    manager->setErrorCallBack(PurchaseManager::ErrorCallBack::weak(this, &List::callbackPlatformPurchaseError));
}

// From here the page stays busy until an outcome or the answer to a dialog frees it. Every early
// return after busy_ is set therefore goes through a dialog whose OK continues the flow.
void List::onPurchase(uint32_t productId) {
    if (busy_) return;
    const auto found = products_.find(productId);
    if (found == products_.end()) return;
    busy_ = true;
    setTouchEnabled(false);
    PurchaseManager* manager = PurchaseManager::GetInstance();
    // A purchase paid for but not yet granted comes first: it is counted in no limit yet.
    if (manager->hasPendingReceipt()) {
        // Shows the reconnect dialog in place of a purchase. buyingProductId_ is left alone, so a
        // product kept from a failed grant can still be named when the retry succeeds.
        showFailure(PurchaseManager::COMMIT_FAILED);
        return;
    }
    const lib::orm::VInappProduct& product = *found->second;
    // The price goes in as the amount, without the product, so that it is counted once.
    if (!checkMonthlyPurchaseLimit(ageSection_, static_cast<int64_t>(product.getPrice()))) {
        showLimitDialog(product);
        return;
    }
    // Taken before the purchase starts, since the completion dialog compares it with the count
    // after the grant.
    jewelsBefore_ = jewelsNow();
    attachHttpConnectDialog(nullptr);
    // Set before the store is called, so that the product is known however soon the outcome
    // arrives.
    buyingProductId_ = productId;
    purchaseProduct(product);
}

void List::showLimitDialog(const lib::orm::VInappProduct& product) {
    const std::string yen = "¥";
    auto* limit = DialogOK::create();
    limit->show("購入上限", "OK", false);
    limit->setContentText(std::string("購入上限金額に達するため、\r\n購入できません。\r\n") + "購入金額上限額\t\t" +
                              yen + std::to_string(getMontylyPaymentLimit(ageSection_)) + "\r\n" +
                              "今月の総購入額\t\t" + yen + std::to_string(getMonthlyPaidAmount()) + "\r\n" +
                              product.getReferenceName() + "\t" + yen + std::to_string(product.getPrice()) + "\r\n" +
                              "※総購入額は毎月1日0:00にリセットされます。",
                          CENTRED);
    // The page stays busy while the notice is open. The callback does not capture the product,
    // which is needed only for the text.
    limit->setCallback([self = engine::WeakPtr<List>(this)](engine::Node*, void*) {
        if (List* alive = self.get()) alive->endBusy();
    });
    showDialog(limit, this);
}

void List::endBusy() {
    busy_ = false;
    setTouchEnabled(true);
}

void List::callbackPlatformPurchaseSuccess() {
    detachHttpConnectDialog(nullptr);
    endBusy();
    // The header is optional: without one there is no jewel display to update.
    if (UpperMenu* header = UpperMenu::getInstance())
        header->changeJewel(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    showCompleted();
    // Cleared last because showCompleted still needs the id. A later success without a new
    // purchase then finds 0 and is reported as an earlier grant.
    buyingProductId_ = 0;
}

void List::showCompleted() {
    const auto bought = products_.find(buyingProductId_);
    // Id 0 or an id missing from the current list gives null. The dialog then tells of an earlier
    // purchase's grant, and nothing is tracked because no product number or price is known.
    const lib::orm::VInappProduct* product =
        buyingProductId_ != 0 && bought != products_.end() ? bought->second.get() : nullptr;
    createPurchaseCompleteMessageDialog(this, product, jewelsBefore_);
    if (product)
        platform::MetapsManager::GetInstance()->trackPurchase(std::to_string(product->getProductNumber()),
                                                              static_cast<double>(product->getPrice()), "JPY");
}

void List::callbackPlatformPurchaseError(engine::Ref* error) {
    // The payload is a boxed number. A null or any other type leaves code null, which is handled
    // as 0 and shown as a cancellation.
    const auto* code = dynamic_cast<engine::Integer*>(error);
    detachHttpConnectDialog(nullptr);
    // The page is freed before the failure dialog opens; for a failed grant the dialog's button
    // makes it busy again.
    endBusy();
    // The product is forgotten on a store error; a failed grant keeps it for the retry's report.
    if (!code || code->getValue() != PurchaseManager::COMMIT_FAILED) buyingProductId_ = 0;
    showFailure(code ? code->getValue() : 0);
}

void List::showFailure(int code) {
    DialogOK* dialog = nullptr;
    if (code == 0 || code == PurchaseManager::CANCELLED) {
        dialog = common::dialog::ErrorDialog::GetErrorTextDialog("購入のキャンセル",
                                                                 "ジュエルの購入をキャンセルしました。", "OK");
    } else if (code == PurchaseManager::COMMIT_FAILED) {
        dialog = common::dialog::ErrorDialog::GetErrorTextDialog(
            "予期せぬエラー",
            "ジュエル付与に失敗しました。\n再度ジュエルを付与いたします。\n再接続を押してください。\n"
            "通信中は電波の良い所でプレイして下さい。\nデータが破損する可能性がございます。",
            "再接続する");
        if (dialog) {
            dialog->setVisibleBackground(true);
            dialog->setCallback([self = engine::WeakPtr<List>(this)](engine::Node*, void*) {
                PurchaseManager* manager = PurchaseManager::GetInstance();
                List* alive = self.get();
                // Busy again until the resent receipt is answered; with none left to send, free at once.
                if (alive && manager->hasPendingReceipt()) {
                    alive->busy_ = true;
                    alive->setTouchEnabled(false);
                } else if (alive) {
                    alive->endBusy();
                }
                // Runs even when the page has gone, since the manager resends the receipt and
                // needs no page for it.
                manager->onRetry();
            });
        }
    } else {
        dialog = common::dialog::ErrorDialog::GetErrorTextDialog(
            "予期せぬエラー", "予期せぬエラーでジュエルの購入をキャンセルしました。", "OK");
    }
    if (!dialog) return;
    // A failed grant already has its retry callback, and setting this one as well would replace
    // it.
    if (code != PurchaseManager::COMMIT_FAILED)
        dialog->setCallback([self = engine::WeakPtr<List>(this)](engine::Node*, void*) {
            if (List* alive = self.get()) alive->endBusy();
        });
    showDialog(dialog, this);
}

void List::keyBackClicked() {
    // With something else on top of the keypad stack, such as an open dialog, the key is not meant
    // for this page.
    if (isTopOfKeypadStack()) onBack();
}

void List::onBack() {
    playDecisionSound();
    if (fromScene_ == FROM_BATTLE) {
        // The callback or the removal below may drop the last other reference to the page, so it
        // is held until the method returns.
        engine::RefPtr<List> alive(this);
        // Moved out and cleared first, so a second back cannot report the close again.
        Close close = std::move(close_);
        close_ = nullptr;
        close();
        removeFromParent();
        return;
    }
    // In the menu the way back leads to the lottery's top page, whichever page opened the shop,
    // and names the shop list as the origin.
    auto* lottery = lottery::BaseLottery::NotificationLottery::create();
    lottery->setToAction(Action::LOTTERY_TOP);
    lottery->setFromAction(Action::SHOP_LIST);
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_LOTTERY, lottery);
    postContentCCNotification(getPostTarget(), notification, true);
}

} // namespace reversi::scene::frame::contents::shop
