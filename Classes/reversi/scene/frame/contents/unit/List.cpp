/*
 * Shows the player's units as a scrolling grid and lets one page serve several tasks, chosen by
 * mode(): browsing, picking a fusion base or materials, an evolution base, one deck slot or a
 * whole deck, and selling. onEnter gathers unit ids into unitIds_, builds the layout and then the
 * grid, whose cells look their unit up by position in that vector. A tap runs through
 * onTouchBeganCell and onTouchEndedCell to chooseUnit, which either leaves with a notification or
 * changes the selection and calls reloadTable. Deck edits are written straight into DeckSingleton,
 * so a snapshot taken on entry is put back by restoreUserDeck unless the edit was confirmed. Once
 * leaving_ is set, further taps and buttons are ignored while the page goes away.
 */
#include "reversi/scene/frame/contents/unit/List.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/layout/widgets/LayoutReader.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/extension/util/GameFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "GameConstants.h"
#include "reversi/composition/Composition.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/unit/modal/sale/CCNotificationData.h"
#include "reversi/scene/frame/contents/unit/modal/sale/SaleDialogs.h"
#include "lib/NetworkError.h"
#include "reversi/unit/NewUnitSingleton.h"

namespace reversi::scene::frame::contents::unit {

namespace {
using player::data::deck::DeckSingleton;
using player::data::tutorial::TutorialExperience;
using player::data::unit::UnitSingleton;
using player::data::unit::UserUnit;

// The route of an ordinary evolution.
constexpr unsigned EVOLUTION_ROUTE = 1;

// Null means the mode has no title picture of its own; buildLayout then leaves the one that the
// layout file brings.
const char* titleImageOf(int32_t mode) {
    switch (mode) {
    case Action::UNIT_COMPOSITE_BASE_SELECT:
    case Action::UNIT_EVOLUTION_BASE_SELECT: return "ui/SYS_UI/2015/index_select_base.png";
    case Action::UNIT_COMPOSITE_MATERIAL_SELECT:
    case Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT: return "ui/SYS_UI/2015/index_select_material.png";
    case Action::UNIT_SALE_SELECT: return "ui/SYS_UI/2015/index_select_sell.png";
    case Action::UNIT_DECK_BULK_SELECT: return "ui/SYS_UI/2015/index_deck_select.png";
    default: return nullptr;
    }
}

// These are the modes in which several units are gathered before an OK or Cancel. The answer also
// decides the extra trailing row, the shorter scroll bar, the raised count plate and the area
// closed to grid touches, so a new mode with a panel has to be added here.
bool hasBottomPanel(int32_t mode) {
    return mode == Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT || mode == Action::UNIT_SALE_SELECT ||
           mode == Action::UNIT_DECK_BULK_SELECT;
}

// Can be null, so each caller tests the result and falls back to 0 or refuses the action.
const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }
} // namespace

List* List::create() { return engine::makeAutoreleased<List>(); }

bool List::init() {
    if (!BaseUnit::init()) return false;
    // Starts from the order held by the singleton, so a new list opens with the sort that was last
    // set through setSortType.
    sortType_ = UnitSingleton::GetInstance()->GetSortType();
    return true;
}

void List::prepare(std::unique_ptr<PrepareData> data) {
    // The copy has to be made before the next line, which gives the object away. Data of another
    // type leaves data_ at its defaults.
    if (auto* list = dynamic_cast<ListPrepareData*>(data.get())) data_ = *list;
    BaseUnit::prepare(std::move(data));
}

void List::getTexturePaths() {
    for (const std::string& path : parts::SortUnit::SheetPictures(LAYOUT_FILE)) addTexturePath(path);
}

std::vector<std::string> List::getUseTexturePaths() {
    std::vector<std::string> paths = parts::SortUnit::SheetPictures(LAYOUT_FILE);
    for (const std::string& path : parts::SortUnit::getUseTexturePaths()) paths.push_back(path);
    // Goes through all units in the singleton's list, not just those the mode will show, since the
    // mode plays no part here. Units of one kind may add the same path more than once.
    for (const UserUnit* unit : UnitSingleton::GetInstance()->GetSortedUserUnitList())
        paths.push_back(pictureOf(unit->getTPlayerUnitId()));
    return paths;
}

std::string List::pictureOf(uint32_t id) {
    UnitSingleton* units = UnitSingleton::GetInstance();
    std::string path = units->GetUnitImageByTPlayerUnitId(id, "element");
    // A unit whose picture file is absent is shown with the picture of FALLBACK_UNIT_ID instead of
    // an empty cell.
    if (!engine::FileUtils::getInstance().isFileExist(path))
        path = units->GetUnitImageByMUnitMainId(FALLBACK_UNIT_ID, "element");
    return path;
}

List::E_Display_Type List::DisplayTypeOf(E_Sort_Type type) {
    // Both directions of a sort show the same value on the cells, as the label depends on what is
    // compared and not on the order. Sorts without a value of their own fall to the level.
    switch (type) {
    case E_Sort_Type::RarityDesc:
    case E_Sort_Type::RarityAsc: return E_Display_Type::Rarity;
    case E_Sort_Type::AttackDesc:
    case E_Sort_Type::AttackAsc: return E_Display_Type::Attack;
    case E_Sort_Type::RecoveryDesc:
    case E_Sort_Type::RecoveryAsc: return E_Display_Type::Recovery;
    case E_Sort_Type::CostDesc:
    case E_Sort_Type::CostAsc: return E_Display_Type::Cost;
    case E_Sort_Type::HpDesc:
    case E_Sort_Type::HpAsc: return E_Display_Type::Hp;
    case E_Sort_Type::PriceDesc:
    case E_Sort_Type::PriceAsc: return E_Display_Type::Price;
    default: return E_Display_Type::Level;
    }
}

// --- entering -------------------------------------------------------------------------------------------

