/*
 * Shows the player's partners as a table and lets the player open a partner's unit or end a
 * partnership. postHttp asks for the list and the page is released to open after the answer;
 * buildPage then fills labels and table from partners_, the page's own copy of the manager's rows.
 * Row touches are turned into indices into partners_, which lead either to the unit modal or to
 * the removal dialog and its request. Whenever partners_ is refilled while the table exists, the
 * table has to be reloaded, because cells are built from it by index.
 */
#include "reversi/scene/frame/contents/partner/List.h"

#include <string>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/partner/PartnerSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/partner/PartnerBack.h"
#include "reversi/scene/frame/contents/partner/TableRows.h"

namespace reversi::scene::frame::contents::partners {

namespace {
constexpr int CENTRED = 1;
constexpr const char* PARTNER_TABLE = "v_player_partner";
} // namespace

List* List::create() { return engine::makeAutoreleased<List>(); }

void List::getTexturePaths() { addLayoutTextures({LAYOUT, PANEL_LAYOUT}); }

void List::postHttp() {
    // When the request cannot be sent, the page is finished at once, because listHttpCallback,
    // which otherwise does this, would not be relied on to run.
    if (!sendRequest(LIST_CATEGORY, {}, &List::listHttpCallback)) finishPostHttp(true);
}

void List::listHttpCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    // The answer is handled before finishPostHttp, so partners that arrive with it can be in place
    // when the page opens.
    responseHandling(response, {}, true, false, true);
    // Whatever the answer, the page opens: a failure leaves it empty, with its retry or its way back.
    finishPostHttp(true);
}

void List::responseCallback(engine::Ref*) {
    // Before onEnter has built the layout this only fills partners_; buildPage loads again later
    // and writes the labels then.
    loadPartnerList();
    // A retry that succeeds after the page has opened fills it.
    if (root_) reloadTable();
}

void List::onEnter() {
    BaseContent::onEnter();
    // Entering again keeps the page that was built. If the layout failed to load, root_ is still
    // null and the next entry tries again.
    if (root_) return;
    buildPage();
    setKeypadEnabled(true);
    fadeIn();
}

void List::buildPage() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    if (!root_) return;
    setAction(Action::PARTNER_LIST);
    addWidget(root_.get());
    const engine::Size layoutSize = root_->getContentSize();
    // The layout carries two titles, and this page shows the second in place of the first.
    if (engine::ui::Widget* title = findWidget(root_.get(), "index_title")) title->setVisible(false);
    if (engine::ui::Widget* title = findWidget(root_.get(), "index_title_1")) title->setVisible(true);
    if (engine::ui::Widget* slider = findWidget(root_.get(), "slider_friend")) slider->removeFromParent();
    if (engine::ui::Widget* base = findWidget(root_.get(), "index_base"))
        positionUpDisplaySizeDiffFull(base, layoutSize);
    for (const char* name : {"panel_touch_rect", "listview_friend"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name)) sizeUpDisplaySizeDiffFull(widget, layoutSize);
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, false, false);
    // Must come after root_ is set, or the count labels are skipped, and before buildTable, which
    // takes its number of entries from partners_.
    loadPartnerList();
    buildTable();
    wireButton(root_.get(), "button_back_base", this, &List::onBack);
}

void List::buildTable() {
    tableBase_ = buildEntryTable(*this, this, root_.get(), "listview_friend", "panel_touch_rect", partners_.size(),
                                 cellSizeForTable(nullptr));
}

// The new entry count is handed over along with the reload, so the table does not ask for rows by
// the old length.
void List::reloadTable() { reloadKeepingOffset(*this, partners_.size()); }

// Rows are copied by value, so partners_ does not depend on the manager's rows afterwards. A row
// of another type is skipped and not counted. Without a layout only the copy is made; without
// player data the capacity is written as 0.
void List::loadPartnerList() {
    partners_.clear();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(PARTNER_TABLE))
        if (const auto* partner = dynamic_cast<const lib::orm::VPlayerPartner*>(row)) partners_.push_back(*partner);
    if (!root_) return;
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    if (auto* capacity = findWidget<engine::ui::TextBMFont>(root_.get(), "bmp_label_friend_capacity"))
        capacity->setText(std::to_string(player ? player->getPartnerCapacity() : 0));
    if (auto* count = findWidget<engine::ui::TextBMFont>(root_.get(), "bmp_label_own_friend_count"))
        count->setText(std::to_string(partners_.size()));
}

engine::Size List::cellSizeForTable(engine::ext::TableView*) {
    // The table argument is not used, which is why buildTable and cellNodeAtIndex can pass null.
    // The spacing is part of the cell, so the gap between panels belongs to the row.
    return {parts::Partner::PARTNER_WIDTH + CELL_SPACING, parts::Partner::PARTNER_HEIGHT + CELL_SPACING};
}

bool List::isPartnerIndex(int32_t index) const {
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    return index >= 0 && static_cast<std::size_t>(index) < partners_.size();
}

