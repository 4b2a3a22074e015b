/*
 * Builds the preference menu and sends each released entry to its action. buildEntries fills a map
 * from entry key to label, buildMenu clones one list item per pair, and the item's listener hands
 * its key to onEntry. Documents open in the shared web view with this page as delegate, under a
 * wait animation that onWebViewClose takes down. The name change runs in a child modal that
 * reports back by notification, and a name error leads through a dialog to a new attempt.
 */
#include "reversi/scene/frame/contents/preference/Top.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ListViewUtil.h"
#include "lib/extension/web/WebViewManager.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/ErrorDialog.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/scene/system/initialization/modal/DecideName.h"
#include "reversi/scene/system/initialization/modal/DecideNameExceptionDialog.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::preference {

namespace {

using lib::extension::web::WebViewManager;
using system::initialization::modal::DecideName;
using system::initialization::modal::DecideNameExceptionDialog;

constexpr std::string_view NATIVE_SCHEME = "native";
constexpr std::string_view CLOSE_COMMAND = "close";

// Any nonzero flag counts as review. Without a setting row the answer is false, so the full menu
// is built.
bool inReview() {
    const lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    return setting && setting->getIsReview() != 0;
}

} // namespace

Top* Top::create() { return engine::makeAutoreleased<Top>(); }

bool Top::init() { return AbstractBaseScene::init(); }

Top::~Top() {
    WebViewManager* web = WebViewManager::GetInstance();
    // The web view is shared: it is closed only while this page is its delegate, so a view opened
    // for somebody else stays open.
    if (web->getDelegate() == this) web->close();
}

void Top::onEnter() {
    AbstractBaseScene::onEnter();
    if (root_) return;
    buildEntries();
    buildMenu();
    addCCNotification(this, NOTIFY_RENAME, &Top::onCCNotificationEvent);
    addCCNotification(this, NOTIFY_MODAL, &Top::onCCNotificationEvent);
    setKeypadEnabled(true);
}

void Top::onExit() {
    removeCCNotification(this, NOTIFY_RENAME);
    removeCCNotification(this, NOTIFY_MODAL);
    AbstractBaseScene::onExit();
}

void Top::buildEntries() {
    const bool review = inReview();
    // The map sorts by key, so the order on screen follows the E_Entry numbers and not this list.
    // The site (4), added further down, still lands between the device change (2) and the help
    // (5).
    entries_ = {{ENTRY_CHANGE_TERMINAL, "機種変更"},
                {ENTRY_HELP, "ヘルプ"},
                {ENTRY_SOUND, "サウンド"},
                {ENTRY_PURCHASE, "購入情報"},
                {ENTRY_RENAME, "名前変更"},
                {ENTRY_TITLE, "タイトルへ戻る"},
                {ENTRY_TERMS, "利用規約"},
                {ENTRY_PRIVACY, "プライバシーポリシー"},
                {ENTRY_SETTLEMENT, "資金決済法に基づく表示"},
                {ENTRY_COMMERCE, "特定商取引法に基づく表示"},
                {ENTRY_ACHIEVEMENTS, "実績"}};
    // buildMenu makes items only from this map, so a key left out during review simply has no
    // item.
    if (!review) {
        entries_[ENTRY_SITE] = "公式ホームページ";
        entries_[ENTRY_RECORDING] = "動画の設定";
        entries_[ENTRY_COPYRIGHT] = "コピーライト";
    }
}

void Top::buildMenu() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    // Read before the page is fitted to the display, because the positioning and sizing calls
    // below work from the layout's own size.
    const engine::Size layoutSize = root_->getContentSize();
    auto* list = findWidget<engine::ui::ListView>(root_.get(), "listview_preference");
    auto* slider = findWidget<engine::ui::Slider>(root_.get(), "slider_preference");
    // The template is held for the whole loop and is never shown itself; each entry gets a clone.
    // If it fails to load, the list gets no entries but the rest of the page is still built.
    engine::RefPtr<engine::ui::Widget> model = engine::ui::LayoutReader::createWidgetFromFile(ITEM_LAYOUT);
    if (list) {
        list->setItemsMargin(ITEM_MARGIN);
        if (slider) lib::extension::util::linkedScrollViewAndSlider(list, slider, false);
        for (const auto& entry : entries_) {
            if (!model) break;
            const int32_t key = entry.first;
            engine::ui::Widget* item = model->clone();
            if (auto* panel = findWidget<engine::ui::ImageView>(item, "menu_panel")) {
                panel->setTag(key);
                panel->setTouchEnabled(true);
                if (key == ENTRY_CHANGE_TERMINAL) panel->loadTexture(CHANGE_TERMINAL_PANEL);
                // The listener keeps a weak pointer and its own copy of the key, so a touch that
                // arrives after the menu is gone does nothing.
                panel->addTouchEventListener(
                    [self = engine::WeakPtr<Top>(this), key](engine::Ref*, engine::ui::E_TouchEventType type) {
                        if (Top* alive = self.get(); alive && type == TOUCH_ENDED) alive->onEntry(key);
                    });
            }
            if (auto* text = findWidget<engine::ui::Text>(item, "label_menu")) text->setText(entry.second);
            list->pushBackCustomItem(item);
        }
        lib::extension::util::insertOffsetContent(list, OFFSET_TOP, OFFSET_BOTTOM);
    }
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    if (slider) positionUpDisplaySizeDiffHalf(slider, layoutSize);
    if (list) sizeUpDisplaySizeDiffFull(list, layoutSize);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    addWidget(root_.get());
    if (list) {
        // The slider check follows the refresh so that it looks at the list with its items and
        // final height in place.
        list->refreshView();
        if (slider) lib::extension::util::checkSliderIsNeed(list, slider);
    }
}

