/*
 * Lists the mail in a table and turns a touch on a row's button into a dialog, and the dialog's
 * answer into a server request. The rows come from mail_, a copy of the mail table that
 * loadMailBox makes anew when the page is built and when responseCallback runs. Each request
 * records its kind in request_, by which responseCallback chooses what to refresh. What a dialog's
 * answer needs later is kept in openMailId_, presentType_ and rewardIconAt_, because the row it
 * came from may be gone by then.
 */
#include "reversi/scene/frame/contents/mailbox/Mailbox.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/chrono/Chrono.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/NodeUtil.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/mailbox/parts/MailKinds.h"
#include "reversi/scene/frame/contents/partner/PartnerBack.h"
#include "reversi/scene/frame/contents/partner/Refusal.h"
#include "reversi/scene/frame/contents/partner/parts/CellButton.h"
#include "reversi/scene/frame/contents/partner/TableRows.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::partners {

namespace {
constexpr const char* MAIL_TABLE = "v_player_mailbox";
constexpr float NOTE_FONT_SIZE = 24;
const engine::Color3B YELLOW{255, 255, 0};
const engine::Color3B WHITE{255, 255, 255};
} // namespace

Mailbox* Mailbox::create() { return engine::makeAutoreleased<Mailbox>(); }

// The first request, for the list itself. When it can't be started no callback will finish it, so
// finishPostHttp is called here instead.
void Mailbox::postHttp() {
    request_ = E_Request::List;
    if (!lib::orm::GameDataManager::GetInstance()->AsyncOrmData("mailbox/top", {this, &Mailbox::partnerHttpCallback},
                                                                {}))
        finishPostHttp(true);
}

void Mailbox::onEnter() {
    BaseContent::onEnter();
    // The page is built once, and entering again leaves the table as it is. If the layout failed
    // to load, root_ is still null and the next entry tries again.
    if (root_) return;
    buildPage();
    setKeypadEnabled(true);
}

// The order matters: the list and its touch panel are resized before buildTable uses them, and the
// mail is loaded before it because the table is given mail_.size() as its row count.
void Mailbox::buildPage() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    setAction(Action::PARTNER_MAILBOX);
    addWidget(root_.get());
    // Taken before anything is moved, so that every widget below is fitted to the screen from the
    // same layout size.
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* slider = findWidget(root_.get(), "slider_mailbox")) slider->removeFromParent();
    for (const char* name : {"image_title", "button_bulk_delete"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
    for (const char* name : {"listview_mailbox", "panel_touch_rect"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name)) sizeUpDisplaySizeDiffFull(widget, layoutSize);
    loadMailBox();
    createNoteText();
    buildTable();
    wireButton(root_.get(), "button_back", this, &Mailbox::onBack);
    wireButton(root_.get(), "button_bulk_delete", this, &Mailbox::onBulkDelete);
}

// Puts a two-coloured text where the layout has a plain label, telling the player that read mail
// is removed after one month and unread mail after two. The label only lends its anchor and
// position and is then hidden. The position is copied as it is, so the label has to be a direct
// child of the note for the text to land on it. If the text can't be made, the label stays
// visible.
void Mailbox::createNoteText() {
    engine::ui::Widget* note = findWidget(root_.get(), "image_note_mailbox");
    engine::ui::Widget* place = note ? findWidget(note, "label_note_text") : nullptr;
    if (!place) return;
    engine::RichText* text = lib::extension::util::createRichText(
        {{"既読は１か月", YELLOW}, {"、", WHITE}, {"未読は２か月", YELLOW}, {"で削除されます。", WHITE}},
        NOTE_FONT_SIZE);
    if (!text) return;
    text->setAnchorPoint(place->getAnchorPoint());
    text->setPosition(place->getPosition());
    place->setVisible(false);
    note->addChild(text);
}

void Mailbox::buildTable() {
    tableBase_ = buildEntryTable(*this, this, root_.get(), "listview_mailbox", "panel_touch_rect", mail_.size(),
                                 cellSizeForTable(nullptr));
}

// The row count is read from mail_, so loadMailBox has to run first.
void Mailbox::reloadTable() { reloadKeepingOffset(*this, mail_.size()); }

// Replaces the whole copy, so pointers and references into mail_, such as those mailAt gives, are
// no longer valid afterwards. Rows of another type are skipped. The copies keep the page
// independent of what later happens to the temporary table.
void Mailbox::loadMailBox() {
    mail_.clear();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(MAIL_TABLE))
        if (const auto* mail = dynamic_cast<const lib::orm::VPlayerMailbox*>(row)) mail_.push_back(*mail);
}

