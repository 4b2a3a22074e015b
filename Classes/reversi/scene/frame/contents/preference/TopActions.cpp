// What the menu's entries open: the help page, the sound settings, the purchase information, the recording
// setting, the product's site, the way back to the title, the achievements and the device-change code.
#include <ctime>

#include "GameConstants.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VTerminalChangeInfo.h"
#include "platform/KamcordManager.h"
#include "platform/ShowBrowser.h"
#include "platform/gpgs/NativeUtils.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/modal/menu/SettingSound.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/contents/preference/Preference.h"
#include "reversi/scene/frame/contents/preference/Top.h"
#include "reversi/scene/system/Splash.h"

namespace reversi::scene::frame::contents::preference {

namespace {

using common::dialog::DialogList;
using common::dialog::DialogOK;
using common::dialog::DialogOkCancel;

constexpr int LEFT = 0;

option::group::Graphic& graphic() { return option::ControllerSingleton::GetInstance()->graphic; }

// The device's local time of a server date, as the player reads it.
std::string localDate(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    // With a four-digit year the text takes 23 bytes in UTF-8 plus the terminator, as each of the
    // three Japanese characters needs three bytes.
    char text[64] = {};
    std::strftime(text, sizeof text, "%Y年%m月%d日 %H:%M", &parts);
    return text;
}

// Both ways back to the title, the menu entry and the achievements dialog, run this before they
// replace the scene.
void leaveMenu() {
    background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
    lib::extension::sound::SoundSingleton::StopBGM();
}

// Turns a button of the recording dialog on (bright, touchable) or off.
void setButtonOn(engine::ui::Widget* root, const char* name, bool on) {
    if (auto* button = findWidget<engine::ui::Button>(root, name)) {
        button->setTouchEnabled(on);
        button->setBright(on);
    }
}

void setShown(engine::ui::Widget* root, const char* name, bool shown) {
    if (engine::ui::Widget* widget = findWidget(root, name)) widget->setVisible(shown);
}

} // namespace

void Top::openHelp() {
    playDecisionSound();
    // Handling the post can already remove this page from its container, and removeFromParent can
    // drop the last reference. The extra reference keeps the object valid until the method ends.
    engine::RefPtr<Top> keep(this);
    postToParent(Preference::PAGE_HELP, Preference::CCNotificationData::create());
    removeFromParent();
}

void Top::openSite() { platform::ShowBrowser::openUrl(PRODUCT_SITE_URL); }

void Top::openSound() {
    auto* sound = battle::modal::menu::SettingSound::create();
    if (!sound) return;
    // The modal's reports come to this page under NOTIFY_MODAL, where onCCNotificationEvent lets
    // only name errors through.
    sound->setParentNotificationId(NOTIFY_MODAL);
    sound->setPostTarget(this);
    addChild(sound, common::ModalBase::Z_ORDER_MAX);
}

void Top::showPurchaseInformation() {
    auto* dialog = DialogOK::create();
    dialog->show("購入情報", "OK", false);
    // If the layout cannot be loaded, the dialog still opens with its title and button but without
    // the amounts.
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(PURCHASE_LAYOUT)) {
        // The row may be missing, in which case both amounts read 0.
        const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        if (auto* paid = findWidget<engine::ui::Text>(content, "label_paid_jewel"))
            paid->setText(std::to_string(player ? player->getPaidJewel() : 0));
        if (auto* free = findWidget<engine::ui::Text>(content, "label_free_jewel"))
            free->setText(std::to_string(player ? player->getFreeJewel() : 0));
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
        dialog->setContent(content);
    }
    showDialog(dialog, getDialogParent());
}

void Top::showRecordingSetting() {
    auto* dialog = DialogList::create();
    dialog->show("動画の設定", true);
    dialog->setTag(TAG_RECORDING_DIALOG);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(RECORDING_LAYOUT)) {
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
        // Both choices go through a weak pointer, because the buttons belong to the dialog and not
        // to this page. The third button needs no page at all and captures nothing.
        wireButton(content, "button_agree", [self = engine::WeakPtr<Top>(this)] {
            if (Top* alive = self.get()) alive->setRecordable(true);
        });
        wireButton(content, "button_disagree", [self = engine::WeakPtr<Top>(this)] {
            if (Top* alive = self.get()) alive->setRecordable(false);
        });
        wireButton(content, "button_kamcord", [] { platform::KamcordManager::showWatchView(); });
        dialog->swapContent(content);
    }
    // The pointer must be set, and the tag and content be in place, before updateDialogPlayMovie
    // looks for them. That first call brings the buttons and icons in line with the stored option.
    recording_ = dialog;
    addChild(dialog, common::ModalBase::Z_ORDER_MAX);
    updateDialogPlayMovie();
}

void Top::setRecordable(bool on) {
    graphic().SetPlayMovieRecordable(on);
    // The dialog is redrawn from the stored option and not from the argument, so it shows what the
    // option really holds.
    updateDialogPlayMovie();
}

void Top::updateDialogPlayMovie() {
    DialogList* dialog = recording_.get();
    // A dialog that has gone, carries another tag or has no content leaves nothing to update.
    engine::ui::Widget* content = dialog && dialog->getTag() == TAG_RECORDING_DIALOG ? dialog->getContent() : nullptr;
    if (!content) return;
    const bool on = graphic().IsPlayMovieRecordable();
    // Exactly one of the two buttons can be pressed: the one that changes the setting.
    setButtonOn(content, "button_agree", !on);
    setButtonOn(content, "button_disagree", on);
    // The icons pair up crosswise: with recording on, icon_rec_on and icon_stop_off are visible;
    // with it off, icon_rec_off and icon_stop_on.
    setShown(content, "icon_rec_on", on);
    setShown(content, "icon_stop_off", on);
    setShown(content, "icon_rec_off", !on);
    setShown(content, "icon_stop_on", !on);
}