void Top::onEntry(int32_t key) {
    switch (key) {
    case ENTRY_CHANGE_TERMINAL: postChangeRequest(CHECK_CATEGORY, REQUEST_CHECK); break;
    case ENTRY_SITE: openSite(); break;
    // Help plays the sound itself and removes this page, so it must not run on to the shared sound
    // below.
    case ENTRY_HELP: openHelp(); return;
    case ENTRY_SOUND: openSound(); break;
    case ENTRY_PURCHASE: showPurchaseInformation(); break;
    case ENTRY_RECORDING: showRecordingSetting(); break;
    case ENTRY_RENAME: openRename(); break;
    case ENTRY_TITLE: backToTitle(); break;
    case ENTRY_TERMS: openDocument("webview/agreement/detail"); break;
    case ENTRY_PRIVACY: openDocument("webview/privacy/detail"); break;
    case ENTRY_CREDIT: openDocument("webview/credit/list"); break;
    case ENTRY_COPYRIGHT: openDocument("webview/copyright/detail"); break;
    case ENTRY_SETTLEMENT: openDocument("webview/settlement/detail"); break;
    case ENTRY_COMMERCE: openDocument("webview/commerce/detail"); break;
    case ENTRY_ACHIEVEMENTS: showAchievements(); break;
    // An unknown key leaves before the sound, so it has no effect the player could notice.
    default: return;
    }
    playDecisionSound();
}

void Top::openDocument(const char* path) {
    // The animation stays up while the document is being read: a finished load does not end it,
    // only onWebViewClose does.
    attachWaitAnimation(nullptr, true, false);
    WebViewManager::GetInstance()->openURL(path, this, nullptr);
}

bool Top::onWebViewBeforeRequest(const char* scheme, const char* rest) {
    // A page closes the view by requesting scheme "native" with the rest "close"; both parts must
    // match exactly. The result is true for this request as for the others.
    if (std::string_view(scheme) == NATIVE_SCHEME && std::string_view(rest) == CLOSE_COMMAND)
        WebViewManager::GetInstance()->close();
    return true;
}

void Top::onWebViewDidFailLoadWithError(int) {
    WebViewManager::GetInstance()->close();
    showDialog(common::dialog::ErrorDialog::getWebViewErrorDialog(), getDialogParent());
}

void Top::onWebViewClose() { detachWaitAnimation(nullptr); }

void Top::keyBackClicked() {
    // One key press reaches a single handler this way: the menu stays quiet while something else
    // is on top of the keypad stack.
    if (!isTopOfKeypadStack()) return;
    WebViewManager* web = WebViewManager::GetInstance();
    // An open web view takes the key before the menu does. Without one the key leads to the quest
    // page through the frame's footer, and if the parent, frame or footer is missing nothing
    // happens.
    if (web->getDelegate()) return web->keyBackClicked();
    auto* page = dynamic_cast<BaseContent*>(getParent());
    BaseFrame* frame = page ? page->getFrame() : nullptr;
    if (LowerMenu* footer = frame ? frame->getLowerMenu() : nullptr) footer->goToQuest();
}

void Top::openRename() {
    DecideName* rename = DecideName::create(true);
    if (!rename) return;
    rename->setParentNotificationId(NOTIFY_RENAME);
    rename->setPostTarget(this);
    addChild(rename);
    rename_ = rename;
}

void Top::onCCNotificationEvent(engine::Ref* payload) {
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    const auto* report =
        notification ? notification->getCCNotificationObjectAs<DecideName::CCNotificationData>() : nullptr;
    // Both notification ids arrive here, so a payload that is no rename report, or a report
    // without a name error, is dropped.
    if (!report || !DecideNameExceptionDialog::isNameError(report->errorCode)) return;
    DecideNameExceptionDialog* dialog = DecideNameExceptionDialog::create();
    dialog->setErrorCode(report->errorCode);
    dialog->show("入力エラー", "OK", false);
    dialog->setText();
    // The retry opens a fresh name modal. The weak pointer covers the case that the page has gone
    // while the dialog was up.
    dialog->setCallback([self = engine::WeakPtr<Top>(this)](engine::Node*, void*) {
        if (Top* alive = self.get()) alive->openRename();
    });
    showDialog(dialog, getDialogParent());
}

} // namespace reversi::scene::frame::contents::preference