// The table argument isn't used, which is why the callers here pass nullptr. A cell is one mail
// panel, 580 by 110, plus CELL_SPACING each way.
engine::Size Mailbox::cellSizeForTable(engine::ext::TableView*) {
    return {parts::BaseMail::MAIL_WIDTH + CELL_SPACING, parts::BaseMail::MAIL_HEIGHT + CELL_SPACING};
}

// Turns a table row into a mail. The first LEADING_ROWS rows carry none, so row LEADING_ROWS is
// mail_[0] and row LEADING_ROWS + 2 is mail_[2]. Rows before the first mail or past the last give
// null, which the cell and touch methods take to mean there is nothing to show or press.
const lib::orm::VPlayerMailbox* Mailbox::mailAt(int32_t row) const {
    const int32_t index = row - LEADING_ROWS;
    if (index < 0 || static_cast<std::size_t>(index) >= mail_.size()) return nullptr;
    return &mail_[static_cast<std::size_t>(index)];
}

// The letters around the number stand for pictures in the reward font: 500 gold gives "500m" and 2
// units give "u2t". An unknown kind gives an empty text. Only the first object of a mail is looked
// at.
std::string Mailbox::RewardTextOf(const lib::orm::VPlayerMailbox& mail) {
    const std::string count = std::to_string(mail.getObjectNum1());
    switch (mail.getObjectType1()) {
    case OBJECT_UNIT: return "u" + count + "t";
    case OBJECT_GOLD: return count + "m";
    case OBJECT_JEWEL: return count + "k";
    case OBJECT_PARTNER_POINT: return count + "p";
    default: return "";
    }
}

// Lets through only rows that hold a mail of a known kind; loadMail relies on both checks.
engine::Node* Mailbox::cellNodeAtIndex(int32_t, int32_t row) {
    const lib::orm::VPlayerMailbox* mail = mailAt(row);
    if (!mail) return nullptr;
    const uint32_t type = mail->getMailboxType();
    if (type != MAIL_ANNOUNCE && type != MAIL_PRESENT && type != MAIL_APPLICATION) return nullptr;
    return loadMail(row);
}

// The row must already have passed cellNodeAtIndex: the mail is used without a null check, and any
// type other than announcement or present is built as an application.
engine::Node* Mailbox::loadMail(int32_t row) {
    const lib::orm::VPlayerMailbox& mail = *mailAt(row);
    const std::string sender = mail.getSenderName() + "から";
    const std::string time = lib::extension::chrono::GetElapsedTimeString(mail.getCreatedAt());
    parts::BaseMail* cell = nullptr;
    switch (mail.getMailboxType()) {
    case MAIL_ANNOUNCE: {
        auto* announce = parts::AnnounceMail::create();
        announce->setMail(sender, mail.getTitle(), time, "");
        cell = announce;
        break;
    }
    case MAIL_PRESENT: {
        auto* present = parts::PresentMail::create();
        present->setMail(mail.getObjectType1(), sender, mail.getTitle(), time, "", RewardTextOf(mail));
        cell = present;
        break;
    }
    // The application is the one kind with an icon of its own, the picture of the sender's unit.
    default: {
        auto* apply = parts::PartnerApplyMail::create();
        const std::string icon = reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(
            mail.getMUnitMainId(), "element");
        apply->setMail(sender, mail.getTitle(), time, icon, "b" + std::to_string(mail.getSenderLevel()),
                       parts::unitLevelText(mail.getMUnitMainId(), mail.getLevel()));
        cell = apply;
        break;
    }
    }
    // Dimming comes after setMail because it recolours the labels that setMail makes. An
    // application is never dimmed, whatever its status.
    if (mail.getMailboxType() != MAIL_APPLICATION && mail.getStatus() == STATUS_READ) cell->setAlreadyRead();
    return holdCell(cell, cellSizeForTable(nullptr));
}

// ---- touches ----