void List::onEnter() {
    BaseUnit::onEnter();
    // The page is built once. On a later entry root_ is already set and the units, layout, grid
    // and panel stay as they are.
    if (root_) return;
    displayType_ = DisplayTypeOf(sortType_);
    collectUnits();
    // A deck id of 0 stands for no deck. The snapshot has to be taken here, before the first tap,
    // because edits go directly into the singleton's deck and the old members could not be
    // recovered afterwards.
    if (data_.deckId != 0)
        if (const auto* deck = DeckSingleton::GetInstance()->GetUserDeck(static_cast<unsigned>(data_.deckId))) {
            deckSnapshot_ = *deck;
            hasSnapshot_ = true;
        }
    setAction(static_cast<Action::E_Action>(data_.action));
    buildLayout();
    // Without a layout there is nothing to attach the grid or the buttons to, so entry stops here
    // with no sort panel, notifications or update.
    if (!root_) return;
    buildTable();
    sortPanel_ = parts::SortUnit::create();
    // The panel reports a choice back to setSortType, which in turn hands the type to the panel,
    // so both show the same sort whichever side the change starts from.
    sortPanel_->setSortHandler(parts::SortUnit::SortHandler::weak(this, &List::setSortType));
    sortPanel_->prepare();
    addChild(sortPanel_.get(), 1);
    sortPanel_->setSortType(sortType_);
    fadeIn();
    // The deck-edit tutorial keeps the back key off until the deck has been confirmed.
    if (mode() == Action::UNIT_DECK_BULK_SELECT && TutorialExperience::IsFirstExperience(DECK_TUTORIAL))
        startDeckTutorial();
    else
        setKeypadEnabled(true);
    // The first fill of the numbers. Later changes of the selection reach the same writers through
    // reloadTable, apart from the deck cost, which the deck methods write themselves.
    writeCounts();
    if (mode() == Action::UNIT_DECK_BULK_SELECT) writeDeckCost();
    if (mode() == Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT) writeCompositeSums();
    if (mode() == Action::UNIT_SALE_SELECT) {
        writeSalePanel();
        // The sale dialogs answer by notification under this id, so the sale mode alone listens to
        // it.
        addCCNotification(this, ID_SALE_DIALOG, &List::onSaleEvent);
    }
    addCCNotification(this, ID_DETAIL_CLOSED, &List::onDetailClosed);
    // Keeps just the phase within one blink cycle: were the cycle 2 seconds, a running time of 7.5
    // would give 1.5. The reduction comes before the cast to float, so that the fraction is not
    // lost in a large number.
    labelClock = static_cast<float>(std::fmod(engine::Director::instance().getTime(), parts::UnitPiece::BLINK_CYCLE));
    scheduleUpdate();
}

void List::onExit() {
    // Covers a page that goes away with an unconfirmed deck edit. If the deck was confirmed or has
    // already been put back, the flags make this call do nothing.
    restoreUserDeck();
    removeCCNotification(this, ID_SALE_DIALOG);
    removeCCNotification(this, ID_DETAIL_CLOSED);
    // The timer's callback captures this list, so a press still being held must not fire after the
    // page has left.
    unschedule(LONG_PRESS_KEY);
    BaseUnit::onExit();
}

void List::collectUnits() {
    // Rebuilds the vector that the cells index, in the singleton's sorted order. The table's row
    // count depends on its size, so a visible table has to be reloaded after this call, as
    // reloadTable does.
    unitIds_.clear();
    for (const UserUnit* unit : UnitSingleton::GetInstance()->GetSortedUserUnitList()) {
        // Evolution is the one mode that leaves unsuitable units out; the others list them and
        // gray them in applyFilter.
        if (mode() == Action::UNIT_EVOLUTION_BASE_SELECT && !isEvolvable(*unit)) continue;
        unitIds_.push_back(unit->getTPlayerUnitId());
    }
    // The entry that empties a slot comes first in the grid, but not for slot 1 and not for a slot
    // that is already empty. With slot 2 filled and 12 units owned, unitIds_ holds 13 entries.
    if (mode() == Action::UNIT_DECK_SLOT_SELECT && data_.deckSlot != 1 &&
        DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(static_cast<unsigned>(data_.deckId), data_.deckSlot) != 0)
        unitIds_.insert(unitIds_.begin(), REMOVE_ENTRY);
}

uint32_t List::rowCount() const {
    // Integer division rounded up, so a partly filled last row still counts: if COLUMNS were 5, 11
    // entries would give (11 + 4) / 5 = 3 rows. The rows before and after hold no units; a bottom
    // panel gets one more, so that the last units can be scrolled clear of it.
    const auto units = static_cast<uint32_t>(unitIds_.size());
    const uint32_t trailing = hasBottomPanel(mode()) ? TRAILING_ROWS + 1 : TRAILING_ROWS;
    return (units + COLUMNS - 1) / COLUMNS + LEADING_ROWS + trailing;
}

void List::buildLayout() {
    root_ = engine::ui::LayoutReader::createWidgetFromFile(LAYOUT_FILE);
    if (!root_) return;
    lib::extension::util::updateWidgetLabelFontForGame(root_.get(), false, true, true);
    // The size of the layout as loaded is the reference from which the widgets below are stretched
    // and moved to fit the display.
    const engine::Size layoutSize = root_->getContentSize();
    layoutHeight_ = layoutSize.height;
    addWidget(root_.get());
    if (const char* title = titleImageOf(mode()))
        if (auto* image = findWidget<engine::ui::ImageView>(root_.get(), "index_titie")) image->loadTexture(title);
    // The grid area and its touch area grow with the display, while the widgets of the next loop
    // keep their size and are moved. This must be done before buildTable, which reads both
    // bounding boxes.
    for (const char* name : {"tableview", "panel_touch_rect"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name)) sizeUpDisplaySizeDiffFull(widget, layoutSize);
    for (const char* name : {"index_label", "button_display_condition", "condition_panel"})
        if (engine::ui::Widget* widget = findWidget(root_.get(), name))
            positionUpDisplaySizeDiffFull(widget, layoutSize);
    wireButton(root_.get(), "button_back", this, &List::onBackButton);
    wireButton(root_.get(), "button_display_condition", this, &List::onSortButton);
    if (auto* label = findWidget<engine::ui::Text>(root_.get(), "label_display_condition"))
        label->setText(UnitSingleton::GetInstance()->GetSortConditionString(sortType_));
    // One panel and one pair of buttons serve fusion, sale and deck editing. Each of the blocks
    // below wires the buttons to its own handlers and hides the labels that belong to the other
    // tasks.
    engine::ui::Widget* panel = findWidget(root_.get(), "image_unit_dialog");
    if (panel) panel->setVisible(hasBottomPanel(mode()));
    if (mode() == Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT) {
        wireButton(root_.get(), "button_ok", this, &List::onCompositeOk);
        wireButton(root_.get(), "button_cancel", this, &List::onCompositeCancel);
        for (const char* name : {"label_sum_price", "bmp_label_price"})
            if (engine::ui::Widget* widget = findWidget(root_.get(), name)) widget->setVisible(false);
    }
    if (mode() == Action::UNIT_SALE_SELECT) {
        wireButton(root_.get(), "button_ok", this, &List::onSaleOk);
        wireButton(root_.get(), "button_cancel", this, &List::onSaleCancel);
        for (const char* name : {"label_need_money", "label_gain_exp", "label_gain_exp_value"})
            if (engine::ui::Widget* widget = findWidget(root_.get(), name)) widget->setVisible(false);
    }
    if (mode() == Action::UNIT_DECK_BULK_SELECT) {
        wireButton(root_.get(), "button_ok", this, &List::onDeckOk);
        wireButton(root_.get(), "button_cancel", this, &List::onDeckCancel);
        for (const char* name : {"label_need_money", "label_gain_exp", "label_need_money_value", "label_gain_exp_value",
                                 "label_sum_price", "bmp_label_price"})
            if (engine::ui::Widget* widget = findWidget(root_.get(), name)) widget->setVisible(false);
    }
    // The layout holds two count plates, one with the deck cost and one without. The plate the
    // mode does not use is taken out, and writeCounts picks the remaining one by the same test.
    const char* removed = mode() == Action::UNIT_DECK_BULK_SELECT ? "unit_number_bg" : "unit_and_cost_number_bg";
    if (engine::ui::Widget* widget = findWidget(root_.get(), removed)) widget->removeFromParent();
    if (engine::ui::Widget* counts = findWidget(
            root_.get(), mode() == Action::UNIT_DECK_BULK_SELECT ? "unit_and_cost_number_bg" : "unit_number_bg")) {
        counts->setVisible(true);
        // The plate would otherwise lie under the bottom panel, so it is raised by the panel's
        // height and a gap of 20.
        if (panel && hasBottomPanel(mode()))
            counts->setPosition(counts->getPosition() + engine::Vec2{0, panel->getContentSize().height + 20});
    }
}