void Top::backToTitle() {
    leaveMenu();
    replaceScene(system::Splash::scene());
}

void Top::showAchievements() {
    // The achievements open only for a signed-in player. Anyone else gets a dialog that offers the
    // way to the title, where signing in is possible.
    if (platform::gpgs::NativeUtils::isSignedIn()) {
        platform::gpgs::NativeUtils::showAchievements();
        return;
    }
    auto* dialog = DialogOkCancel::create();
    dialog->show("確認", "タイトルへ", "閉じる");
    dialog->setContentText(
        "Google Play Game Serviceに\r\nログインしないと実績を確認できません。\r\nログインはタイトル画面の\r\n"
        "コントローラアイコンからできます。",
        LEFT);
    // The callback captures nothing, so it does not depend on this page still being there; it
    // replaces the scene through the director.
    dialog->setOkCallback([] {
        leaveMenu();
        engine::Director::instance().replaceScene(system::Splash::scene());
    });
    showDialog(dialog, getDialogParent());
}

// --- the device-change code ----------------------------------------------------------------------------

void Top::postChangeRequest(const char* category, E_Request kind) {
    // Kind and category are recorded before sending, because the reply path reads them. A check
    // that allows an issue leads to a question, a yes there comes back here with REQUEST_CREATE,
    // and each step ends in onChangeInfo by way of responseCallback.
    pending_ = kind;
    pendingCategory_ = category;
    if (kind == REQUEST_CHECK)
        sendRequest(category, {}, &Top::checkCodeHttpCallback);
    else
        sendRequest(category, {}, &Top::createCodeHttpCallback);
}

void Top::checkCodeHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // The connect dialog comes down first, whatever the reply holds. An error choice reaches
    // onErrorSelected through a weak selector, so the page may be gone by then.
    detachHttpConnectDialog(nullptr);
    responseHandling(response, Selector::weak(this, &Top::onErrorSelected), true, false, true);
}

// Treats the reply just as checkCodeHttpCallback does; what tells an issue from a check later on
// is pending_, not the callback used.
void Top::createCodeHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    responseHandling(response, Selector::weak(this, &Top::onErrorSelected), true, false, true);
}

void Top::onErrorSelected(engine::Node*, void*) {
    using lib::orm::GameDataManager;
    // A resend puts the connect dialog up again and waits for another reply. pending_ still holds
    // its kind, as only responseCallback clears it, so that reply is read as the same step. Any
    // other outcome ends in the error dialog.
    if (GameDataManager::GetInstance()->retryAsyncOrmData(pendingCategory_) == GameDataManager::E_Retry::Resent) {
        attachHttpConnectDialog(nullptr);
        return;
    }
    showErrorDialog("エラー", "データの読み込みに失敗しました。\nタイトルへ戻ります。");
}

void Top::responseCallback(engine::Ref*) {
    // The kind is copied before the reset because onChangeInfo needs it to tell a check from an
    // issue.
    const E_Request kind = pending_;
    pending_ = REQUEST_NONE;
    onChangeInfo(kind);
}

void Top::onChangeInfo(E_Request kind) {
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_terminal_change_info");
    // Only the first row counts. With no row, or a row of another type, no dialog appears.
    const auto* info = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VTerminalChangeInfo*>(rows.front());
    if (!info) return;
    const std::string date = localDate(static_cast<std::time_t>(info->getExpireDate()));
    // There are three outcomes: a check that allows an issue asks the player, an issue that went
    // through confirms it, and everything else names the date until which no new code can be
    // issued.
    if (kind == REQUEST_CHECK && info->createOk()) {
        auto* ask = DialogOkCancel::create();
        ask->show(CHANGE_TITLE, "はい", "いいえ");
        ask->setContentText(
            std::string("機種変更後に、現在の状態からプレイするために必要な機種変更IDを発行いたします。\r\n") +
                "１度発行すると、30日間発行できなくなりますがよろしいですか？",
            LEFT);
        // Nothing is issued until the player agrees here. The question may outlive the page, hence
        // the weak pointer.
        ask->setOkCallback([self = engine::WeakPtr<Top>(this)] {
            if (Top* alive = self.get()) {
                playDecisionSound();
                alive->postChangeRequest(CREATE_CATEGORY, REQUEST_CREATE);
            }
        });
        showDialog(ask, getDialogParent());
        return;
    }
    auto* dialog = DialogOK::create();
    dialog->show(CHANGE_TITLE, "OK", false);
    // An issue the server refused (a code still holds) is told as the block it is, not as an issue.
    if (kind == REQUEST_CREATE && info->createOk())
        dialog->setContentText(std::string("機種変更IDを発行いたしました。\r\n") +
                                   "【メールBOXに機種変更IDを送りました】のでご確認をお願いいたします。\r\n" + date +
                                   "まで再発行はできません。",
                               LEFT);
    else
        dialog->setContentText(
            date + "まで再発行はできません。\r\n" +
                "現在発行している機種変更IDはメールBOXをご確認いただきますようよろしくお願いします。\r\n" +
                "なお、間違って削除した場合はサポートへご連絡いただきますよう、宜しくお願いします。",
            LEFT);
    showDialog(dialog, getDialogParent());
}

} // namespace reversi::scene::frame::contents::preference
