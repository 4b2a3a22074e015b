/*
 * Builds the deck screen once from its layout and keeps it in step with the deck data. onEnter
 * loads the layout, clones one panel per deck into a paging scroll view, shifts the parts for tall
 * screens and then calls onPageChanged by hand, so that the first page is set up by the same path
 * as a later page turn. onPageChanged maps the scroll view's page number to a deck id and stores
 * it in shownDeck_, which the texts, arrows and touches then use. After a reorder only the shown
 * page and its texts are written again.
 */
#include "reversi/scene/frame/contents/unit/Deck.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "lib/extension/util/ReadCCBI.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/player/data/unit/UserUnit.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/unit/parts/SortUnit.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterLeaderSkill.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::frame::contents::unit {

namespace {
using player::data::deck::DeckSingleton;
using player::data::unit::UnitSingleton;
using player::data::unit::UserUnit;
constexpr const char* LAMP = "light_select_on_";
constexpr const char* PAGE_NAME = "deck_";

// Takes either kind of label, as the layouts mix plain and bitmap-font texts. A null root or a
// name that is not found leaves `found` null, both casts then fail and the call does nothing.
void setText(engine::ui::Widget* root, const std::string& name, const std::string& text) {
    engine::ui::Widget* found = root ? findWidget(root, name) : nullptr;
    if (auto* label = dynamic_cast<engine::ui::Text*>(found))
        label->setText(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found))
        bitmap->setText(text);
}

const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }
} // namespace

Deck* Deck::create() { return engine::makeAutoreleased<Deck>(); }

bool Deck::init() {
    if (!BaseUnit::init()) return false;
    setBackgroundFileDirname(BACKGROUND_DIRECTORY);
    return true;
}

void Deck::prepare(std::unique_ptr<PrepareData> data) {
    BaseUnit::prepare(std::move(data));
    // The data has been moved into the base class, so it is read back from there. The sign is
    // checked before the cast, since -1 would turn into a huge unsigned id; without a positive id
    // the deck stays 1.
    if (const auto* deck = getPrepareDataAs<DeckPrepareData>(); deck && deck->deckId > 0)
        initialDeck_ = static_cast<unsigned>(deck->deckId);
    shownDeck_ = initialDeck_;
}

void Deck::getTexturePaths() {
    for (const char* layout : {LAYOUT_FILE, PAGE_LAYOUT_FILE, SLOT_LAYOUT_FILE})
        for (const std::string& path : parts::SortUnit::SheetPictures(layout)) addTexturePath(path);
}

// Pages are found by the name that buildPages gave them, "deck_" plus the deck id, not by their
// position. Null before the pages are built and for an id without a page.
engine::ui::Widget* Deck::getDeckPage(unsigned deckId) const {
    if (!container_) return nullptr;
    return dynamic_cast<engine::ui::Widget*>(container_->getChildByName(PAGE_NAME + std::to_string(deckId)));
}

void Deck::onEnter() {
    BaseUnit::onEnter();
    // Entering again with the layout already built must not build a second one.
    if (root_) return;
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return;
    addWidget(root_.get());
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), true, true, false);
    // The order matters: raising needs the scroll view that buildPages creates, onPageChanged
    // needs the panels, and the tutorial copies a button at its final position.
    buildPages();
    raiseForTallScreens();
    onPageChanged();
    wireButton(root_.get(), "button_back_base", this, &Deck::onBack);
    wireButton(root_.get(), "button_bulk_select", this, &Deck::onBulkSelect);
    wireButton(root_.get(), "button_change_disposal", this, &Deck::onChangeDisposal);
    addCCNotification(this, NOTIFY_SLOT_CHANGED, &Deck::onSlotChanged);
    setTouchEnabled(true);
    runTutorials();
    fadeIn();
}

void Deck::onExit() {
    removeCCNotification(this, NOTIFY_SLOT_CHANGED);
    // The same key as LONG_PRESS in DeckTouch.cpp; the two strings must stay equal, or a pending
    // long press would outlive the exit.
    unschedule("long_press");
    BaseUnit::onExit();
}