void List::buildTable() {
    engine::ui::Widget* table = findWidget(root_.get(), "tableview");
    engine::ui::Widget* touchRect = findWidget(root_.get(), "panel_touch_rect");
    if (!table) return;
    // Both the position and the size of the grid come from this placeholder widget, already
    // stretched by buildLayout.
    const engine::Rect box = table->getBoundingBox();
    // Under the layout, so that the title row and the count stay above the scrolling grid.
    tableBase_ = engine::Node::create();
    addChild(tableBase_.get(), Z_TABLE);
    // The one base of the grid and its scroll bar; the bar ends above a bottom panel.
    setBasePage(tableBase_.get());
    if (hasBottomPanel(mode()))
        if (engine::Scale9Sprite* line = getScrollBar() ? getScrollBar()->getBar() : nullptr) {
            // The bar's length is its content width, which is why the screen height goes into the
            // first value. The null test on getBar also covers the two calls to getScrollBar
            // below.
            line->setContentSize({designScreenSize().height - PANEL_BAR_MARGIN, line->getContentSize().height});
            // Sets the percentage to its present value again, so that the bar is placed anew for
            // its changed length.
            getScrollBar()->setPercent(getScrollBar()->getPercent());
        }
    setCellMargin(ICON_OFFSET);
    setCustomTableView(0, COLUMNS, rowCount(), {CELL_SIZE, CELL_SIZE}, box.origin, box.size, true);
    if (touchRect) {
        // The widget serves merely to mark the area where touches count. Its box has to be read
        // before it is removed from the layout.
        setTouchArea(touchRect->getBoundingBox());
        touchRect->removeFromParent();
    }
    if (hasBottomPanel(mode()))
        if (engine::ui::Widget* panel = findWidget(root_.get(), "image_unit_dialog"))
            addExcludedArea(panel->getBoundingBox());
    // A list opens where it was last left in its mode, at its top when never scrolled; the choice of a single
    // material always starts at the top.
    if (lib::extension::view::CustomTableView* view = getCustomTableView();
        view && mode() != Action::UNIT_COMPOSITE_MATERIAL_SELECT)
        restoreScrollPosition({0, view->getViewSize().height - view->getContentSize().height});
}

void List::reloadTable(bool keepTop) {
    lib::extension::view::CustomTableView* table = getCustomTableView();
    // The ids are gathered anew before the table is told its row count, because cellNodeAtIndex
    // reads unitIds_ while the cells are rebuilt. If there is no table, the ids are still
    // refreshed but the numbers on the page are not.
    collectUnits();
    if (!table) return;
    const engine::Vec2 before = table->getContentOffset();
    table->setRowNum(static_cast<int>(rowCount()));
    table->reloadData();
    // Offsets are negative: the lowest valid one is the view's height less the content's.
    const float lowest = table->getViewSize().height - table->getContentSize().height;
    // The lowest offset shows the top of the grid, so keepTop jumps there, while false stays at
    // the place the player had scrolled to.
    engine::Vec2 offset = keepTop ? engine::Vec2{before.x, lowest} : before;
    // Needed when the grid has become shorter. With a view of 600 and an offset of -300, content
    // shrinking from 1000 to 800 moves the lowest offset from -400 to -200, and the offset is
    // raised to -200 instead of pointing past the top.
    offset.y = std::max(offset.y, lowest);
    table->setContentOffset(offset);
    writeCounts();
    if (mode() == Action::UNIT_SALE_SELECT) writeSalePanel();
    if (mode() == Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT) writeCompositeSums();
}

void List::writeCounts() {
    if (!root_) return;
    const bool deck = mode() == Action::UNIT_DECK_BULK_SELECT;
    engine::ui::Widget* counts = findWidget(root_.get(), deck ? "unit_and_cost_number_bg" : "unit_number_bg");
    if (!counts) return;
    // Counts what the grid shows without the entry that empties a slot: 13 entries including that
    // one give 12. In the evolution mode this is therefore the number of units that can evolve,
    // not of all units owned.
    const auto listed = std::count_if(unitIds_.begin(), unitIds_.end(), [](uint32_t id) { return id != REMOVE_ENTRY; });
    if (auto* own = findWidget<engine::ui::TextBMFont>(counts, "bmp_label_own_unit_count"))
        own->setText(std::to_string(listed));
    if (auto* capacity = findWidget<engine::ui::TextBMFont>(counts, "bmp_label_unit_capacity"))
        capacity->setText(std::to_string(playerMain() ? playerMain()->getUnitCapacity() : 0));
}

void List::writeDeckCost() {
    engine::ui::Widget* counts = root_ ? findWidget(root_.get(), "unit_and_cost_number_bg") : nullptr;
    if (!counts) return;
    // Reads the deck as edited so far, not the snapshot. reloadTable does not call this method, so
    // whatever changes the deck has to call it as well.
    const unsigned cost = DeckSingleton::GetInstance()->GetSumDeckUnitCost(static_cast<unsigned>(data_.deckId));
    if (auto* own = findWidget<engine::ui::TextBMFont>(counts, "bmp_label_own_cost_count"))
        own->setText(std::to_string(cost));
    if (auto* capacity = findWidget<engine::ui::TextBMFont>(counts, "bmp_label_cost_capacity"))
        capacity->setText(std::to_string(playerMain() ? playerMain()->getCostCapacity() : 0));
}

// --- cells ----------------------------------------------------------------------------------------------

