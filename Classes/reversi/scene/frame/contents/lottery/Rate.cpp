/*
 * Builds the odds dialog of one lottery from the temporary category and object tables. Opening it
 * first reads both tables into members, then fills the list view from those members: the total
 * rate of each rarity on top, then one panel per rarity naming its units. Both halves look up the
 * categories under the stored lottery id, so that id has to be set before anything is read. A
 * lottery without categories gives an empty list.
 */
#include "reversi/scene/frame/contents/lottery/Rate.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VLotteryObject.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::scene::frame::contents::lottery {

namespace {

constexpr const char* CATEGORY_TABLE = "v_lottery_category";
constexpr const char* OBJECT_TABLE = "v_lottery_object";
constexpr uint32_t TOP_RATED_RARITY = 5;
// The layout has one star row for odd rarities and another for even ones, holding up to five and
// four stars.
constexpr uint32_t ODD_ROW_STARS = 5;
constexpr uint32_t EVEN_ROW_STARS = 4;
constexpr engine::Color3B RATE_COLOUR{77, 27, 0};

} // namespace

Rate* Rate::create() { return engine::makeAutoreleased<Rate>(); }

// Stable, so categories of equal rarity keep the order of the table.
void Rate::sortLotteryCategoryRateOrderByDesc(std::vector<lib::orm::VLotteryCategory>& categories) {
    std::stable_sort(categories.begin(), categories.end(),
                     [](const auto& a, const auto& b) { return a.getRarity() > b.getRarity(); });
}

// Indexed by rarity, hence the extra slot 0. Several categories may share a rarity: two of rarity
// 5 with rates "1.5" and "0.5" give totals[5] = 2. Rarities outside 1 to 5 are ignored, and a text
// that is no number counts as 0.
std::vector<double> Rate::RateTotals(const std::vector<lib::orm::VLotteryCategory>& categories) {
    std::vector<double> totals(TOP_RATED_RARITY + 1, 0.0);
    for (const lib::orm::VLotteryCategory& category : categories)
        if (category.getRarity() >= 1 && category.getRarity() <= TOP_RATED_RARITY)
            totals[category.getRarity()] += std::strtod(category.getRate().c_str(), nullptr);
    return totals;
}

std::string Rate::RateText(uint32_t rarity, double total) {
    std::ostringstream text;
    // The stream's default format drops trailing zeros and keeps six significant digits: 3.0
    // prints as 3 and 0.25 as 0.25.
    text << "★" << rarity << "\t" << total << "%";
    return text.str();
}

std::string Rate::ElementName(uint32_t element) {
    static const char* const NAMES[] = {"火", "水", "木", "光", "闇", "無"};
    // Elements count from 1 and the array from 0, so 1 gives the first name and 6 the last.
    return element >= 1 && element <= std::size(NAMES) ? NAMES[element - 1] : "";
}

void Rate::show(uint32_t lotteryId) {
    lotteryId_ = lotteryId;
    ModalBase::show(true);
    engine::RefPtr<engine::ui::Widget> layout = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT);
    engine::ui::Widget* source = layout ? findWidget(layout.get(), "dialog") : nullptr;
    if (!source) return;
    // The loaded layout is released when this method ends, so the dialog shown is a clone of its
    // part.
    dialog_ = source->clone();
    addWidget(dialog_);
    // Both reads come before the list is filled, since the labels and panels are made from
    // categories_ and units_.
    readCategories();
    readUnits();
    list_ = findWidget<engine::ui::ListView>(dialog_, "listview_lottery_rate");
    if (list_) {
        list_->setItemsMargin(ITEM_MARGIN);
        addRateLabels();
        addLotteryUnitImems();
        list_->refreshView();
    }
    const engine::Size screen = designScreenSize();
    dialog_->setAnchorPoint({0.5f, 0.5f});
    // The screen's centre is converted to this modal's own space, so the dialog is centred
    // wherever the modal itself stands.
    dialog_->setPosition(convertToNodeSpace({screen.width / 2, screen.height / 2}));
    setTouchPriority(DIALOG_TOUCH_PRIORITY);
    if (engine::ui::Widget* close = findWidget(dialog_, "button_close"))
        close->addTouchEventListener(engine::ui::Widget::TouchEventListener::weak(this, &Rate::onClose));
    // Done last, when the rows are already in the list and belong to the dialog.
    lib::extension::util::updateWidgetLabelFontForGame(dialog_, false, false, false);
}

void Rate::readCategories() {
    // Emptied first, or a second show would add each category again and double the totals.
    categories_.clear();
    // The categories of every lottery in the table are kept, grouped by lottery id; the choice of
    // one is made when the list is filled.
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(CATEGORY_TABLE))
        if (const auto* category = dynamic_cast<const lib::orm::VLotteryCategory*>(row))
            categories_[category->getMLotteryMainId()].push_back(*category);
    for (auto& [id, list] : categories_) sortLotteryCategoryRateOrderByDesc(list);
}