namespace {
// The table hands the touch methods the holder made by holdCell, not the mail cell itself, so the
// cell is looked for among the holder's children.
parts::BaseMail* mailCellOf(engine::Node* holder) {
    if (!holder) return nullptr;
    for (const auto& child : holder->getChildren())
        if (auto* cell = dynamic_cast<parts::BaseMail*>(child.get())) return cell;
    return nullptr;
}

// Converts a touch to the cell's own coordinates, in which the buttons are placed. The point is
// taken to be in the coordinates of the holder's parent; without a parent it is taken as a world
// point.
engine::Vec2 panelPoint(parts::BaseMail* cell, engine::Node* holder, const engine::Vec2& point) {
    engine::Node* row = holder->getParent();
    return cell->convertToNodeSpace(row ? row->convertToWorldSpace(point) : point);
}

// The button of the cell that the point hits: a present's or announcement's, else an application's OK,
// else its NG.
engine::Sprite* hitButton(parts::BaseMail* cell, const engine::Vec2& at) {
    // A cell has its buttons enabled at the end of its setMail, so one not yet filled takes no
    // touch.
    if (!cell || !cell->isButtonEnabled()) return nullptr;
    const auto hit = [&](engine::Sprite* button) { return parts::BaseMail::isTouchedTargetNode(button, at); };
    if (auto* present = dynamic_cast<parts::PresentMail*>(cell))
        return hit(present->getButton()) ? present->getButton() : nullptr;
    if (auto* announce = dynamic_cast<parts::AnnounceMail*>(cell))
        return hit(announce->getButton()) ? announce->getButton() : nullptr;
    if (auto* apply = dynamic_cast<parts::PartnerApplyMail*>(cell)) {
        if (hit(apply->getOkButton())) return apply->getOkButton();
        if (hit(apply->getNgButton())) return apply->getNgButton();
    }
    return nullptr;
}
} // namespace

// Runs the press or release action on the button under the point. A point that hits no button does
// nothing, so touching the rest of a row has no effect.
void Mailbox::pressButtons(engine::Node* node, const engine::Vec2& point, bool pressed) {
    parts::BaseMail* cell = mailCellOf(node);
    engine::Sprite* button = cell ? hitButton(cell, panelPoint(cell, node, point)) : nullptr;
    if (!button) return;
    if (pressed)
        cell->runButtonPressedAction(button);
    else
        cell->runButtonReleasedAction(button);
}

void Mailbox::onTouchBeganCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t row,
                               engine::Node* node, const engine::Vec2& point) {
    if (mailAt(row)) pressButtons(node, point, true);
}

// Moving the finger over a button plays its release action, but doesn't cancel the touch:
// onTouchEndedCell looks only at where the finger is lifted.
void Mailbox::onTouchMovedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t row,
                               engine::Node* node, const engine::Vec2& point) {
    if (mailAt(row)) pressButtons(node, point, false);
}

// Opens the dialog for the mail whose button lies under the lifted finger. No request is sent yet;
// that waits for the answer in the dialog.
void Mailbox::onTouchEndedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t row,
                               engine::Node* node, const engine::Vec2& point) {
    const lib::orm::VPlayerMailbox* mail = mailAt(row);
    parts::BaseMail* cell = mail ? mailCellOf(node) : nullptr;
    engine::Sprite* button = cell ? hitButton(cell, panelPoint(cell, node, point)) : nullptr;
    if (!button) return;
    cell->runButtonReleasedAction(button);
    playDecisionSound();
    switch (mail->getMailboxType()) {
    case MAIL_PRESENT:
        // The reward icon's place is noted in world coordinates now, because the reply rebuilds
        // the table before afterPresent starts the jewel animation from that point.
        if (auto* present = dynamic_cast<parts::PresentMail*>(cell))
            if (engine::Sprite* icon = present->getRewardIcon())
                rewardIconAt_ = icon->getParent()->convertToWorldSpace(icon->getPosition());
        showPresent(*mail);
        break;
    case MAIL_APPLICATION: {
        auto* apply = dynamic_cast<parts::PartnerApplyMail*>(cell);
        // The OK button asks to accept; any other hit on an application, which can only be NG,
        // asks to reject.
        showApplication(*mail, apply && button == apply->getOkButton());
        break;
    }
    default: showAnnouncement(*mail); break;
    }
}

// ---- dialogs ----