engine::Node* List::cellNodeAtIndex(int32_t column, int32_t row) {
    // Null leaves the cell blank; this happens in the leading rows and behind the last unit in a
    // partly filled row.
    if (row < LEADING_ROWS) return nullptr;
    // Turns the grid position into an index row by row. With one leading row and 5 columns, row 2
    // and column 3 would give (2 - 1) * 5 + 3 = 8.
    const auto index = static_cast<std::size_t>((row - LEADING_ROWS) * COLUMNS + column);
    if (index >= unitIds_.size()) return nullptr;
    parts::UnitPiece* piece = parts::UnitPiece::create();
    // Places the centre of the piece: column 2 lies at 2.5 cell widths. The height is the same for
    // each row, as the position is relative to the row and not to the whole grid.
    piece->setPosition({CELL_SIZE * (static_cast<float>(column) + 0.5f), CELL_SIZE / 2});
    const uint32_t id = unitIds_[index];
    if (id == REMOVE_ENTRY) {
        piece->loadTexture(REMOVE_IMAGE);
        return piece;
    }
    const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
    // An id the singleton no longer knows yields a bare piece without picture or labels.
    if (!unit) return piece;
    piece->loadTexture(cellPictureOf(*unit));
    applyLabels(piece, *unit);
    if (unit->isFavorite()) piece->attachFavoriteIcon();
    piece->visibleGetNewLabel(reversi::unit::NewUnitSingleton::GetInstance()->HasNewUnit(id));
    applyFilter(piece, *unit);
    // Starts the label animation at the page's common phase, so that cells created at different
    // moments of scrolling blink together.
    piece->syncLabelAction(labelClock);
    return piece;
}

const std::string& List::cellPictureOf(const UserUnit& unit) {
    // Cached by master id, because units of the same kind share a picture; pictureOf, with its
    // check for the file, thus runs once per kind and not for each new cell. The result refers to
    // the entry in the cache.
    const unsigned master = unit.getMUnitMainId();
    auto found = cellPictures_.find(master);
    if (found == cellPictures_.end()) found = cellPictures_.emplace(master, pictureOf(unit.getTPlayerUnitId())).first;
    return found->second;
}

void List::applyLabels(parts::UnitPiece* piece, const UserUnit& unit) const {
    // Each type other than None and Level passes the level along with its own value. The unsigned
    // values are converted to int for the piece's setters.
    const int level = static_cast<int>(unit.getLevel());
    const int levelMax = static_cast<int>(unit.getLevelMax());
    const auto value = [](unsigned v) { return static_cast<int>(v); };
    switch (displayType_) {
    case E_Display_Type::None: break;
    case E_Display_Type::Level: piece->setDisplayTypeLevel(level, levelMax); break;
    case E_Display_Type::Rarity: piece->setDisplayTypeRarity(value(unit.getRarity()), level, levelMax); break;
    case E_Display_Type::Attack: piece->setDisplayTypeAttack(value(unit.getAttack()), level, levelMax); break;
    case E_Display_Type::Recovery: piece->setDisplayTypeRecovery(value(unit.getRecovery()), level, levelMax); break;
    case E_Display_Type::Cost: piece->setDisplayTypeCost(value(unit.getCost()), level, levelMax); break;
    case E_Display_Type::Hp: piece->setDisplayTypeHp(value(unit.getHp()), level, levelMax); break;
    case E_Display_Type::Price: piece->setDisplayTypePrice(value(unit.getPrice()), level, levelMax); break;
    }
}

void List::applyFilter(parts::UnitPiece* piece, const UserUnit& unit) const {
    const uint32_t id = unit.getTPlayerUnitId();
    const bool inDeck = isInAnyDeck(id);
    // Gray marks a unit that a tap will not accept. The tests mirror those in chooseBase,
    // chooseMaterial, chooseEvolutionBase and the toggle methods, so a rule changed there has to
    // be changed here too.
    switch (mode()) {
    case Action::UNIT_COMPOSITE_BASE_SELECT:
        if (isMaterialRace(unit) || isFullyGrown(unit)) piece->setGrayColor();
        // Membership in a deck is marked but does not gray the unit: chooseBase accepts it. In the
        // material and sale modes below the same membership does rule a unit out.
        if (inDeck) piece->setUsingFilter(false, false);
        break;
    case Action::UNIT_COMPOSITE_MATERIAL_SELECT:
    case Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT: {
        const bool base = !data_.selectedUnitIds.empty() && data_.selectedUnitIds.front() == id;
        if (inDeck || base || unit.isFavorite()) piece->setGrayColor();
        if (inDeck) piece->setUsingFilter(false, true);
        // The first selected id is the base, so its index 0 gets no number and the materials count
        // from 1: in the selection base, A, B the unit B is at index 2 and shows 2.
        if (const int32_t at = selectionIndex(id); at > 0) piece->setGrayColorAndNumberFilter(at);
        break;
    }
    case Action::UNIT_EVOLUTION_BASE_SELECT:
        if (!isEvolvable(unit) || isMaterialRace(unit)) piece->setGrayColor();
        if (inDeck) piece->setUsingFilter(false, false);
        break;
    case Action::UNIT_SALE_SELECT:
        if (inDeck || unit.isFavorite()) piece->setGrayColor();
        if (inDeck) piece->setUsingFilter(false, true);
        // A sale has no base, so index 0 is already a chosen unit and the number shown is the
        // index plus one.
        if (const int32_t at = selectionIndex(id); at >= 0) piece->setGrayColorAndNumberFilter(at + 1);
        break;
    case Action::UNIT_DECK_SLOT_SELECT:
    case Action::UNIT_DECK_BULK_SELECT:
        // Slots count from 1; a result of 0 means that the unit is not in this deck and gets no
        // mark.
        if (const int slot = DeckSingleton::GetInstance()->GetDeckSlotByUnitId(static_cast<unsigned>(data_.deckId), id))
            piece->setDeckUnitFilter(slot, true);
        break;
    default: break;
    }
}

int32_t List::selectionIndex(uint32_t id) const {
    const auto& ids = data_.selectedUnitIds;
    const auto found = std::find(ids.begin(), ids.end(), id);
    // Returns -1 for an unchosen unit. In the fusion modes 0 stands for the base, so callers test
    // for more than 0 when they mean a material.
    return found == ids.end() ? -1 : static_cast<int32_t>(found - ids.begin());
}

bool List::isInAnyDeck(uint32_t id) const { return DeckSingleton::GetInstance()->IsDeckUnitInAllDeck(id); }

bool List::isInEditedDeck(uint32_t id) const {
    // Looks at the deck being edited alone, whereas isInAnyDeck covers all decks. Choosing for a
    // slot uses this narrower test, so a unit may serve in several decks.
    return DeckSingleton::GetInstance()->IsDeckUnit(static_cast<unsigned>(data_.deckId), id);
}

bool List::isMaterialRace(const UserUnit& unit) {
    // Both ends of the range belong to the material races.
    return unit.getRace() >= MATERIAL_RACE_FIRST && unit.getRace() <= MATERIAL_RACE_LAST;
}

bool List::isFullyGrown(const UserUnit& unit) {
    // Level and skill must both be at their limit. A unit at level 50 of 50 with its skill at 3 of
    // 5 can still be a fusion base; one without a master skill is judged by its level alone.
    if (unit.getLevel() < unit.getLevelMax()) return false;
    const reversi::unit::MasterSkill* skill = unit.getMasterSkill();
    return !skill || unit.getSkillLevel() >= static_cast<int>(skill->getLevelMax());
}

