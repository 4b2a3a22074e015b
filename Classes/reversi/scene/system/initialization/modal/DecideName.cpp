/*
 * Takes a name from input to answer: onEnter builds the dialog, and its OK leads to
 * callbackDecideButton, which checks the text, keeps it in name_ and posts it. The answer arrives
 * in one of two callbacks that differ only in the tutorial flag and meet in handleAnswer. Success
 * ends in responseCallback, a refused name in notifyException; both report to the parent and then
 * clear the layer. Local warnings and other errors build the input dialog anew, in the form that
 * rename_ selects.
 */
#include "reversi/scene/system/initialization/modal/DecideName.h"

#include <cstdlib>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TextField.h"
#include "lib/NetworkError.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/TextUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MDefaultNameMain.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/system/initialization/modal/DecideNameExceptionDialog.h"

namespace reversi::scene::system::initialization::modal {

namespace {

using lib::orm::E_ResponseType;

constexpr const char* RENAME_TITLE = "名前変更";
constexpr const char* FIRST_NAME_TITLE = "名前入力";
constexpr const char* WARNING_TITLE = "確認";
constexpr const char* EMPTY_TEXT = "名前が入力されておりません。\r\n名前を入力してください。";
constexpr const char* LENGTH_TEXT = "10文字以内で入力してください。";
constexpr const char* NG_WORD_TEXT = "この名前は使用出来ません。";
constexpr int CENTRE = 1;

const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }

// A missing player record counts as an unfinished tutorial, so a name sent in that state also
// carries the tutorial step.
bool tutorialDone() {
    const lib::orm::VPlayerMain* main = playerMain();
    return main && main->getTutorialScene() == DecideName::TUTORIAL_COMPLETE;
}

} // namespace

DecideName::CCNotificationData* DecideName::CCNotificationData::create(const std::string& name, int errorCode) {
    return engine::makeAutoreleased<CCNotificationData>(name, errorCode);
}

DecideName::PostNameCallbackData* DecideName::PostNameCallbackData::create(bool inTutorial) {
    return engine::makeAutoreleased<PostNameCallbackData>(inTutorial);
}

DecideName* DecideName::create(bool rename) { return engine::makeAutoreleased<DecideName>(rename); }

// The flag is kept beyond the first dialog because a warning or error reopens the input and must
// offer the same form again.
bool DecideName::init(bool rename) {
    rename_ = rename;
    return AbstractBaseScene::init();
}

void DecideName::onEnter() {
    AbstractBaseScene::onEnter();
    createInputNameDialog(rename_);
}

// Collects the names with ids 1, 2, 3 and so on until the first id without a record, so a gap ends
// the list: ids 1, 2 and 4 give two names. The remainder picks one, for example 7 with three names
// gives index 1. The empty check must come first, or the remainder would divide by zero.
std::string DecideName::lotName() {
    std::vector<std::string> names;
    for (unsigned long long id = 1;; ++id) {
        lib::orm::MDefaultNameMain record;
        if (!record.changeDataFromLocalData(id)) break;
        names.push_back(record.getNickName());
    }
    if (names.empty()) return FALLBACK_NAME;
    return names[static_cast<std::size_t>(lrand48()) % names.size()];
}

void DecideName::createInputNameDialog(bool rename) {
    engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT);
    if (!content) return;
    content_ = content;
    if (auto* field = findWidget<engine::ui::TextField>(content, INPUT_NAME)) {
        // The layout's text field only serves as a template: it is disabled, and an edit box takes
        // over its size, anchor, position and font. The box joins the same parent because the
        // copied position is relative to it.
        field->setEnabled(false);
        engine::EditBox* box = engine::EditBox::create(field->getContentSize());
        box->setName(EDIT_BOX_NAME);
        box->setAnchorPoint(field->getAnchorPoint());
        box->setPosition(field->getPosition());
        box->setFont(native::PreferenceSingleton::GAME_FONT_NAME, field->getFontSize());
        box->setFontColor(field->getColor());
        box->setInputMode(engine::E_EditBoxInputMode::SingleLine);
        box->setTouchPriority(EDIT_BOX_TOUCH_PRIORITY);
        // The tutorial state, not the rename flag, chooses the proposal: the current nickname once
        // step 10 is reached, a drawn name before that.
        box->setText(tutorialDone() && playerMain() ? playerMain()->getNickName() : lotName());
        field->getParent()->addChild(box);
        box_ = box;
    }
    wireButton(content, RECOMMEND_NAME, this, &DecideName::onTouchRecommendedButton);
    lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
    if (rename) {
        auto* dialog = common::dialog::DialogOkCancel::create();
        dialog->setName(DIALOG_NAME);
        dialog->show(RENAME_TITLE, "OK", "戻る");
        dialog->setContent(content);
        dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &DecideName::callbackDecideButton));
        addChild(dialog);
        return;
    }
    // A first naming has no way back: there is no cancel button, and the dialog takes no key
    // input.
    auto* dialog = common::dialog::DialogOK::create();
    dialog->setName(DIALOG_NAME);
    dialog->show(FIRST_NAME_TITLE, "OK", false);
    dialog->setContent(content);
    dialog->setKeypadEnabled(false);
    // The weak pointer keeps the dialog's callback from owning the layer that owns the dialog, and
    // makes a late call do nothing.
    dialog->setCallback(Selector([self = engine::WeakPtr<DecideName>(this)](engine::Node*, void*) {
        if (DecideName* layer = self.get()) layer->callbackDecideButton();
    }));
    addChild(dialog);
}