namespace {
constexpr int CENTRED = 1;
// Draws nothing: it only separates the level from the name.
constexpr char BACKSPACE = '\b';

common::dialog::DialogOK* messageDialog(const std::string& title, const std::string& button, bool close) {
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show(title, button, close);
    return dialog;
}

// The picture for the present dialog. A unit is drawn by its own image, found by the object's id,
// while the other kinds have a fixed icon. An unknown kind gives an empty path, and showPresent
// then leaves the layout's icon alone.
std::string presentPicture(const lib::orm::VPlayerMailbox& mail) {
    switch (mail.getObjectType1()) {
    case Mailbox::OBJECT_UNIT:
        return reversi::unit::MasterUnitSingleton::GetInstance()->GetUnitImageByMUnitMainId(mail.getObjectId1(),
                                                                                            "element");
    case Mailbox::OBJECT_GOLD: return "ui/SYS_UI/2015/icon_money_bag.png";
    case Mailbox::OBJECT_JEWEL: return "ui/SYS_UI/2015/icon_jewel.png";
    case Mailbox::OBJECT_PARTNER_POINT: return "ui/SYS_UI/2015/icon_friend_point.png";
    default: return "";
    }
}
} // namespace

void Mailbox::showAnnouncement(const lib::orm::VPlayerMailbox& mail) {
    auto* dialog = messageDialog(mail.getTitle(), "OK", true);
    dialog->setContentText(mail.getDescription(), CENTRED);
    // Only unread mail is reported as opened; closing an announcement already read sends nothing.
    if (mail.getStatus() == STATUS_UNREAD) {
        // The id is kept, not the mail: the reference points into mail_, which a reply may rebuild
        // while the dialog is open. The callback holds the page weakly for a like reason, as the
        // page may be gone when the player answers.
        openMailId_ = mail.getVPlayerMailboxId();
        dialog->setCallback(Selector([self = engine::WeakPtr<Mailbox>(this)](engine::Node*, void*) {
            if (Mailbox* page = self.get()) page->openMail();
        }));
    }
    showDialog(dialog, getDialogParent());
}

// The same dialog serves both states. An unread present has a button to receive it, which sends
// the request; a read one has a plain OK and no callback, so it can't be asked for twice from
// here. If the content layout doesn't load, the dialog still opens and works without it.
void Mailbox::showPresent(const lib::orm::VPlayerMailbox& mail) {
    const bool unread = mail.getStatus() == STATUS_UNREAD;
    auto* dialog = messageDialog(mail.getTitle(), unread ? "受け取る" : "OK", true);
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(PRESENT_LAYOUT)) {
        const std::string picture = presentPicture(mail);
        if (auto* icon = findWidget<engine::ui::ImageView>(content, "image_icon"); icon && !picture.empty()) {
            icon->loadTexture(picture);
            icon->setVisible(true);
        }
        if (auto* text = findWidget<engine::ui::Text>(content, "label_present")) text->setText(mail.getDescription());
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
        dialog->setContent(content);
    }
    // Remembered for afterPresent, which runs when the mail's own row may have changed.
    presentType_ = mail.getObjectType1();
    if (unread) {
        openMailId_ = mail.getVPlayerMailboxId();
        dialog->setCallback(Selector([self = engine::WeakPtr<Mailbox>(this)](engine::Node*, void*) {
            if (Mailbox* page = self.get()) page->receivePresent();
        }));
    }
    showDialog(dialog, getDialogParent());
}

// Asks for confirmation before either answer. The flag picks both the question and the request
// bound to the yes button, so the two have to change together. Answering no sends nothing from
// this page.
void Mailbox::showApplication(const lib::orm::VPlayerMailbox& mail, bool accept) {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show(mail.getTitle(), "はい", "いいえ");
    dialog->setContentText("Lv." + std::to_string(mail.getSenderLevel()) + "\t" + BACKSPACE + "【" +
                               mail.getSenderName() + "】さんからの\r\n" +
                               (accept ? "フレンド申請を承認しますか？" : "フレンド申請を拒否しますか？"),
                           CENTRED);
    openMailId_ = mail.getVPlayerMailboxId();
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, accept ? &Mailbox::acceptApplication
                                                                                    : &Mailbox::rejectApplication));
    showDialog(dialog, getDialogParent());
}

// Asks first; the rows stay as they are until the reply brings the new mail table.
void Mailbox::onBulkDelete() {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show("メール一括削除", "はい", "いいえ");
    dialog->setContentText("本当に既読メールを\r\n削除してよろしいでしょうか？", CENTRED);
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &Mailbox::deleteRead));
    showDialog(dialog, getDialogParent());
}

void Mailbox::showListFull(const char* text) {
    auto* dialog = messageDialog("フレンドリスト上限", "OK", false);
    dialog->setContentText(text, CENTRED);
    showDialog(dialog, getDialogParent());
}

// ---- requests ----

