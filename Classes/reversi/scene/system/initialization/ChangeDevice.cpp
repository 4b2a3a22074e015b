/*
 * Takes a user id and a transfer code, sends them to the server and stores the identifier of the
 * account that comes back. The screen is built when the fade-in ends, with native edit boxes laid
 * over the layout's text fields. OK checks both inputs locally before the request goes out. A
 * failed answer is sorted in postChangeDeviceHttpCallback(), while responseCallback() does the
 * success steps: save the identifier, tell the player, then go to the splash.
 */
#include "reversi/scene/system/initialization/ChangeDevice.h"

#include "engine/files/UserDefault.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextField.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/TextUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/system/SceneOf.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/system/WallPainting.h"
#include "reversi/scene/system/initialization/TermsOfService.h"

namespace reversi::scene::system::initialization {

namespace {

constexpr const char* USER_ID_ERROR_TITLE = "ユーザID入力エラー";
constexpr const char* USER_ID_ERROR_TEXT = "ユーザIDの入力形式が不正です。\r\n(数字９桁)";
constexpr const char* CODE_ERROR_TITLE = "機種変更ID入力エラー";
constexpr const char* CODE_ERROR_TEXT = "機種変更IDの入力形式が不正です。\r\n(英数字１０桁)";
constexpr const char* FAILED_TITLE = "機種変更失敗";
constexpr const char* FAILED_MISMATCH_TEXT = "機種変更に失敗しました。\r\n入力した情報が間違っています。";
constexpr const char* FAILED_TEXT = "機種変更に失敗しました。";
constexpr const char* SUCCESS_TITLE = "機種変更成功";
constexpr const char* SUCCESS_TEXT = "機種変更に成功しました。\r\nゲームを再起動します。";
constexpr int CENTRE = 1;

} // namespace

ChangeDevice* ChangeDevice::create() { return engine::makeAutoreleased<ChangeDevice>(); }

engine::Scene* ChangeDevice::scene() { return sceneOf<ChangeDevice>(); }

void ChangeDevice::onCustomTransitionFadeInFinish() {
    AbstractTransitionFadeScene::onCustomTransitionFadeInFinish();
    addChild(WallPainting::create(), WallPainting::Z_ORDER);
    layout_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    // The fields, buttons and edit boxes all depend on the layout. Without it the wall painting
    // and the back key still work.
    if (layout_) {
        addWidget(layout_.get());
        // Comes after addWidget(), because coverField() works out world positions from the
        // layout's place on the stage.
        userId_ = coverField(USER_ID_FIELD, USER_ID_BOX, USER_ID_LENGTH, true);
        code_ = coverField(CODE_FIELD, CODE_BOX, CODE_LENGTH, false);
        wireButton(layout_.get(), BACK_NAME, this, &ChangeDevice::onTouchBackButton);
        wireButton(layout_.get(), OK_NAME, this, &ChangeDevice::onTouchOkButton);
        const engine::Size size = layout_->getContentSize();
        positionUpDisplaySizeDiffFull(findWidget(layout_.get(), TITLE_NAME), size);
        positionUpDisplaySizeDiffHalf(findWidget(layout_.get(), DIALOG_NAME), size);
        // The edit boxes are children of the scene, not of the layout's dialog image, so they do
        // not move with it and need the same shift themselves.
        positionUpDisplaySizeDiffHalf(userId_.get(), size);
        positionUpDisplaySizeDiffHalf(code_.get(), size);
        lib::extension::util::updateWidgetLabelFontForGame(layout_.get(), false, false, false);
    }
    SetCustomTransitionFadeProceed(true, false);
    // Switched on last, so the back key is not handled before the screen is built.
    setKeypadEnabled(true);
}

// Copies size, place, font size and colour from the layout's field, so the look is still set in
// the layout file. Returns null when the layout has no such field; onTouchOkButton() then reads
// that input as empty.
engine::EditBox* ChangeDevice::coverField(const char* fieldName, const char* boxName, int maxLength, bool digitsOnly) {
    auto* field = findWidget<engine::ui::TextField>(layout_.get(), fieldName);
    if (!field) return nullptr;
    // The field stays as a model for the box but must not take the input meant for it.
    field->setEnabled(false);
    engine::EditBox* box = engine::EditBox::create(field->getContentSize());
    box->setName(boxName);
    box->setPosition(field->convertToWorldSpaceAR({0, 0}));
    box->setFont(native::PreferenceSingleton::GAME_FONT_NAME, field->getFontSize());
    box->setFontColor(field->getColor());
    box->setInputMode(digitsOnly ? engine::E_EditBoxInputMode::Numeric : engine::E_EditBoxInputMode::Alphanumeric);
    box->setMaxLength(maxLength);
    box->setTouchPriority(EDIT_BOX_TOUCH_PRIORITY);
    addChild(box);
    return box;
}

void ChangeDevice::onExit() {
    AbstractTransitionFadeScene::onExit();
    cleanupContents(false);
}

// A key press while something else is on top of the keypad stack is ignored here.
void ChangeDevice::keyBackClicked() {
    if (isTopOfKeypadStack()) onTouchBackButton();
}

void ChangeDevice::onTouchBackButton() { replaceScene(TermsOfService::scene()); }

void ChangeDevice::onTouchOkButton() {
    const std::string userId = userId_ ? userId_->getText() : "";
    const std::string code = code_ ? code_->getText() : "";
    // The user id is checked first, so with both inputs wrong only its error is shown. An empty
    // text fails too: the pattern needs nine digits, and "12345678" has eight.
    if (!lib::extension::util::validRegex(USER_ID_PATTERN, userId))
        return showDialog(USER_ID_ERROR_TITLE, USER_ID_ERROR_TEXT);
    if (!lib::extension::util::validRegex(CODE_PATTERN, code)) return showDialog(CODE_ERROR_TITLE, CODE_ERROR_TEXT);
    sendRequest(CATEGORY, {{"unique_id", userId}, {"code", code}}, &ChangeDevice::postChangeDeviceHttpCallback);
}

void ChangeDevice::postChangeDeviceHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    // The kind is needed beside the result number: it tells an unreadable reply from a server
    // error, and only for a server error is the number compared with the account codes.
    const lib::orm::E_ResponseType kind = lib::orm::GameDataManager::GetInstance()->validRequest(response).kind();
    const int result = responseHandling(response, nullptr, false, false, false);
    // Zero means no error to show here.
    if (result == 0) return;
    switch (kind) {
    // A reply whose signature does not match was never read: nothing of it may be taken for the account.
    case lib::orm::E_ResponseType::BadSignature: return showDialog(FAILED_TITLE, FAILED_TEXT);
    case lib::orm::E_ResponseType::ServerError: {
        // These three codes point to the player's input: 10178 gives the text about wrong
        // information, any other server code the plain failure text.
        const bool mismatch = result == ERROR_NO_ACCOUNT || result == ERROR_WRONG_CODE || result == ERROR_CODE_EXPIRED;
        return showDialog(FAILED_TITLE, mismatch ? FAILED_MISMATCH_TEXT : FAILED_TEXT);
    }
    // Network failures have the scene base's dialog with its retry.
    default: return;
    }
}

