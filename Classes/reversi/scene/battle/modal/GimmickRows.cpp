/*
 * Builds the rows of a gimmick list from the cached masters. A caller first passes its ids to
 * listed, which keeps the masters that can be shown, and then hands each one to createRow for a
 * widget filled with texts, picture and sign. The helpers above them look up children by name and,
 * when asked, stretch the row to its text.
 */
#include "reversi/scene/battle/modal/GimmickRows.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/Helper.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"

namespace reversi::scene::battle::modal {

namespace {
using reversi::battle::gimmick::data::master::Gimmick;

constexpr uint32_t NO_ICON = 0;

engine::ui::Widget* find(engine::ui::Widget* row, const char* name) {
    return engine::ui::Helper::seekWidgetByName(row, name);
}

void moveUp(engine::ui::Widget* widget, float dy) {
    if (widget) widget->setPosition(widget->getPosition() + engine::Vec2{0, dy});
}

// Gives the text its own height, top and left aligned, and answers how much taller it became.
float fitHeight(engine::ui::Text* text) {
    // A missing text counts as no growth, so the callers need no check of their own.
    if (!text) return 0;
    const engine::Size old = text->getContentSize();
    text->setTextHorizontalAlignment(engine::E_TextHAlignment::Left);
    text->setTextVerticalAlignment(engine::E_TextVAlignment::Top);
    // With height 0 the label takes the height its text needs at the old width; that height is
    // read back and then fixed as the area. A text shorter than its old box gives a negative
    // answer.
    text->setTextAreaSize({old.width, 0});
    const float height = text->getContentSize().height;
    text->setTextAreaSize({old.width, height});
    return height - old.height;
}
} // namespace

std::string GimmickRows::iconPath(uint32_t iconId) { return "battle/menu/" + std::to_string(iconId) + ".png"; }

std::vector<const Gimmick*> GimmickRows::listed(const std::vector<uint32_t>& ids) {
    std::vector<const Gimmick*> masters;
    auto* cache = reversi::battle::gimmick::data::master::ControllerSingleton::GetInstance();
    for (uint32_t id : ids) {
        // An id the cache does not know comes back null and is skipped. The pointers handed on are
        // the cache's own, so the caller must not delete them.
        const Gimmick* gimmick = cache->Get(static_cast<int32_t>(id));
        if (gimmick && gimmick->getIconId() != NO_ICON) masters.push_back(gimmick);
    }
    return masters;
}

engine::ui::Widget* GimmickRows::createRow(const Gimmick& gimmick, bool fitText) {
    engine::ui::Widget* row = engine::ui::LayoutReader::createWidgetFromFile(ROW_LAYOUT);
    if (!row) return nullptr;
    lib::extension::util::updateWidgetLabelFontForGame(row, false, false, false);
    // A child that is absent or of another type ends up null here, which is why each use below is
    // guarded.
    auto* description = dynamic_cast<engine::ui::Text*>(find(row, "label_text_1"));
    auto* name = dynamic_cast<engine::ui::Text*>(find(row, "label_gimmick"));
    auto* sample = dynamic_cast<engine::ui::ImageView*>(find(row, "gimmick_sample"));
    engine::ui::Widget* newSign = find(row, "NEW");
    if (description) description->setText(gimmick.getDescription());
    if (name) name->setText(gimmick.getName());
    if (sample) sample->loadTexture(iconPath(gimmick.getIconId()));
    if (newSign) newSign->setVisible(gimmick.HasNewAppearance());
    if (!fitText) return row;
    // Growth is taken from the description alone. If it goes from 40 to 100 high, dy is 60: the
    // description moves up by 30, since it grows around its middle, the name, picture and sign
    // above it move by 60, and the row becomes 60 higher.
    const float dy = fitHeight(description);
    moveUp(description, dy / 2);
    fitHeight(name);
    moveUp(name, dy);
    moveUp(sample, dy);
    moveUp(newSign, dy);
    const engine::Size size = row->getContentSize();
    row->setContentSize({size.width, size.height + dy});
    return row;
}

} // namespace reversi::scene::battle::modal
