/*
 * Runs the sale box from entry to finished sale. prepare fills saleList_, onEnter builds the
 * layout once, and writePanel and writeSaleButton redraw it after each change of the list. A sale
 * passes through onSale, an extra warning if rare units are in the box, showConfirmation, postSale
 * and onSaleResponse; responseCallback then reloads the player data and empties the box. Two flags
 * guard the way: leaving_ is set while the page hands over to another one, requesting_ while a
 * sale request is under way, and input is ignored under either.
 */
#include "reversi/scene/frame/contents/unit/Sale.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "lib/extension/ui/UILoader.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {

using player::data::unit::UnitSingleton;

Sale* Sale::create() { return engine::makeAutoreleased<Sale>(); }

bool Sale::init() {
    if (!BaseUnit::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

void Sale::prepare(std::unique_ptr<scene::PrepareData> data) {
    // The list is read before the data is moved on to the base, because `input` points into that
    // same object. Data of another type, or without ids, leaves the box as it was.
    if (const auto* input = dynamic_cast<const PrepareData*>(data.get()); input && !input->unitIds.empty()) {
        saleList_ = input->unitIds;
        // The layout has ten slots, so of twelve ids the first ten stay and the last two are
        // dropped.
        if (saleList_.size() > static_cast<std::size_t>(SLOTS)) saleList_.resize(SLOTS);
    }
    BaseUnit::prepare(std::move(data));
}

void Sale::getTexturePaths() {
    for (const char* file : {LAYOUT_FILE, CONFIRM_CONTENT, WARNING_CONTENT})
        for (const std::string& path : lib::extension::ui::UILoader::GetUITexturePaths(file)) addTexturePath(path);
}

void Sale::onEnter() {
    BaseUnit::onEnter();
    // The layout is built on the first entry only; a later entry keeps the existing widgets,
    // listeners and box contents.
    if (root_) return;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return;
    wireButton(root_.get(), "button_back", this, &Sale::onBack);
    wireButton(root_.get(), "button_sale", this, &Sale::onSale);
    setKeypadEnabled(true);
    const engine::Size layoutSize = root_->getContentSize();
    if (engine::ui::Widget* title = findWidget(root_.get(), "image_title"))
        positionUpDisplaySizeDiffFull(title, layoutSize);
    for (const char* name : {"panel_sale_unit", "button_sale"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffHalf(widget, layoutSize);
    // Both calls look widgets up below root_, so they can run only after the layout has been
    // loaded.
    writePanel();
    writeSaleButton();
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, true, true);
    addWidget(root_.get());
    scheduleUpdate();
}

void Sale::keyBackClicked() {
    // Only the top of the back-key stack reacts, so one key press does not also close a page lying
    // underneath.
    if (isTopOfKeypadStack()) onBack();
}

void Sale::onBack() {
    if (leaving_ || requesting_) return;
    playDecisionSound();
    // leaveTo sets leaving_ and would turn down every later call. As this page stays alive below
    // the menu, the flag has to be cleared again afterwards, or the page would stay deaf to its
    // buttons.
    leaveTo(Action::UNIT_MENU_SWITCH, false);
    // The page stays under the unit menu, back on top of the back-key stack.
    leaving_ = false;
    setKeypadEnabled(true);
}

void Sale::leaveTo(int32_t toAction, bool fade) {
    if (leaving_) return;
    leaving_ = true;
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = Action::UNIT_SALE;
    payload->toAction = toAction;
    // The box's units travel only with the move to the selection list, where they appear as
    // already chosen; other targets get no ids.
    if (toAction == Action::UNIT_SALE_SELECT) payload->unitIds = saleList_;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(getParentNotificationId(), payload);
    postContentCCNotification(getPostTarget(), notification, fade);
}

void Sale::onSale() {
    if (saleList_.empty() || leaving_ || requesting_) return;
    std::vector<uint32_t> rare;
    for (uint32_t id : saleList_)
        if (const auto* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
            unit && unit->getRarity() > WARNING_RARITY)
            rare.push_back(id);
    // Without rare units the warning is skipped and the confirmation comes at once. Otherwise it
    // is the warning's OK that leads on to showConfirmation, so a rare unit takes two agreements.
    if (rare.empty()) {
        showConfirmation();
        return;
    }
    auto* warning = common::dialog::DialogOkCancel::create();
    warning->show("", "はい", "いいえ");
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(WARNING_CONTENT)) {
        lib::extension::util::updateWidgetLabelFontForGame(content, false, true, true);
        const engine::Size size = content->getContentSize();
        if (engine::ui::Widget* panel = createPicturePanel(rare, size.width)) {
            const float grown = panel->getContentSize().height;
            // The pictures go on top of the loaded content: the panel starts at the old height and
            // the content grows by the panel's. A content 200 high with one row of 105 becomes 305
            // high, with the panel starting at 200.
            panel->setPosition({0, size.height});
            content->setContentSize({size.width, size.height + grown});
            content->addChild(panel);
        }
        warning->setContent(content);
    }
    warning->setOkCallback(engine::Callback<void()>::weak(this, &Sale::showConfirmation));
    showDialog(warning, getDialogParent());
}

void Sale::showConfirmation() {
    // The list is tested again because this also runs later, as the warning's callback.
    if (saleList_.empty()) return;
    auto* confirm = common::dialog::DialogOkCancel::create();
    confirm->show("", "はい", "いいえ");
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONFIRM_CONTENT)) {
        lib::extension::util::updateWidgetLabelFontForGame(content, false, true, true);
        if (auto* price = findWidget<engine::ui::Text>(content, "label_price_value"))
            price->setText(std::to_string(UnitSingleton::GetInstance()->GetSumUnitPrice(saleList_)));
        const engine::Size size = content->getContentSize();
        if (engine::ui::Widget* panel = createPicturePanel(saleList_, size.width)) {
            const float grown = panel->getContentSize().height;
            panel->setPosition({0, size.height});
            content->setContentSize({size.width, size.height + grown});
            content->addChild(panel);
        }
        confirm->setContent(content);
    }
    confirm->setOkCallback(engine::Callback<void()>::weak(this, &Sale::postSale));
    showDialog(confirm, getDialogParent());
}