bool List::isEvolvable(const UserUnit& unit) const {
    // Just the master id and the route are handed over, so the level of this particular unit has
    // no influence on the answer.
    return evolution::data::EvolutionMainSingleton::GetInstance()->IsEvolvable(unit.getMUnitMainId(), EVOLUTION_ROUTE);
}

// --- touches --------------------------------------------------------------------------------------------

void List::onTouchBeganCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                            engine::Node*, const engine::Vec2&) {
    // Kept for onTouchEndedCell, which accepts a tap if it ends on the cell where it began. A
    // touch in a leading row gives a negative index and starts no timer.
    touchedIndex_ = (row - LEADING_ROWS) * COLUMNS + column;
    longPressed_ = false;
    // The plain list has no long press, since a simple tap there already opens the unit's detail.
    if (mode() != Action::UNIT_LIST && touchedIndex_ >= 0 && static_cast<std::size_t>(touchedIndex_) < unitIds_.size())
        scheduleOnce([this](float) { onLongPress(); }, LONG_PRESS_KEY, LONG_PRESS_SECONDS);
}

void List::onTouchEndedCell(engine::ext::TableView*, engine::ext::TableViewCell*, int32_t column, int32_t row,
                            engine::Node*, const engine::Vec2&) {
    const int32_t index = (row - LEADING_ROWS) * COLUMNS + column;
    const bool same = index == touchedIndex_;
    touchedIndex_ = -1;
    // Stops a timer that has not fired yet, so a short tap does not turn into a long press after
    // the finger has been lifted.
    unschedule(LONG_PRESS_KEY);
    // The press has already been dealt with, so its release must not choose the unit as well. The
    // flag is cleared for the next touch.
    if (longPressed_) {
        longPressed_ = false;
        return;
    }
    // A finger that slid to another cell, a touch outside the units and a tap made while the page
    // is leaving are all dropped here.
    if (leaving_ || !same || index < 0 || static_cast<std::size_t>(index) >= unitIds_.size()) return;
    chooseUnit(unitIds_[static_cast<std::size_t>(index)]);
}

void List::chooseUnit(uint32_t id) {
    // The modes that stay on the list answer the back key again at once, so that a dialog a choice opens
    // (a warning, a confirmation) stands above the list on the back-key stack.
    switch (mode()) {
    case Action::UNIT_DECK_BULK_SELECT: toggleDeckMember(id); return;
    case Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT: toggleMaterial(id); return;
    case Action::UNIT_SALE_SELECT: toggleSaleUnit(id); return;
    default: break;
    }
    // The remaining modes normally leave the page, so the back key is turned off before the choice
    // is tried. It comes back on at the end if the choice is refused and the list stays.
    setKeypadEnabled(false);
    bool accepted = true;
    switch (mode()) {
    // Browsing accepts any unit; the other cases return false for a unit that does not qualify,
    // and then no sound is played.
    case Action::UNIT_LIST: leaveTo(Action::UNIT_LIST, Action::UNIT_DETAIL, {id}); break;
    case Action::UNIT_COMPOSITE_BASE_SELECT: accepted = chooseBase(id); break;
    case Action::UNIT_COMPOSITE_MATERIAL_SELECT: accepted = chooseMaterial(id); break;
    case Action::UNIT_EVOLUTION_BASE_SELECT: accepted = chooseEvolutionBase(id); break;
    case Action::UNIT_DECK_SLOT_SELECT: accepted = chooseDeckSlot(id); break;
    default: accepted = false; break;
    }
    if (accepted) {
        playDecisionSound();
        return;
    }
    setKeypadEnabled(true);
}

bool List::chooseBase(uint32_t id) {
    const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
    if (!unit || isMaterialRace(*unit) || isFullyGrown(*unit)) return false;
    // Works on a copy and puts the new base in the first place, so materials chosen earlier are
    // kept: A, B, C becomes D, B, C when D is picked.
    std::vector<uint32_t> ids = data_.selectedUnitIds;
    if (ids.empty())
        ids.push_back(id);
    else
        ids.front() = id;
    leaveTo(Action::UNIT_MENU, Action::UNIT_COMPOSITE, ids);
    return true;
}

bool List::chooseMaterial(uint32_t id) {
    const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
    // The index test starts at 0 so that it refuses the base as well as materials already chosen.
    if (!unit || isInAnyDeck(id) || unit->isFavorite() || selectionIndex(id) >= 0) return false;
    std::vector<uint32_t> ids = data_.selectedUnitIds;
    // Appended at the end, since the first place belongs to the base.
    ids.push_back(id);
    leaveTo(Action::UNIT_MENU, Action::UNIT_COMPOSITE, ids);
    return true;
}

bool List::chooseEvolutionBase(uint32_t id) {
    const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
    if (!unit || !isEvolvable(*unit) || isMaterialRace(*unit)) return false;
    leaveTo(Action::UNIT_LIST, Action::UNIT_EVOLUTION, {id});
    return true;
}

bool List::chooseDeckSlot(uint32_t id) {
    // The entry that empties the slot passes this test; another unit is refused if it already
    // stands in this deck, so that it cannot fill two slots.
    if (id != REMOVE_ENTRY && isInEditedDeck(id)) return false;
    DeckSingleton::GetInstance()->ChangeDeckUnit(static_cast<unsigned>(data_.deckId), data_.deckSlot, id);
    // The slot's change is the edit the deck pages keep: nothing to undo here.
    hasSnapshot_ = false;
    leaving_ = true;
    // Goes back to the action the list was opened from, with the deck id and slot carried in the
    // notification.
    postUnitNotification(Action::UNIT_DECK_SLOT_SELECT, data_.fromAction, {}, true);
    return true;
}

void List::toggleDeckMember(uint32_t id) {
    DeckSingleton* decks = DeckSingleton::GetInstance();
    const auto deckId = static_cast<unsigned>(data_.deckId);
    // Slot 0 means not found in both lookups. A member is taken out, a new unit goes into the
    // leading empty slot, and with a full deck a further unit changes nothing. For example, taking
    // the unit out of slot 1 of a full deck makes slot 1 the place for the next tap.
    if (const int slot = decks->GetDeckSlotByUnitId(deckId, id)) {
        decks->RemoveDeckUnit(deckId, slot);
        deckChanged_ = true;
    } else if (const int empty = decks->GetLeadingEmptyDeckSlot(deckId)) {
        decks->ChangeDeckUnit(deckId, empty, id);
        deckChanged_ = true;
    }
    // Remembers the slot to be filled next, for the notification sent on leaving; it is 0 when the
    // deck is full.
    data_.deckSlot = decks->GetLeadingEmptyDeckSlot(deckId);
    reloadTable(false);
    writeDeckCost();
}

// --- fusion materials -----------------------------------------------------------------------------------