engine::Node* List::cellNodeAtIndex(int32_t, int32_t row) {
    // Table rows and partners are offset by LEADING_ROWS: the row with that number shows
    // partners_[0]. Rows before it, or past the last partner, get no node. The touch handlers must
    // use the same offset.
    const int32_t index = row - LEADING_ROWS;
    if (!isPartnerIndex(index)) return nullptr;
    const lib::orm::VPlayerPartner& partner = partners_[static_cast<std::size_t>(index)];
    parts::Partner* cell = parts::Partner::create();
    cell->setPartner(partner.getPlayerName(), partner.getPlayerLevel(), partner.getMUnitMainId(), partner.getLevel(),
                     parts::Partner::TYPE_FRIEND, partner.getPartnerAccessedAt(), true);
    // The cell keeps its own size inside a holder that the table sizes to the row.
    return holdCell(cell, cellSizeForTable(nullptr));
}

parts::Partner* List::partnerOf(engine::Node* node) {
    if (!node) return nullptr;
    // The node given by the table is the holder from holdCell, so the panel is looked for among
    // its direct children.
    for (const auto& child : node->getChildren())
        if (auto* partner = dynamic_cast<parts::Partner*>(child.get())) return partner;
    return nullptr;
}

engine::Vec2 List::panelPoint(parts::Partner* partner, engine::Node* node, const engine::Vec2& point) {
    // The touch point is read in the coordinates of the holder's parent, taken to world space and
    // from there into the panel. A holder without a parent has its point taken as a world point
    // already.
    engine::Node* row = node->getParent();
    return partner->convertToNodeSpace(row ? row->convertToWorldSpace(point) : point);
}

void List::onTouchBeganCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t row,
                            engine::Node* node, const engine::Vec2& point) {
    // Rows that show no partner yield null here, so a touch on them does nothing.
    parts::Partner* partner = isPartnerIndex(row - LEADING_ROWS) ? partnerOf(node) : nullptr;
    if (partner && partner->isTouchedButton(panelPoint(partner, node, point))) partner->runRemoveButtonPressedAction();
}

void List::onTouchEndedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t, int32_t row,
                            engine::Node* node, const engine::Vec2& point) {
    const int32_t index = row - LEADING_ROWS;
    parts::Partner* partner = isPartnerIndex(index) ? partnerOf(node) : nullptr;
    if (!partner) return;
    const engine::Vec2 at = panelPoint(partner, node, point);
    // The remove button is tested before the unit image, so a point inside both counts as the
    // button.
    if (partner->isTouchedButton(at)) {
        partner->runRemoveButtonReleasedAction();
        onTouchedDissolveButton(index);
    } else if (partner->isTouchedUnitimage(at)) {
        // The fade's callback takes no arguments, so the index waits in unitIndex_ until openUnit
        // runs. The callback is bound weakly to the page.
        unitIndex_ = index;
        fadeOutIn(PageSelector::weak(this, &List::openUnit), {}, UNIT_FADE_SECONDS);
    }
}

void List::openUnit() {
    // Checked again because partners_ may have been reloaded and become shorter during the fade.
    if (!isPartnerIndex(unitIndex_)) return;
    const lib::orm::VPlayerPartner& partner = partners_[static_cast<std::size_t>(unitIndex_)];
    // Cleared so that another call without a new touch stops at the check above; the partner
    // reference is already taken and is not affected.
    unitIndex_ = -1;
    const auto unit = player::data::partner::PartnerSingleton::GetInstance()->ExtractUserUnitFromPartner(&partner);
    auto* modal = lottery::modal::NewArrivalUnit::create();
    // The modal gets a raw pointer, while the local `unit` keeps hold of the object until this
    // function returns.
    modal->generalPrepare(unit.get(), getUpperMenu(), getLowerMenu());
    addChild(modal);
}

void List::onTouchedDissolveButton(int32_t index) {
    if (!isPartnerIndex(index)) return;
    playDecisionSound();
    const lib::orm::VPlayerPartner& partner = partners_[static_cast<std::size_t>(index)];
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show("フレンド削除", "はい", "いいえ");
    dialog->setContentText("Lv." + std::to_string(partner.getPlayerLevel()) + "\t【" + partner.getPlayerName() +
                               "】\r\nフレンドを削除しますか？",
                           CENTRED);
    // The partner's id is kept rather than the index: if the list is reloaded while the dialog is
    // open, index 2 could name someone else, but the id still names the partner shown in the
    // question.
    dissolveTarget_ = partner.getPartnerTPlayerMainId();
    dialog->setOkCallback(common::dialog::DialogOkCancel::Answer::weak(this, &List::dissolve));
    showDialog(dialog, getDialogParent());
}

// Runs only from the dialog's OK answer and sends the id stored by onTouchedDissolveButton.
void List::dissolve() {
    sendRequest(DISSOLVE_CATEGORY,
                {{"target_t_player_main_id", std::to_string(dissolveTarget_)}, {"want_t_player_partner", "1"}},
                &List::friendDissolvedCallback);
}

void List::friendDissolvedCallback(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // Rebuilt from whatever partners the manager holds: after a failure, the list as it was.
    loadPartnerList();
    // Follows loadPartnerList directly, because the rows on screen still match the old partners_
    // until the table is rebuilt.
    reloadTable();
    detachHttpConnectDialog(nullptr);
    responseHandling(response, {}, true, false, true);
}

// Reached from the back button and, through PartnerPage::keyBackClicked, from the back key.
void List::onBack() { postPartnerBack(this); }

} // namespace reversi::scene::frame::contents::partners
