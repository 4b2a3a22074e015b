/*
 * Finds a player by id and sends that player a partner request. onSend checks the typed id and
 * starts the search; a player found is shown in a dialog, and its OK answer sends the request for
 * the same id. Both answers arrive in responseCallback, which tells them apart by request_, so
 * that field has to be set before each request is sent. searchedId_ carries the id from the first
 * step to the second.
 */
#include "reversi/scene/frame/contents/partner/Search.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/TextUtil.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/contents/partner/PartnerBack.h"
#include "reversi/scene/frame/contents/partner/Refusal.h"

namespace reversi::scene::frame::contents::partners {

namespace {
constexpr int CENTRED = 1;
constexpr const char* SUMMARY_TABLE = "t_player_summary";

// Shared by the input error, the search error and the completion notice, which differ only in
// title and text.
void showMessage(engine::Node* parent, const std::string& title, const std::string& text) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(title, "OK", false);
    dialog->setContentText(text, CENTRED);
    showDialog(dialog, parent);
}
} // namespace

Search* Search::create() { return engine::makeAutoreleased<Search>(); }

void Search::getTexturePaths() { addLayoutTextures({LAYOUT}); }

void Search::onEnter() {
    BaseContent::onEnter();
    // A second entry keeps the built page along with what was typed.
    if (root_) return;
    buildPage();
    setKeypadEnabled(true);
}

void Search::buildPage() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    addWidget(root_.get());
    const engine::Size layoutSize = root_->getContentSize();
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    // Without player data the label is emptied, so the layout's own text does not show as an id.
    if (auto* own = findWidget<engine::ui::Text>(root_.get(), "label_player_id"))
        own->setText(player ? std::to_string(player->getUniqueId()) : "");
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    // The box takes the field's place first; then both move with the panel.
    coverInputField();
    if (engine::ui::Widget* background = findWidget(root_.get(), "layer_background"))
        positionUpDisplaySizeDiffHalf(background, layoutSize);
    // input_ is null when the layout has no "input_text" field; the page then still works as far
    // as its buttons.
    if (input_) positionUpDisplaySizeDiffHalf(input_.get(), layoutSize);
    wireButton(root_.get(), "button_back", this, &Search::onBack);
    wireButton(root_.get(), "button_send", this, &Search::onSend);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
}

// Lays a native edit box over the layout's text field, taking size, place, font size and colour
// from it. The field itself is disabled and hidden, so that only the box takes input.
void Search::coverInputField() {
    auto* field = findWidget<engine::ui::TextField>(root_.get(), "input_text");
    if (!field) return;
    field->setEnabled(false);
    field->setVisible(false);
    input_ = engine::EditBox::create(field->getContentSize());
    input_->setName("input_partner_id");
    // The field's anchor point in world space is used as a position inside root_, which fits as
    // long as root_ lies unscaled at the world origin.
    input_->setPosition(field->convertToWorldSpaceAR({0, 0}));
    input_->setFont(native::PreferenceSingleton::GAME_FONT_NAME, field->getFontSize());
    input_->setFontColor(field->getColor());
    input_->setTouchPriority(EDIT_BOX_TOUCH_PRIORITY);
    input_->setInputMode(engine::E_EditBoxInputMode::Numeric);
    // Mode and length only steer the typing; onSend still checks the text against ID_PATTERN.
    input_->setMaxLength(ID_LENGTH);
    root_->addChild(input_.get());
}

void Search::onSend() {
    // Without an edit box the text is empty and goes through the same check.
    const std::string text = input_ ? input_->getText() : "";
    if (!lib::extension::util::validRegex(ID_PATTERN, text)) {
        showMessage(getDialogParent(), "ID入力エラー", "IDの入力形式が不正です。\r\n※数字９桁");
        return;
    }
    // Kept apart from the box, whose text may change before the player confirms; the request must
    // go to the player who was shown.
    searchedId_ = text;
    request_ = E_Request::Search;
    sendRequest(SEARCH_CATEGORY, {{"unique_id", searchedId_}}, &Search::searchPartnerHttpCallback);
}

void Search::searchPartnerHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    // Read before the general handling and acted on after it. Unlike applyPartnerHttpCallback,
    // this callback passes false as the last argument and reports refusals itself.
    const Refusal refusal = readRefusal(response);
    responseHandling(response, {}, true, false, false);
    if (!refusal.refused) return;
    // An unknown id and the player's own id get the same message, so the player is not told which
    // of the two it was.
    if (refusal.errorCode == ERROR_NOT_FOUND || refusal.errorCode == ERROR_OWN_ID)
        showNotFound();
    else
        // Any other refusal is told too, rather than passing in silence.
        showCommonRefusal(response);
}

void Search::showNotFound() {
    showMessage(getDialogParent(), "フレンド検索エラー", "該当するプレイヤーが見つかりませんでした。");
}

void Search::responseCallback(engine::Ref*) {
    // The partner request has been accepted, so there is no summary row to read and only the
    // notice is shown.
    if (request_ == E_Request::Request) {
        showMessage(getDialogParent(), "フレンド申請完了", "フレンド申請が完了しました。");
        return;
    }
    const auto& rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData(SUMMARY_TABLE);
    // The last row is the one used. An empty table and a row of another type both end as null, and
    // so as the not-found message.
    const auto* found = rows.empty() ? nullptr : dynamic_cast<const lib::orm::TPlayerSummary*>(rows.back());
    if (!found) return showNotFound();
    confirm(*found);
}

// Asks before anything is sent; any answer other than OK leaves the search without a request.
void Search::confirm(const lib::orm::TPlayerSummary& found) {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show("フレンド申請", "はい", "いいえ");
    // The cast prints the id as unsigned, so a negative value would appear as a large number and
    // not with a minus sign.
    dialog->setContentText("ID：" + std::to_string(static_cast<uint64_t>(found.getUniqueId())) + "\r\nLv." +
                               std::to_string(found.getPlayerLevel()) + "\t【" + found.getNickName() +
                               "】\r\nこのユーザーにフレンド申請しますか？",
                           CENTRED);
    // Bound weakly, so the dialog does not keep the page alive.
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Search::sendPartnerRequest));
    showDialog(dialog, getDialogParent());
}

void Search::sendPartnerRequest() {
    // Set before sending; with Search still in place, a success would be read as a search result
    // and ask the question again.
    request_ = E_Request::Request;
    sendRequest(REQUEST_CATEGORY, {{"unique_id", searchedId_}}, &Search::applyPartnerHttpCallback);
}

void Search::applyPartnerHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    // No refusal is read here, so no code has its own text: failures are left to the general
    // handling.
    responseHandling(response, {}, true, false, true);
}

void Search::onBack() { postPartnerBack(this); }

} // namespace reversi::scene::frame::contents::partners