// A chosen material is taken out again; a new one joins below the limit. The tenth leads on to the fusion
// when the gold covers it, else it is taken back out.
void List::toggleMaterial(uint32_t id) {
    const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
    std::vector<uint32_t>& chosen = data_.selectedUnitIds;
    const bool base = !chosen.empty() && chosen.front() == id;
    // The base cannot be its own material, and deck members and favorites are protected from being
    // used up. These are the units that applyFilter grays.
    if (!unit || base || isInAnyDeck(id) || unit->isFavorite()) return;
    if (const int32_t at = selectionIndex(id); at > 0)
        chosen.erase(chosen.begin() + at);
    else if (chosen.size() >= MATERIAL_LIMIT + 1)
        return;
    else
        chosen.push_back(id);
    // Redrawn before the limit is tested, so the new number and the sums are on the page when a
    // dialog appears.
    reloadTable(false);
    // The base takes one place in the vector, so ten materials make 11 ids. Removing a material
    // cannot reach this size, so what follows runs just after an addition.
    if (chosen.size() != MATERIAL_LIMIT + 1) return;
    if (playerMain() && compositePrice() <= playerMain()->getGold()) {
        playDecisionSound();
        leaveTo(Action::UNIT_MENU, Action::UNIT_COMPOSITE, chosen);
        return;
    }
    showLackOfGold();
    // The unit to take back is the last one, as it was appended a moment ago. The second reload
    // removes its number and corrects the price.
    chosen.pop_back();
    reloadTable(false);
}

// The base (the selection's first unit) and every further unit as a unit material.
std::pair<const UserUnit*, std::vector<material::Material>> List::fusionOf(const std::vector<uint32_t>& ids) {
    UnitSingleton* units = UnitSingleton::GetInstance();
    const UserUnit* base = ids.empty() ? nullptr : units->GetUserUnit(ids.front());
    std::vector<material::Material> materials;
    // Starts at 1 to skip the base. Ids the singleton does not know are left out of the materials.
    for (std::size_t i = 1; i < ids.size(); ++i)
        if (const UserUnit* unit = units->GetUserUnit(ids[i]))
            materials.emplace_back(material::Material::E_Type::Unit, *unit);
    return {base, std::move(materials)};
}

unsigned List::compositePrice() const {
    const auto [base, materials] = fusionOf(data_.selectedUnitIds);
    // Without a base there is no fusion to price, and the result is 0. The sum is worked out anew
    // on each call, so it follows the selection without any cached value to refresh.
    return base ? composition::Composition::GetCompositionPrice(*base, materials) : 0;
}

long long List::compositeExp() const {
    const auto [base, materials] = fusionOf(data_.selectedUnitIds);
    return base ? composition::Composition::GetGainExpInComposition(*base, materials) : 0;
}

void List::writeCompositeSums() {
    if (!root_) return;
    const unsigned price = compositePrice();
    const unsigned gold = playerMain() ? playerMain()->getGold() : 0;
    if (auto* value = findWidget<engine::ui::Text>(root_.get(), "label_need_money_value")) {
        value->setText(std::to_string(price));
        // The warning color needs a price above the gold. With 500 gold a price of 500 keeps the
        // normal color, in agreement with toggleMaterial and onCompositeOk, which both accept it.
        value->setColor(price > gold ? PRICE_OVER_COLOR : PRICE_COLOR);
    }
    if (auto* exp = findWidget<engine::ui::Text>(root_.get(), "label_gain_exp_value"))
        exp->setText(std::to_string(compositeExp()));
}

void List::onCompositeOk() {
    if (leaving_) return;
    // The button can be pressed with fewer materials than the limit, so the gold is checked here
    // too. A missing player record counts as too little gold.
    if (!playerMain() || compositePrice() > playerMain()->getGold()) {
        showLackOfGold();
        return;
    }
    playDecisionSound();
    leaveTo(Action::UNIT_MENU, Action::UNIT_COMPOSITE, data_.selectedUnitIds);
}

void List::onCompositeCancel() {
    if (leaving_) return;
    std::vector<uint32_t>& chosen = data_.selectedUnitIds;
    // Keeps the first id, the base, and drops the materials behind it.
    if (chosen.size() > 1) chosen.resize(1);
    reloadTable(false);
}

void List::showLackOfGold() {
    // Shows the message without touching the selection. toggleMaterial then removes the unit that
    // went over the gold, while onCompositeOk leaves the choice to the player.
    auto* dialog = common::dialog::DialogOK::create();
    dialog->show("確認", "OK", false);
    dialog->setContentText(MONEY_NAME + "が足りません。\r\n素材を選びなおしてください。", 1);
    showDialog(dialog, getDialogParent());
}

// --- sale -------------------------------------------------------------------------------------------------

// A chosen unit is taken out again; a new one joins only below the limit, and the tenth asks at once.
void List::toggleSaleUnit(uint32_t id) {
    const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
    if (!unit || isInAnyDeck(id) || unit->isFavorite()) return;
    std::vector<uint32_t>& chosen = data_.selectedUnitIds;
    // There is no base in a sale, so the unit at index 0 can be taken out like the others.
    if (const int32_t at = selectionIndex(id); at >= 0)
        chosen.erase(chosen.begin() + at);
    else if (chosen.size() < SALE_LIMIT)
        chosen.push_back(id);
    else
        return;
    reloadTable(false);
    // Reached just by adding, since a removal leaves fewer than the limit. The reload above has
    // already numbered the last unit when the dialog opens.
    if (chosen.size() == SALE_LIMIT) onSaleOk();
}

void List::writeSalePanel() {
    if (!root_) return;
    if (auto* sum = findWidget<engine::ui::Text>(root_.get(), "label_sum_price"))
        sum->setText(std::to_string(UnitSingleton::GetInstance()->GetSumUnitPrice(data_.selectedUnitIds)));
}

void List::onSaleOk() {
    if (leaving_) return;
    playDecisionSound();
    const std::vector<uint32_t>& chosen = data_.selectedUnitIds;
    if (chosen.empty()) {
        auto* dialog = modal::sale::NoSelectedWarningDialog::create();
        // All three sale dialogs get this list as target and ID_SALE_DIALOG as their notification
        // id; their answers arrive in onSaleEvent.
        dialog->setPostTarget(this);
        dialog->setParentNotificationId(ID_SALE_DIALOG);
        dialog->show();
        showDialog(dialog, getDialogParent());
        return;
    }
    // Units above the warning rarity are gathered for an extra question before the confirmation.
    // The comparison is strict, so a unit exactly at SALE_WARNING_RARITY does not cause it.
    std::vector<uint32_t> rare;
    for (uint32_t id : chosen)
        if (const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(id);
            unit && unit->getRarity() > SALE_WARNING_RARITY)
            rare.push_back(id);
    if (rare.empty()) {
        showSaleConfirm();
        return;
    }
    auto* dialog = modal::sale::RarityWarningDialog::create();
    dialog->setPostTarget(this);
    dialog->setParentNotificationId(ID_SALE_DIALOG);
    dialog->show(rare, "");
    showDialog(dialog, getDialogParent());
}