void Mailbox::post(E_Request kind, const char* category, std::vector<RequestData> params) {
    // Set before sending, since responseCallback has only this field to tell what the reply
    // belongs to. It holds one kind, so a second request sent before the first is answered would
    // change how the first reply is handled.
    request_ = kind;
    sendRequest(category, params, &Mailbox::partnerHttpCallback);
}

// Marks an announcement as opened. It differs from receivePresent only in the kind it records:
// Answer refreshes the list alone.
void Mailbox::openMail() {
    post(E_Request::Answer, "mailbox/open",
         {{"v_player_mailbox_id", std::to_string(openMailId_)}, {"want_t_player_mailbox", "1"}});
}

// Sends the same request as openMail, but as Present, so that the reply also runs afterPresent and
// refreshes the header and the units.
void Mailbox::receivePresent() {
    post(E_Request::Present, "mailbox/open",
         {{"v_player_mailbox_id", std::to_string(openMailId_)}, {"want_t_player_mailbox", "1"}});
}

void Mailbox::acceptApplication() {
    post(E_Request::Answer, "partner/accept",
         {{"v_player_mailbox_id", std::to_string(openMailId_)}, {"want_t_player_mailbox", "1"}});
}

void Mailbox::rejectApplication() {
    post(E_Request::Answer, "partner/reject",
         {{"v_player_mailbox_id", std::to_string(openMailId_)}, {"want_t_player_mailbox", "1"}});
}

void Mailbox::deleteRead() { post(E_Request::BulkDelete, "mailbox/delete_read", {{"want_t_player_mailbox", "1"}}); }

// Every reply, the first list included, ends the wait in the same order: the connection dialog
// goes, the reply is handled, the request is finished, and only then is a refusal shown. The two
// full-list codes have texts of their own; other refusals get the common one.
void Mailbox::partnerHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    const Refusal refusal = readRefusal(response);
    responseHandling(response, {}, true, false, false);
    finishPostHttp(true);
    if (!refusal.refused) return;
    if (refusal.errorCode == ERROR_OWN_LIST_FULL)
        showListFull("フレンドリストが上限に達しています。\nフレンドを整理するか、レベルアップでフレンドリストが一定数"
                     "増えます。");
    else if (refusal.errorCode == ERROR_OTHER_LIST_FULL)
        showListFull("相手のフレンドリストが上限に達しています。");
    else
        // A refused present or answer is told, not passed over in silence.
        showCommonRefusal(response);
}

// The mail is reloaded before the switch because each branch that redraws the table counts its
// rows from mail_. With the first list the page may not be built yet; then only the copy is made,
// and buildPage makes the table.
void Mailbox::responseCallback(engine::Ref*) {
    loadMailBox();
    switch (request_) {
    case E_Request::List:
        // Entered already (a retried first answer): the rows it showed were old or none.
        if (root_) reloadTable();
        break;
    case E_Request::Answer: reloadTable(); break;
    case E_Request::Present:
        reloadTable();
        afterPresent();
        break;
    case E_Request::BulkDelete: {
        auto* dialog = messageDialog("メール削除完了", "OK", false);
        dialog->setContentText("メールを削除しました。", CENTRED);
        showDialog(dialog, getDialogParent());
        reloadTable();
        break;
    }
    }
}

// Brings the rest of the game up to date after a present. Jewels start an animation in the header
// from the noted icon position; other kinds just refresh its values from the player's data. The
// units are reloaded whatever the present was.
void Mailbox::afterPresent() {
    if (UpperMenu* upper = getUpperMenu()) {
        if (presentType_ == OBJECT_JEWEL)
            upper->createJewelGetParticleAnimation(rewardIconAt_);
        else
            upper->changeParameter(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    }
    // Cleared once used, so the kind doesn't linger after the present is dealt with.
    presentType_ = 0;
    // A box only partly rebuilt is not shown: the player starts again from the title.
    if (!player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager())
        showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT);
}

// Without an input, or when opened from the partner menu, the page goes back at once. Opened from
// elsewhere, it fades out first and then names the action to return to.
void Mailbox::onBack() {
    const PrepareData* input = getPrepareData();
    if (!input || input->fromAction == Action::PARTNER_MENU) {
        postPartnerBack(this);
        return;
    }
    // Copied out so that the callback, which runs after the fade, doesn't depend on the input
    // object.
    const int32_t from = input->fromAction;
    fadeOut(PageSelector([self = engine::WeakPtr<Mailbox>(this), from] {
        if (Mailbox* page = self.get()) postPartnerBack(page, from);
    }));
}

} // namespace reversi::scene::frame::contents::partners