void Sale::postSale() {
    if (requesting_ || saleList_.empty()) return;
    // The flag goes up before the request is sent, so a second OK cannot post the same units
    // twice. If the request cannot be started, no response will clear the flag and the waiting
    // dialog, so both are undone right here.
    requesting_ = true;
    attachHttpConnectDialog(nullptr);
    if (!UnitSingleton::GetInstance()->PostSaleUnit({this, &Sale::onSaleResponse}, saleList_)) {
        requesting_ = false;
        detachHttpConnectDialog(nullptr);
    }
}

void Sale::onSaleResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    detachHttpConnectDialog(nullptr);
    // Cleared before the response is examined, so the page takes input again however the request
    // turned out.
    requesting_ = false;
    responseHandling(response, {}, true, false, true);
}

void Sale::responseCallback(engine::Ref*) {
    // If the reload fails the box keeps its units and the page stays as it is behind the error
    // dialog; the list is cleared only once the new player data is in.
    if (!UnitSingleton::GetInstance()->LoadFromGameDataManager()) {
        showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT);
        return;
    }
    if (UpperMenu* header = UpperMenu::getInstance())
        header->changeGold(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    saleList_.clear();
    writePanel();
    writeSaleButton();
}

// Rows of five, 105 apart: the first row centred on its own count, the later ones from the left of a full row.
engine::ui::Widget* Sale::createPicturePanel(const std::vector<uint32_t>& ids, float width) const {
    if (ids.empty()) return nullptr;
    const auto count = static_cast<int32_t>(ids.size());
    // Division rounded up: 7 units give (7 + 4) / 5 = 2 rows and a panel 210 high, 5 units give
    // one row.
    const int32_t rows = (count + PER_ROW - 1) / PER_ROW;
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setContentSize({width, static_cast<float>(rows) * PICTURE_STEP});
    const int32_t firstRow = std::min(PER_ROW, count);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t row = i / PER_ROW;
        // `left` is the centre of the row's first picture. Three units start at width / 2 - 105,
        // so the second sits in the middle; a full row starts at width / 2 - 210. The same value
        // serves later rows, which keeps their pictures in the columns above.
        const float left = row == 0 ? width / 2 - (static_cast<float>(firstRow) * PICTURE_STEP - PICTURE_STEP) / 2
                                    : width / 2 - 2 * PICTURE_STEP;
        auto* picture = engine::ui::ImageView::create(
            UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(ids[static_cast<std::size_t>(i)], "element"));
        if (!picture) continue;
        // Heights count from the bottom, so row 0 is the topmost: with two rows its centres lie at
        // 1.5 * 105 = 157.5 and those of row 1 at 52.5. A picture that could not be made leaves
        // its place empty, as the position follows from i.
        picture->setPosition({left + static_cast<float>(i % PER_ROW) * PICTURE_STEP,
                              (static_cast<float>(rows) - 0.5f - static_cast<float>(row)) * PICTURE_STEP});
        panel->addChild(picture);
    }
    return panel;
}

} // namespace reversi::scene::frame::contents::unit