void List::showSaleConfirm() {
    // Opened by onSaleOk when no unit is rare, or by onSaleEvent after the rarity warning has been
    // accepted. Nothing is sold until this dialog is confirmed as well.
    auto* dialog = modal::sale::ConfirmDialog::create();
    dialog->setPostTarget(this);
    dialog->setParentNotificationId(ID_SALE_DIALOG);
    dialog->show(data_.selectedUnitIds);
    showDialog(dialog, getDialogParent());
}

void List::onSaleCancel() {
    if (leaving_) return;
    // No base has to be kept in a sale, so the whole selection goes.
    data_.selectedUnitIds.clear();
    reloadTable(false);
}

void List::onSaleEvent(engine::Ref* payload) {
    using modal::sale::CCNotificationData;
    const auto* data = dynamic_cast<CCNotificationData*>(payload);
    // A payload of another type, or an answer that arrives when the page is already leaving, is
    // ignored.
    if (!data || leaving_) return;
    std::vector<uint32_t>& chosen = data_.selectedUnitIds;
    switch (data->event) {
    case CCNotificationData::CONFIRM_OK:
        // Stays up while the request runs and is taken down in onSaleResponse. The selection is
        // not cleared yet, as the sale may still fail.
        attachHttpConnectDialog(getDialogParent());
        UnitSingleton::GetInstance()->PostSaleUnit({this, &List::onSaleResponse}, chosen);
        break;
    case CCNotificationData::CONFIRM_CANCEL:
    case CCNotificationData::RARITY_CANCEL:
        // The tenth unit asked at once: answering no takes it back out.
        if (chosen.size() == SALE_LIMIT) chosen.pop_back();
        // With fewer units than the limit, a refusal leaves the selection unchanged, so the player
        // can go on choosing.
        reloadTable(false);
        break;
    case CCNotificationData::RARITY_OK: showSaleConfirm(); break;
    default: break;
    }
}

void List::onSaleResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // Done before the answer is looked at, so the connection dialog disappears on failure too.
    detachHttpConnectDialog(getDialogParent());
    const lib::orm::HttpResponseData answer = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    // An unusable answer shows the error and leaves the list and its selection as they were.
    if (answer.kind() != lib::orm::E_ResponseType::Usable) {
        lib::NetworkError::create()->show(getDialogParent(), {}, answer, "");
        return;
    }
    // The unit data has to be loaded anew before the grid is, because reloadTable takes its ids
    // from this singleton and would otherwise still list the sold units.
    if (!UnitSingleton::GetInstance()->LoadFromGameDataManager()) {
        showErrorDialog(BaseFrame::LOAD_ERROR_TITLE, BaseFrame::LOAD_ERROR_TEXT);
        return;
    }
    if (UpperMenu* header = getUpperMenu()) header->updateMenu();
    // Cleared ahead of the reload, which numbers the cells and writes the sale total from this
    // selection.
    data_.selectedUnitIds.clear();
    reloadTable(true);
}

void List::onDeckOk() {
    if (leaving_) return;
    DeckSingleton* decks = DeckSingleton::GetInstance();
    const auto deckId = static_cast<unsigned>(data_.deckId);
    auto* dialog = common::dialog::DialogOK::create();
    // An incomplete deck is reported before its cost is looked at. The cost test that follows is
    // strict, so a deck costing exactly the capacity is accepted.
    if (decks->GetLeadingEmptyDeckSlot(deckId) != 0) {
        dialog->show("デッキ選択失敗", "OK", false);
        dialog->setContentText("デッキに入れるユニットを\r\n必ず3体選択してください！", 1);
    } else if (playerMain() && decks->GetSumDeckUnitCost(deckId) > playerMain()->getCostCapacity()) {
        dialog->show("コストオーバー", "OK", false);
        dialog->setContentText("合計コストを超えています。\r\nコスト内のデッキにしてみましょう！", 1);
    } else {
        // Clearing these flags is what confirms the edit: restoreUserDeck, called after the fade
        // and again in onExit, then has nothing to undo.
        deckChanged_ = false;
        hasSnapshot_ = false;
        leaving_ = true;
        fadeOut(PageSelector::weak(this, &List::callbackFadeOutToDeckEdit));
        return;
    }
    showDialog(dialog, getDialogParent());
}

void List::onDeckCancel() {
    if (leaving_) return;
    // Empties the deck being edited but not the snapshot, so going back can still bring the old
    // members in again. Slot 1 becomes the next one to fill.
    DeckSingleton::GetInstance()->ClearAllDeckSlot(static_cast<unsigned>(data_.deckId));
    deckChanged_ = true;
    data_.deckSlot = 1;
    reloadTable(false);
    writeDeckCost();
}

void List::restoreUserDeck() {
    // Called after the fade, on exit and before a replayed footer tap. The changed flag is cleared
    // at the end, so a second call does not write the old deck over later changes.
    if (!deckChanged_ || !hasSnapshot_) return;
    const auto deckId = static_cast<unsigned>(data_.deckId);
    DeckSingleton* decks = DeckSingleton::GetInstance();
    decks->ChangeDeckUnit(deckId, 1, deckSnapshot_.getTPlayerUnitId1());
    decks->ChangeDeckUnit(deckId, 2, deckSnapshot_.getTPlayerUnitId2());
    decks->ChangeDeckUnit(deckId, 3, deckSnapshot_.getTPlayerUnitId3());
    deckChanged_ = false;
}

void List::callbackFadeOutToDeckEdit() {
    // Shared by OK and back. The page has already faded, so the notification asks for no further
    // fade. After OK the restore below does nothing; after back it undoes the edit.
    postUnitNotification(Action::UNIT_DECK_SLOT_SELECT, Action::UNIT_DECK_EDIT, {}, false);
    restoreUserDeck();
}

// --- sorting, back --------------------------------------------------------------------------------------

void List::setSortType(E_Sort_Type type) {
    if (leaving_) return;
    sortType_ = type;
    // Must come before reloadTable, which reads the singleton's sorted list. displayType_ is also
    // set first, as the new cells take their labels from it.
    UnitSingleton::GetInstance()->SetSortType(type);
    if (sortPanel_) sortPanel_->setSortType(type);
    displayType_ = DisplayTypeOf(type);
    if (auto* label = root_ ? findWidget<engine::ui::Text>(root_.get(), "label_display_condition") : nullptr)
        label->setText(UnitSingleton::GetInstance()->GetSortConditionString(type));
    // Back to the top, since the old scroll position means nothing in the new order.
    reloadTable(true);
    // switchAppearation toggles the panel, so it is called just when the panel is shown; otherwise
    // choosing a sort would open it.
    if (sortPanel_ && sortPanel_->isShown()) sortPanel_->switchAppearation();
}

