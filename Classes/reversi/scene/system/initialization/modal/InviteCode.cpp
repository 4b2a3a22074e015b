/*
 * Asks for an invite code and passes the outcome to the parent. The invite button checks the field
 * and posts the code, and a successful answer reaches responseCallback; the skip button bypasses
 * the server. Both ways end in report and then take the layer's contents or the layer itself away.
 * An empty field only brings up a warning.
 */
#include "reversi/scene/system/initialization/modal/InviteCode.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/TextField.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogList.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::system::initialization::modal {

namespace {
constexpr const char* INVALID_TEXT = "入力した招待コードは有効ではありません。";
constexpr int CENTRE = 1;
} // namespace

InviteCode::CCNotificationData* InviteCode::CCNotificationData::create(const std::string& code) {
    return engine::makeAutoreleased<CCNotificationData>(code);
}

InviteCode* InviteCode::create() { return engine::makeAutoreleased<InviteCode>(); }

engine::Scene* InviteCode::scene() { return sceneOf<InviteCode>(); }

void InviteCode::onEnter() {
    AbstractBaseScene::onEnter();
    createInputInviteCodeDialog();
}

void InviteCode::createInputInviteCodeDialog() {
    auto* dialog = common::dialog::DialogList::create();
    dialog->show(DIALOG_TITLE, true);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        content_ = content;
        wireButton(content, INVITE_NAME, this, &InviteCode::onTouchInviteCodeButton);
        wireButton(content, SKIP_NAME, this, &InviteCode::onTouchInviteCodeSkipButton);
        dialog->swapContent(content);
    }
    // Runs on the whole dialog and therefore after swapContent, so that the labels of the inserted
    // content are included.
    lib::extension::util::updateWidgetLabelFontForGame(dialog, false, false, false);
    // Without a close button the player has to choose between inviting and skipping, and both of
    // these notify the parent.
    dialog->setCloseButtonEnable(false);
    addChild(dialog);
}

void InviteCode::onTouchInviteCodeButton() {
    auto* field = content_ ? findWidget<engine::ui::TextField>(content_.get(), INPUT_NAME) : nullptr;
    const std::string code = field ? field->getStringValue() : "";
    // The warning has no callback, since the input dialog is not rebuilt afterwards. A missing
    // field or content is treated like an empty code.
    if (code.empty()) return createInvalidInviteCodeWargninDialog();
    inviteCode_ = code;
    postInviteCode(inviteCode_);
}

// The code and tutorial step 3 travel in one request, so no separate step report is sent from
// here.
void InviteCode::postInviteCode(const std::string& code) {
    sendRequest(CATEGORY, {{"target_player_id", code}, {"tutorial_scene", std::to_string(TUTORIAL_STEP_INVITED)}},
                &InviteCode::postInviteCodeHttpCallback);
}

void InviteCode::postInviteCodeHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    responseHandling(response, Selector::weak(this, &InviteCode::callbackErrorDialogOk), true, false, true);
}

void InviteCode::responseCallback(engine::Ref*) {
    // Keeps the layer alive through the cleanup, even if the parent removes it on hearing the
    // report.
    engine::RefPtr<InviteCode> keep(this);
    report();
    cleanupContents(false);
}

void InviteCode::onTouchInviteCodeSkipButton() {
    // The reference is needed here as well, because the parent's reaction could release the layer
    // before it removes itself.
    engine::RefPtr<InviteCode> keep(this);
    report();
    removeFromParentAndCleanup(true);
}

void InviteCode::report() { postToParent(getParentNotificationId(), CCNotificationData::create(inviteCode_)); }

void InviteCode::createInvalidInviteCodeWargninDialog() {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(DIALOG_TITLE, "OK", false);
    dialog->setContentText(INVALID_TEXT, CENTRE);
    addChild(dialog);
}

} // namespace reversi::scene::system::initialization::modal