void Deck::buildPages() {
    engine::ui::Widget* area = findWidget(root_.get(), "image_deck");
    engine::ui::Widget* pageView = findWidget(root_.get(), "pageview_deck");
    engine::ui::Widget* templ = findWidget(root_.get(), "panel_deck");
    // Without these three widgets there is neither container_ nor scrollView_, which is why the
    // other methods test them before use.
    if (!area || !pageView || !templ) return;
    const engine::Size size = area->getContentSize();
    const std::map<unsigned, player::data::deck::UserDeck*> decks = DeckSingleton::GetInstance()->GetAllUserDeck();
    container_ = engine::Node::create();
    scrollView_ = lib::extension::view::CustomScrollView::create(size, container_.get());
    scrollView_->setDirection(engine::ext::E_ScrollViewDirection::Horizontal);
    scrollView_->setScrollRate(SCROLL_RATE);
    scrollView_->setIsEnablePaging(true);
    scrollView_->setPageNum(static_cast<int>(decks.size()));
    pageChanged_ = engine::CallFunc::create(engine::Callback<void()>::weak(this, &Deck::onPageChanged));
    scrollView_->setAfterPageAction(pageChanged_.get());
    float x = 0;
    int page = 0;
    for (const auto& [deckId, deck] : decks) {
        engine::ui::Widget* panel = templ->clone();
        // The name carries the deck id while the scroll view counts pages from 1 in map order.
        // onPageChanged walks the same map in the same order to get from one to the other.
        panel->setName(PAGE_NAME + std::to_string(deckId));
        panel->setVisible(true);
        container_->addChild(panel);
        scrollView_->setPageSize(++page, size);
        for (int32_t slot = 1; slot <= SLOTS; ++slot) fillSlot(panel, slot, DeckSingleton::GetDeckUnitId(deck, slot));
        panel->setPosition({x, templ->getPositionY() + size.height / 2});
        x += pageView->getContentSize().width;
    }
    const engine::Vec2 world = area->getWorldPosition();
    // The area's world position is taken as its centre, and the scroll view is placed by its lower
    // left corner. An area of 640 x 400 centred on (320, 500) gives (0, 300), which is then
    // converted into the layout's space.
    scrollView_->setPosition(root_->convertToNodeSpace({world.x - size.width / 2, world.y - size.height / 2}));
    scrollView_->setContentSize({PAGE_WIDTH * CONTENT_PAGES, size.height});
    // Moves the content left by one page width for each deck before the initial one: deck 1 gives
    // 0, deck 3 gives 640 - 1920 = -1280. This counts on deck ids running from 1 without gaps.
    scrollView_->setContentOffset({PAGE_WIDTH - PAGE_WIDTH * static_cast<float>(initialDeck_), 0});
    scrollView_->scheduleUpdate();
    // Inside the layout, over its slide but under the arrows, which a full deck's cards would cover.
    root_->addChild(scrollView_.get(), Z_PAGES);
    // Only now can the page view and the template go, as the loop above still reads the width of
    // the one and clones the other.
    pageView->removeFromParent();
    templ->removeFromParent();
    for (const char* arrow : {"button_arrow_left", "button_arrow_right"}) {
        engine::ui::Widget* button = findWidget(root_.get(), arrow);
        // "button_arrow_" is 13 characters long, so arrow[13] is the 'l' of left or the 'r' of
        // right.
        engine::Node* glow =
            button ? lib::extension::util::readCCBI(GLOW_DIRECTORY, arrow[13] == 'l' ? GLOW_LEFT : GLOW_RIGHT)
                   : nullptr;
        if (!glow) continue;
        // As a child of the button the glow is centred in the button's own coordinates, and it
        // disappears with the button when updateArrows hides it.
        glow->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(glow, -1);
        (arrow[13] == 'l' ? glowLeft_ : glowRight_) = glow;
    }
}