void List::onSortButton() {
    if (!leaving_ && sortPanel_) sortPanel_->switchAppearation();
}

void List::keyBackClicked() {
    // With a dialog above the list on the stack, the back key belongs to that dialog.
    if (!isTopOfKeypadStack()) return;
    onBackButton();
}

void List::onBackButton() {
    if (leaving_) return;
    switch (mode()) {
    case Action::UNIT_COMPOSITE_BASE_SELECT:
    case Action::UNIT_COMPOSITE_MATERIAL_SELECT:
    case Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT:
        // Opened from the unit menu, the list goes back there. Opened from elsewhere, it returns
        // to the fusion page and hands over the selection, so the base and materials are kept.
        if (data_.fromAction == Action::UNIT_MENU)
            postMenuSwitch();
        else
            leaveTo(Action::UNIT_MENU, Action::UNIT_COMPOSITE, data_.selectedUnitIds);
        break;
    case Action::UNIT_DECK_SLOT_SELECT:
    case Action::UNIT_DECK_BULK_SELECT:
        // An edit that has not been confirmed asks first. Without one, the page fades at once and
        // the same callback leads to the deck page.
        if (deckChanged_)
            confirmDeckCancel();
        else {
            leaving_ = true;
            fadeOut(PageSelector::weak(this, &List::callbackFadeOutToDeckEdit));
        }
        break;
    default: postMenuSwitch(); break;
    }
}

void List::showDeckCancelDialog(engine::Callback<void()> onYes, bool listen) {
    auto* dialog = common::dialog::DialogOkCancel::create();
    dialog->show("デッキキャンセル", "はい", "いいえ");
    dialog->setContentText("デッキが保存されていません。\r\nデッキを変更せずに元の状態に戻しますか？", 1);
    // Listening makes onCloseAnimationFinish run when the dialog has closed. The footer path needs
    // this; the back path acts directly in its callback.
    if (listen) dialog->setAnimationEventListener(this);
    dialog->setOkCallback(std::move(onYes));
    showDialog(dialog, getDialogParent());
}

void List::confirmDeckCancel() {
    // The dialog may still hold the callback when the list is gone, so it keeps a weak pointer and
    // tests it before use.
    engine::WeakPtr<List> self(this);
    showDeckCancelDialog(
        [self] {
            List* list = self.get();
            if (!list || list->leaving_) return;
            list->leaving_ = true;
            // The deck is put back in the callback after the fade, not here, so the old members do
            // not appear in the grid while it fades.
            list->fadeOut(PageSelector::weak(list, &List::callbackFadeOutToDeckEdit));
        },
        false);
}

bool List::onTouchLowerMenuItem(engine::Ref* target, util::CCNotificationManager* notification, int32_t item,
                                engine::Ref* sender) {
    if (leaving_) return false;
    const bool deckMode = mode() == Action::UNIT_DECK_SLOT_SELECT || mode() == Action::UNIT_DECK_BULK_SELECT;
    // Returning false holds the tap back until the player has answered; without an unsaved deck
    // edit the base class handles it at once.
    if (deckMode && deckChanged_) {
        confirmFooterTap(item, sender);
        return false;
    }
    return BaseUnit::onTouchLowerMenuItem(target, notification, item, sender);
}

void List::confirmFooterTap(int32_t item, engine::Ref* sender) {
    // Both the item and its sender are kept so that the tap can be repeated later exactly as it
    // came.
    pendingFooterItem_ = item;
    pendingFooterSender_ = sender;
    engine::WeakPtr<List> self(this);
    showDeckCancelDialog(
        [self] {
            // Yes merely sets a flag. The edit is undone and the tap repeated once the dialog's
            // closing animation has finished.
            if (List* list = self.get()) list->footerConfirmed_ = true;
        },
        true);
}

void List::onCloseAnimationFinish(common::ModalBase*) {
    // The event also comes after a no; the flag is then unset, and the edit and the page stay as
    // they are.
    if (!footerConfirmed_) return;
    footerConfirmed_ = false;
    // Comes before the replay because it clears deckChanged_; a tap passing through
    // onTouchLowerMenuItem again would otherwise raise the same question.
    restoreUserDeck();
    replayFooterTap();
}

// The footer tap the dialog held back, now that the edit is undone.
void List::replayFooterTap() {
    LowerMenu* footer = getLowerMenu();
    // Both values are taken out of the members first, so one stored tap is replayed at most once,
    // even when there is no footer. The local reference keeps the sender alive during the call.
    engine::RefPtr<engine::Ref> sender = std::move(pendingFooterSender_);
    const int32_t item = std::exchange(pendingFooterItem_, -1);
    if (!footer) return;
    constexpr auto ENDED = engine::ui::E_TouchEventType::Ended;
    switch (item) {
    case LowerMenu::QUEST: footer->questTouchEventListener(sender.get(), ENDED); break;
    case LowerMenu::BATTLE: footer->battleTouchEventListener(sender.get(), ENDED); break;
    case LowerMenu::DECK:
        footer->deckTouchEventListener(sender.get(), ENDED);
        // The one item after which the grid is also redrawn, so its slot marks agree with the
        // restored deck.
        reloadTable(true);
        break;
    case LowerMenu::GACHA: footer->gachaTouchEventListener(sender.get(), ENDED); break;
    case LowerMenu::FRIEND: footer->friendTouchEventListener(sender.get(), ENDED); break;
    case LowerMenu::PREFERENCE: footer->preferenceTouchEventListener(sender.get(), ENDED); break;
    default: break;
    }
}

// --- leaving --------------------------------------------------------------------------------------------

void List::leaveTo(int32_t fromAction, int32_t toAction, std::vector<uint32_t> ids) {
    // Set before posting, so that a second tap or button press cannot send another notification
    // while the page goes away.
    leaving_ = true;
    postUnitNotification(fromAction, toAction, std::move(ids), true);
}

void List::postUnitNotification(int32_t fromAction, int32_t toAction, std::vector<uint32_t> ids, bool fade) {
    // The departures of this page all pass through here. The deck id and slot travel along in each
    // mode, whether or not the receiver needs them, while the ids are empty where no selection is
    // handed over.
    CCNotificationUnit* payload = CCNotificationUnit::create();
    payload->fromAction = fromAction;
    payload->toAction = toAction;
    payload->unitIds = std::move(ids);
    payload->deckId = data_.deckId;
    payload->deckSlot = data_.deckSlot;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_UNIT_MENU, payload);
    postContentCCNotification(getPostTarget(), notification, fade);
}

void List::postMenuSwitch() {
    playDecisionSound();
    postUnitNotification(Action::UNIT_MENU, Action::UNIT_MENU_SWITCH, {}, false);
    // Unlike leaveTo, this path does not set leaving_, and it leaves the back key turned on.
    setKeypadEnabled(true);
}

} // namespace reversi::scene::frame::contents::unit