// The payload is not used; the account is taken from the game data manager. Without a player
// record nothing is stored and the failure dialog is shown.
void ChangeDevice::responseCallback(engine::Ref*) {
    const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    if (!main) return showDialog(FAILED_TITLE, FAILED_TEXT);
    engine::UserDefault& store = engine::UserDefault::getInstance();
    store.setStringForKey(UserDefault::KEY_UIID, main->getIdentifier());
    // Flushed before the dialog appears, so the new identifier is written out before OK can lead
    // to the splash.
    store.flush();
    showDialog(SUCCESS_TITLE, SUCCESS_TEXT, Selector::weak(this, &ChangeDevice::onTouchDialogOkButton));
}

void ChangeDevice::onTouchDialogOkButton(engine::Node*, void*) {
    playDecisionSound();
    // Goes straight to the director, unlike the back button, which uses the inherited
    // replaceScene().
    engine::Director::instance().replaceScene(Splash::scene());
}

void ChangeDevice::showDialog(const char* title, const char* text, Selector onOk) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(title, "OK", false);
    dialog->setContentText(text, CENTRE);
    // Only the success dialog passes a selector; the error dialogs set no callback, and the player
    // stays on this screen with the typed input.
    if (onOk) dialog->setCallback(std::move(onOk));
    addChild(dialog);
}

} // namespace reversi::scene::system::initialization