void DecideName::onTouchRecommendedButton() {
    if (engine::EditBox* box = box_.get()) box->setText(lotName());
}

// Spaces are ignored only for the empty check, so a text of three spaces gets the empty warning.
// The length check counts them, in characters rather than bytes: ten kana pass although they take
// 30 bytes, eleven get the warning. The text is then sent with its spaces. A vanished edit box
// counts as empty input.
void DecideName::callbackDecideButton() {
    const std::string text = box_ ? box_->getText() : "";
    if (lib::extension::util::UTF8Strlen(lib::extension::util::GetStringWithoutSpace(text)) < 1)
        return createEmptyWarningDialog();
    if (lib::extension::util::UTF8Strlen(text) > NAME_MAX_CHARACTERS) return createCharacterLengthWarningDialog();
    name_ = text;
    postName(name_);
}

void DecideName::postName(const std::string& name) {
    // Decided before sending and carried along with the choice of callback, because this very
    // request asks for step 10 and the player's state may read differently once the answer is in.
    const bool inTutorial = !tutorialDone();
    std::vector<RequestData> params = {{"nick_name", name}};
    if (inTutorial) params.push_back({"tutorial_scene", std::to_string(TUTORIAL_COMPLETE)});
    if (inTutorial)
        sendRequest(CATEGORY, params, &DecideName::postNameHttpCallbackInTutorial);
    else
        sendRequest(CATEGORY, params, &DecideName::postNameHttpCallback);
}

void DecideName::postNameHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    handleAnswer(response, false);
}

void DecideName::postNameHttpCallbackInTutorial(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    handleAnswer(response, true);
}

void DecideName::handleAnswer(engine::network::HttpResponse* response, bool inTutorial) {
    detachHttpConnectDialog(nullptr);
    const lib::orm::HttpResponseData data = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    const Selector reopen = Selector::weak(this, &DecideName::callbackErrorDialogOk);
    // The result is a bare number, so the kind of failure is taken from validRequest above. A name
    // refusal such as 10150 goes to the parent without a dialog here; other codes go on to the
    // check of the kind.
    const int result =
        responseHandling(response, reopen, false, false, false, PostNameCallbackData::create(inTutorial));
    if (result > 0 && DecideNameExceptionDialog::isNameError(result)) return notifyException(result);
    // Any other refusal, and an answer that could not be trusted, is told here; its OK opens the input again,
    // so that a first naming can never get stuck. Network failures have had their dialog already.
    if (data.kind() == E_ResponseType::ServerError || data.kind() == E_ResponseType::BadSignature)
        lib::NetworkError::create()->show(nullptr, reopen, data, "");
}

// The cast yields null for absent or foreign data, and the tutorial step is then not tracked. The
// menu gets the new nickname before the parent is told.
void DecideName::responseCallback(engine::Ref* data) {
    const auto* callbackData = dynamic_cast<PostNameCallbackData*>(data);
    if (callbackData && callbackData->inTutorial)
        platform::MetapsManager::GetInstance()->trackTutorial(TUTORIAL_STEP_NAMED);
    frame::UpperMenu::getInstance()->changeNickName(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    // The parent may drop this layer while it handles the report, so a reference is held until the
    // cleanup is through.
    engine::RefPtr<DecideName> keep(this);
    report(0);
    cleanupContents(false);
}

void DecideName::notifyException(int code) {
    engine::RefPtr<DecideName> keep(this);
    report(code);
    cleanupContents(false);
}

// Sends name_, not the argument of postName, so name_ has to be set before the request goes out.
void DecideName::report(int errorCode) {
    postToParent(getParentNotificationId(), CCNotificationData::create(name_, errorCode));
}

// The rejected text is not kept: after OK a new input dialog opens with a fresh proposal.
void DecideName::showWarning(const std::string& text) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(WARNING_TITLE, "OK", false);
    dialog->setContentText(text, CENTRE);
    dialog->setCallback(Selector::weak(this, &DecideName::callbackWarningDialog));
    addChild(dialog);
}

void DecideName::createEmptyWarningDialog() { showWarning(EMPTY_TEXT); }

void DecideName::createCharacterLengthWarningDialog() { showWarning(LENGTH_TEXT); }

// Builds its own dialog because the text starts with the name: "アキ" gives "アキさん" and the refusal
// on the next line.
void DecideName::createNGWordWarningDialog() {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(WARNING_TITLE, "OK", false);
    dialog->setContentText(name_ + "さん\n" + NG_WORD_TEXT, CENTRE);
    dialog->setCallback(Selector::weak(this, &DecideName::callbackWarningDialog));
    addChild(dialog);
}

void DecideName::callbackWarningDialog(engine::Node*, void*) { createInputNameDialog(rename_); }

void DecideName::callbackErrorDialogOk(engine::Node*, void*) { createInputNameDialog(rename_); }

} // namespace reversi::scene::system::initialization::modal