void Rate::readUnits() {
    std::vector<reversi::unit::MasterUnitMain> units;
    reversi::unit::MasterUnitSingleton* masters = reversi::unit::MasterUnitSingleton::GetInstance();
    for (lib::orm::BaseOrm* row : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(OBJECT_TABLE)) {
        const auto* object = dynamic_cast<const lib::orm::VLotteryObject*>(row);
        // Unlike the categories, the units are filtered here, so units_ holds just those of the
        // lottery being shown. An object without a master unit is skipped.
        if (!object || object->getMLotteryMainId() != lotteryId_) continue;
        if (const reversi::unit::MasterUnitMain* master = masters->GetMasterUnit(object->getObjectId()))
            units.push_back(*master);
    }
    units_ = reversi::unit::MasterUnitSingleton::GetSortedMasterUnitList(
        reversi::unit::MasterUnitSingleton::E_Sort_Type::RaceDesc, std::move(units));
}

void Rate::addRateLabels() {
    const auto found = categories_.find(lotteryId_);
    if (found == categories_.end()) return;
    const std::vector<double> totals = RateTotals(found->second);
    // The counter is unsigned; the test for at least 1 stops the loop at 0, before it could wrap
    // round.
    for (uint32_t rarity = TOP_RATED_RARITY; rarity >= 1; --rarity) {
        // A rarity the lottery does not give gets no line.
        if (totals[rarity] == 0) continue;
        auto* label = engine::ui::Text::create();
        label->setText(RateText(rarity, totals[rarity]));
        label->setFontSize(RATE_FONT_SIZE);
        label->setColor(RATE_COLOUR);
        list_->pushBackCustomItem(label);
    }
}

void Rate::addLotteryUnitImems() {
    const auto found = categories_.find(lotteryId_);
    if (found == categories_.end()) return;
    engine::RefPtr<engine::ui::Widget> layout = engine::ui::LayoutReader::createWidgetFromFile(PANEL_LAYOUT);
    engine::ui::Widget* source = layout ? findWidget(layout.get(), "image_background") : nullptr;
    if (!source) return;
    // Categories can repeat a rarity, but a panel already lists all units of its rarity, so each
    // rarity is taken once. As the categories are sorted, the panels come out rarest first.
    std::vector<uint32_t> shown;
    for (const lib::orm::VLotteryCategory& category : found->second) {
        const uint32_t rarity = category.getRarity();
        if (std::find(shown.begin(), shown.end(), rarity) != shown.end()) continue;
        shown.push_back(rarity);
        if (engine::ui::Widget* panel = createRarityPanel(rarity, source)) list_->pushBackCustomItem(panel);
    }
}

// A rarity's panel: its stars, then a line per unit of that rarity, the panel growing with the lines.
engine::ui::Widget* Rate::createRarityPanel(uint32_t rarity, engine::ui::Widget* source) {
    engine::ui::Widget* panel = source->clone();
    const bool odd = rarity % 2 == 1;
    engine::ui::Widget* row = findWidget(panel, odd ? "panel_star_odd" : "panel_star_even");
    if (row) {
        row->setVisible(true);
        // Star 1 is left as it is, and the stars above the rarity are hidden. Rarity 3 takes the
        // odd row and hides stars 4 and 5; rarity 2 takes the even row and hides 3 and 4.
        for (uint32_t star = 2; star <= (odd ? ODD_ROW_STARS : EVEN_ROW_STARS); ++star)
            if (star > rarity)
                if (engine::ui::Widget* image = findWidget(row, "image_star_" + std::to_string(star)))
                    image->setVisible(false);
    }
    auto* line = findWidget<engine::ui::Text>(panel, "label_unit_atari");
    if (!line) return panel;
    // The layout's own line serves only as a pattern: it stays hidden, and each unit gets a
    // visible copy.
    line->setVisible(false);
    std::vector<engine::ui::Widget*> lines;
    for (const reversi::unit::MasterUnitMain& unit : units_) {
        if (unit.getRarity() != rarity) continue;
        auto* copy = dynamic_cast<engine::ui::Text*>(line->clone());
        if (!copy) continue;
        copy->setText(ElementName(unit.getElement()) + "・" + unit.getName());
        copy->setVisible(true);
        lines.push_back(copy);
    }
    // Taken before the children are moved up, because the pattern line moves with them. Three
    // units make the panel 90 taller, and their lines stand at firstY + 90, + 60 and + 30.
    const float firstY = line->getPositionY();
    const float grown = LINE_HEIGHT * static_cast<float>(lines.size());
    panel->setContentSize({panel->getContentSize().width, panel->getContentSize().height + grown});
    // Everything already on the panel moves up with its top; the lines fill the room below.
    for (const auto& child : panel->getChildren()) child->setPositionY(child->getPositionY() + grown);
    // The new lines are added after the shift; added earlier, they would be moved up a second
    // time.
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setPosition({line->getPositionX(), firstY + grown - LINE_HEIGHT * static_cast<float>(i)});
        panel->addChild(lines[i]);
    }
    return panel;
}

void Rate::onClose(engine::Ref*, engine::ui::E_TouchEventType type) {
    // Only the release closes the dialog; the other touch events are ignored.
    if (type != TOUCH_ENDED) return;
    playDecisionSound();
    close();
}

} // namespace reversi::scene::frame::contents::lottery