void Deck::raiseForTallScreens() {
    const engine::Size layoutSize = root_->getContentSize();
    for (const char* name :
         {"slide_base", "unit_deck_page", "image_bk_panel", "button_arrow_left", "button_arrow_right", "label_sum_cost",
          "label_sum_hp", "label_sum_recovery", "deck_edit_description"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffHalf(widget, layoutSize);
    // The scroll view gets the same shift as the widgets around it, as it was placed before they
    // were raised.
    if (scrollView_) positionUpDisplaySizeDiffHalf(scrollView_.get(), layoutSize);
    // The title row keeps to the header.
    for (const char* name : {"image_title", "button_back_base", "label_deck_caption", "label_deck_no"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
}

void Deck::writeDeckInfo(unsigned deckId) {
    DeckSingleton* decks = DeckSingleton::GetInstance();
    // The unit in slot 1 is the leader. An empty slot, an unknown unit or a unit without a leader
    // skill all end in a null skill, shown as an empty name and a dash for the description.
    const unsigned leaderId = decks->GetUserDeckSlotUnitId(deckId, 1);
    const UserUnit* leader = leaderId ? UnitSingleton::GetInstance()->GetUserUnit(leaderId) : nullptr;
    const reversi::unit::MasterLeaderSkill* skill = leader ? leader->getMasterLeaderSkill() : nullptr;
    setText(root_.get(), "label_skill_name", skill ? skill->getName() : "");
    setText(root_.get(), "label_skill_description", skill ? skill->getDescription() : NO_TEXT);
    setText(root_.get(), "label_deck_no", std::to_string(deckId));
    // Used cost over the player's capacity, such as "35/60"; the capacity reads 0 while there is
    // no player record.
    setText(root_.get(), "label_sum_cost",
            std::to_string(decks->GetSumDeckUnitCost(deckId)) + "/" +
                std::to_string(playerMain() ? playerMain()->getCostCapacity() : 0));
    setText(root_.get(), "label_sum_hp", std::to_string(decks->GetSumDeckUnitHp(deckId)));
    setText(root_.get(), "label_sum_recovery", std::to_string(decks->GetSumDeckUnitRecovery(deckId)));
}

// Serves both the first build and later refills, so it has to set every state that an earlier unit
// may have left behind. The search starts at `page` because the cloned pages all contain the same
// widget names.
void Deck::fillSlot(engine::ui::Widget* page, int32_t slot, unsigned unitId) {
    const std::string s = std::to_string(slot);
    engine::ui::Widget* box = findWidget(page, "deck_unit_" + s);
    if (!box) return;
    const UserUnit* unit = unitId ? UnitSingleton::GetInstance()->GetUserUnit(unitId) : nullptr;
    // An empty slot is only hidden and keeps its old picture and texts, so code that looks for
    // units must check the box's visibility, as slotAt does.
    box->setVisible(unit != nullptr);
    if (!unit) return;
    if (auto* picture = findWidget<engine::ui::ImageView>(box, "image_deckslot_" + s))
        picture->loadTexture(UnitSingleton::GetInstance()->GetUnitImageByTPlayerUnitId(unitId, "element"));
    const bool atMax = unit->getLevel() >= unit->getLevelMax();
    // Level 12 is written as "l12"; at the maximum level "lm" replaces the number.
    setText(box, "bitmap_label_level", atMax ? "lm" : "l" + std::to_string(unit->getLevel()));
    if (auto* element = findWidget<engine::ui::ImageView>(box, "image_element_" + s))
        element->loadTexture(UnitSingleton::GetUnitElementIconImageByElementType(unit->getElement()));
    setText(box, "label_cost_value_" + s, std::to_string(unit->getCost()));
    setText(box, "label_skill_description_" + s, unit->getMasterSkill() ? unit->getMasterSkill()->getName() : NO_TEXT);
    const reversi::unit::MasterAbility* abilities[] = {unit->getMasterAbility1(), unit->getMasterAbility2()};
    for (int n = 1; n <= 2; ++n) {
        const reversi::unit::MasterAbility* ability = abilities[n - 1];
        // Widget names count abilities from 1 and the array from 0: the second ability of slot 2
        // is abilities[1] with the suffix "2_2".
        const std::string suffix = s + "_" + std::to_string(n);
        setText(box, "label_ability_name_" + suffix, ability ? ability->getShortName() : NO_TEXT);
        if (auto* icon = findWidget<engine::ui::ImageView>(box, "image_ability_" + suffix)) {
            // Set both ways, since a refill can bring a unit with an ability into a slot whose
            // icon was hidden.
            icon->setVisible(ability != nullptr);
            if (ability) icon->loadTexture(ability->GetAbilityIconImagePath());
        }
    }
}

void Deck::reloadShownPage() {
    engine::ui::Widget* page = getDeckPage(shownDeck_);
    if (!page) return;
    // Slots fill from the first; after the first empty one nothing follows.
    bool empty = false;
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        // Once an id of 0 is met, the remaining slots are cleared without asking for their ids: 5,
        // 0, 7 is shown as 5 and two empty slots.
        const unsigned id = empty ? 0 : DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(shownDeck_, slot);
        empty = empty || id == 0;
        fillSlot(page, slot, id);
    }
}

void Deck::onPageChanged() {
    // The drag set this flag in onTouchMoved; the buttons that were ignored during the page turn
    // work again from here.
    scrolling_ = false;
    int page = 0;
    const int shown = scrollView_ ? scrollView_->getCurrentPage() : 1;
    for (const auto& [deckId, deck] : DeckSingleton::GetInstance()->GetAllUserDeck()) {
        // The page count runs along with the map, so with decks 1, 2 and 3 page 2 selects deck 2.
        // If no page matches, shownDeck_ keeps its value.
        const bool current = ++page == shown;
        if (current) shownDeck_ = deckId;
        if (engine::ui::Widget* lamp = findWidget(root_.get(), LAMP + std::to_string(deckId)))
            lamp->setVisible(current);
        // Hides every page but the current one; updateArrows below shows the direct neighbours
        // again and therefore has to run after this loop.
        if (engine::ui::Widget* panel = getDeckPage(deckId)) panel->setVisible(current);
    }
    writeDeckInfo(shownDeck_);
    updateArrows();
    DeckSingleton::SetLastSelectedDeckId(shownDeck_);
}

void Deck::updateArrows() {
    // One local map for all the iterators below, since find, begin and end can only be compared
    // within the same container. If the shown deck is not in it, both arrows are hidden.
    const auto decks = DeckSingleton::GetInstance()->GetAllUserDeck();
    const auto shown = decks.find(shownDeck_);
    const bool hasLeft = shown != decks.end() && shown != decks.begin();
    const bool hasRight = shown != decks.end() && std::next(shown) != decks.end();
    // The neighbours are made visible so that a drag has a page to pull in. With decks 1 to 4 and
    // deck 1 shown, page 2 becomes visible and only the right arrow appears.
    if (hasLeft)
        if (engine::ui::Widget* page = getDeckPage(std::prev(shown)->first)) page->setVisible(true);
    if (hasRight)
        if (engine::ui::Widget* page = getDeckPage(std::next(shown)->first)) page->setVisible(true);
    if (engine::ui::Widget* left = findWidget(root_.get(), "button_arrow_left")) left->setVisible(hasLeft);
    if (engine::ui::Widget* right = findWidget(root_.get(), "button_arrow_right")) right->setVisible(hasRight);
}

void Deck::onSlotChanged(engine::Ref*) {
    reloadShownPage();
    // A reorder can put another unit into slot 1, which changes the leader skill, so the texts are
    // written again too.
    writeDeckInfo(shownDeck_);
}

} // namespace reversi::scene::frame::contents::unit
