/*
 * Fills the sale dialogs from the chosen unit ids and reports the button pressed as a
 * CCNotificationData. The two dialogs with pictures load their content from a layout file, look up
 * its widgets by name, fill them with data from UnitSingleton and hand the content to the base
 * dialog. If the layout can't be loaded, the title, buttons and callbacks are still set up.
 * Nothing is sold here: the owner acts on the answer.
 */
#include "reversi/scene/frame/contents/unit/modal/sale/SaleDialogs.h"

#include <cmath>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/unit/modal/sale/CCNotificationData.h"

namespace reversi::scene::frame::contents::unit::modal::sale {

namespace {
using player::data::unit::UnitSingleton;

// The answer goes to the owner under the dialog's parent id, whichever button closed it.
template <class Dialog>
engine::Callback<void()> reporter(Dialog* dialog, int32_t event) {
    // Weak, since the dialog itself holds the callback. The target and the parent id are read at
    // the press, so they may also be set after show.
    engine::WeakPtr<Dialog> self(dialog);
    return [self, event] {
        if (Dialog* alive = self.get())
            alive->postCCNotification(alive->getPostTarget(), alive->getParentNotificationId(),
                                      CCNotificationData::create(event));
    };
}

engine::ui::Widget* loadContent(const char* file) {
    engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(file);
    // Fonts are adapted here, before the callers put their own texts into the labels.
    if (content) lib::extension::util::updateWidgetLabelFontForGame(content, false, true, true);
    return content;
}
} // namespace

ConfirmDialog* ConfirmDialog::create() { return engine::makeAutoreleased<ConfirmDialog>(); }

void ConfirmDialog::show(const std::vector<uint32_t>& ids) {
    ids_ = ids;
    DialogOkCancel::show("売却確認", "はい", "いいえ");
    UnitSingleton* units = UnitSingleton::GetInstance();
    if (engine::ui::Widget* content = loadContent(CONTENT_LAYOUT)) {
        if (auto* price = findWidget<engine::ui::TextBMFont>(content, "bmp_label_price"))
            price->setText("s " + std::to_string(units->GetSumUnitPrice(ids)));
        for (int32_t k = 1; k <= PICTURES; ++k) {
            auto* image = findWidget<engine::ui::ImageView>(content, "image_unit_" + std::to_string(k));
            if (!image) continue;
            // Widget names count from 1 and ids from 0. With 3 ids, image_unit_1 to image_unit_3
            // are filled and 4 to 10 hidden; with 12, the last two get no picture. An id whose
            // unit is not found hides its picture too.
            const auto index = static_cast<std::size_t>(k - 1);
            const player::data::unit::UserUnit* unit = index < ids.size() ? units->GetUserUnit(ids[index]) : nullptr;
            image->setVisible(unit != nullptr);
            if (unit) image->loadTexture(unit->GetUnitPieceImage());
        }
        setContent(content);
    }
    setOkCallback(reporter(this, CCNotificationData::CONFIRM_OK));
    setCancelCallback(reporter(this, CCNotificationData::CONFIRM_CANCEL));
}

RarityWarningDialog* RarityWarningDialog::create() { return engine::makeAutoreleased<RarityWarningDialog>(); }

void RarityWarningDialog::show(const std::vector<uint32_t>& ids, const std::string& text) {
    // Must be set before createPicturePanel, which reads the member and not the parameter.
    ids_ = ids;
    DialogOkCancel::show(WARNING_TITLE, "はい", "いいえ");
    if (engine::ui::Widget* content = loadContent(CONTENT_LAYOUT)) {
        // An empty text leaves the line that the layout brings.
        if (!text.empty())
            if (auto* line = findWidget<engine::ui::Text>(content, "label_dialog_txt2")) line->setText(text);
        const engine::Size size = content->getContentSize();
        if (engine::ui::Widget* panel = createPicturePanel(size.width)) {
            // The pictures stand on top of the text: the content grows by their height.
            const float grown = panel->getContentSize().height;
            panel->setPosition({0, size.height});
            // Grown before setContent, so the base dialog receives the content at its full height.
            // Seven units need two rows, which adds 2 * 84 + 12 = 180.
            content->setContentSize({size.width, size.height + grown});
            content->addChild(panel);
        }
        setContent(content);
    }
    setOkCallback(reporter(this, CCNotificationData::RARITY_OK));
    setCancelCallback(reporter(this, CCNotificationData::RARITY_CANCEL));
}

// Rows of five, each row centred, the first row on top.
engine::ui::Widget* RarityWarningDialog::createPicturePanel(float contentWidth) const {
    const auto count = static_cast<int32_t>(ids_.size());
    if (count == 0) return nullptr;
    // Rounds up: 5 units take one row, 6 take two.
    const int32_t rows = (count + PER_ROW - 1) / PER_ROW;
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setContentSize({PANEL_WIDTH, static_cast<float>(rows) * PICTURE_STEP_Y + PANEL_MARGIN});
    UnitSingleton* units = UnitSingleton::GetInstance();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t row = i / PER_ROW;
        // The last row may be short: of 7 units, row 0 holds 5 and row 1 holds 7 - 5 = 2.
        const int32_t inRow = std::min(PER_ROW, count - row * PER_ROW);
        // Centres on the content's width, not on PANEL_WIDTH. For a width of 420, a full row
        // starts at 210 - 4 * 96 / 2 = 18 and a row of two at 210 - 48 = 162.
        const float firstX = contentWidth / 2 - static_cast<float>(inRow - 1) * PICTURE_STEP_X / 2;
        engine::ui::ImageView* picture = engine::ui::ImageView::create(
            units->GetUnitImageByTPlayerUnitId(ids_[static_cast<std::size_t>(i)], "element"));
        picture->setScale(PICTURE_SCALE);
        // y grows upwards, so row 0 gets the largest value. With two rows the centres lie at 1.5 *
        // 84 = 126 and 0.5 * 84 = 42, which leaves the panel's margin above the top row.
        picture->setPosition({firstX + static_cast<float>(i % PER_ROW) * PICTURE_STEP_X,
                              (static_cast<float>(rows) - 0.5f - static_cast<float>(row)) * PICTURE_STEP_Y});
        panel->addChild(picture);
    }
    return panel;
}

NoSelectedWarningDialog* NoSelectedWarningDialog::create() {
    return engine::makeAutoreleased<NoSelectedWarningDialog>();
}

void NoSelectedWarningDialog::show() {
    DialogOK::show(WARNING_TITLE, "OK", false);
    setContentText("売却するユニットが選択されていません。", 1);
    engine::Callback<void()> report = reporter(this, CCNotificationData::NO_SELECTION_CLOSED);
    // The base passes a node and a pointer to its callback; the wrapper drops both, so the same
    // reporter serves this dialog too.
    setCallback([report](engine::Node*, void*) { report(); });
}

} // namespace reversi::scene::frame::contents::unit::modal::sale
