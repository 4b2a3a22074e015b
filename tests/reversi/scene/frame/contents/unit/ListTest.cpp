/*
 * Drives the unit list by touch and checks the state it leaves behind: the order of the grid, the
 * chosen units, the deck slots and the page on show. Tests either go through a whole frame, with
 * its menus and page switches, or put a single list made by PageMaker on the bare scene. Both ways
 * read units and decks from singletons that SetUp fills from temporary rows, so changed rows have
 * to be loaded again before a list sees them. Time passes only when a test asks for frames or
 * seconds, which is why a wait follows nearly every tap.
 */
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "../../FramePlayerData.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/LowerMenu.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/util/CCNotificationManager.h"
#include "reversi/scene/frame/contents/FramePage.h"
#include "reversi/scene/frame/contents/unit/CollectionBook.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/Detail.h"
#include "reversi/scene/frame/contents/unit/Pages.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/frame/contents/unit/modal/sale/SaleDialogs.h"
#include "reversi/unit/MasterRecords.h"
#include "support/NodeTree.h"
#include "UnitPageFixtures.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using player::data::deck::DeckSingleton;
using player::data::tutorial::TutorialExperience;
using player::data::unit::UnitSingleton;
using player::data::unit::UserUnit;
using E_Sort_Type = List::E_Sort_Type;

// In acquisition order, index i of the grid holds unit i + 1, so tapUnit(0) means unit 1 and
// tapUnit(11) means unit 12.
constexpr unsigned UNIT_COUNT = 12;

using fixtures::MasterUnits;

// Twelve units: unit n has attack 100 n, so the attack order is the reverse of the acquisition order.
class ListTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(List::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS | UnitMenu::DECK_TUTORIAL);
        masters.open();
        storeUnits(UNIT_COUNT);
        frame::fixtures::sendFiveDecks(1);
        ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(DeckSingleton::GetInstance()->LoadFromGameDataManager());
        // The order is fixed here because tapUnit works by index: the tests count on index i being
        // unit i + 1 when a list opens.
        UnitSingleton::GetInstance()->SetSortType(E_Sort_Type::CreatedAtAsc);
        RegisterPages();
    }
    void TearDown() override {
        // The references are dropped first, so that neither the frame nor the list is kept alive
        // by the fixture while the singletons and the stage are taken down.
        frame = nullptr;
        list = nullptr;
        UpperMenu::Destroy();
        TutorialExperience::Reset();
        UnitSingleton::Destroy();
        DeckSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        PageMaker::Destroy();
        common::ListScrollObserverSingleton::Destroy();
        masters.close();
        SceneStage::TearDown();
    }
    // Units 1..count: unit n has attack 100 n and level n, all of one element and rarity.
    void storeUnits(unsigned count) {
        lib::orm::GameDataManager::Rows units;
        for (unsigned n = 1; n <= count; ++n) {
            masters.storeUnit(n, {.attack = 100 * n});
            auto unit = std::make_unique<lib::orm::VPlayerUnit>();
            unit->setTPlayerUnitId(n);
            unit->setMUnitMainId(n);
            unit->setLevel(n);
            unit->setAttack(100 * n);
            unit->setElement(1);
            unit->setRarity(3);
            unit->setCost(5);
            // The time rises with the id, so sorting by it gives 1, 2, 3 and so on, with no ties.
            unit->setCreatedAt(1000 + n);
            units.push_back(std::move(unit));
        }
        // This only replaces the rows. UnitSingleton keeps its former units until
        // LoadFromGameDataManager is called again, as the tests with forty units do.
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
    }
    // The page the frame shows once a switch has settled.
    BaseContent* shownPage() const {
        for (const auto& child : frame->getChildren())
            if (auto* page = dynamic_cast<BaseContent*>(child.get()); page && page->isVisible()) return page;
        return nullptr;
    }
    void openFrame() {
        frame = BaseFrame::create();
        scene->addChild(frame);
        seconds(0.5f);
    }
    void openListFromMenu() {
        frame->getUnitMenu()->switchAppearation();
        seconds(0.5f);
        tap(findWidget(frame->getUnitMenu()->getLayout(), "menu_panel_list")->getWorldPosition());
        // The page waits for its pictures, loaded in the background.
        waitForList();
    }
    // Has the frame open a list mode, as another unit page does.
    void openListInFrame(int32_t mode, int32_t deckId) {
        // Unlike openList, this goes through the frame, so the footer and the page switch take
        // part. The request is posted by the page on show, which means openFrame must have run
        // before.
        CCNotificationUnit* unit = CCNotificationUnit::create();
        unit->toAction = mode;
        unit->fromAction = Action::UNIT_DECK_EDIT;
        unit->deckId = deckId;
        unit->deckSlot = 1;
        util::CCNotificationManager* notification = util::CCNotificationManager::create();
        notification->setCCNotificationData(BaseFrame::ID_UNIT_MENU, unit);
        shownPage()->postContentCCNotification(frame.get(), notification, true);
        waitForList();
    }
    // The shown page once it is a `Page` (pages wait for their pictures, loaded in the background), or null.
    template <class Page>
    Page* waitForPage() {
        // At most 600 frames, each with a real pause for the loading threads. If a page of this
        // type is already on show, the loop ends at once, so a caller who expects a new page of
        // the same type must make sure that another one is showing first.
        for (int wait = 0; wait < 600 && !dynamic_cast<Page*>(shownPage()); ++wait) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Half a second more lets the switch finish, and the page is looked up afresh after it
        // rather than remembered from the loop.
        seconds(0.5f);
        return dynamic_cast<Page*>(shownPage());
    }
    void waitForList() {
        list = waitForPage<List>();
        ASSERT_NE(list, nullptr) << testing_support::describeTree(frame.get());
    }
    void tapFooter(const char* name) {
        tap(findWidget(frame->getLowerMenu()->getButtonWidget("root"), name)->getWorldPosition());
        seconds(1);
    }
    // Finds the button by its text anywhere in the scene, so the text must not also stand on
    // something else that would be found first. The tap position goes through the label's parent,
    // whose coordinates the label's position is in.
    void answer(const char* button) {
        engine::Node* label = testing_support::findByText(scene, button);
        ASSERT_NE(label, nullptr) << button;
        tap(label->getParent()->convertToWorldSpace(label->getPosition()));
        seconds(1);
    }
    // A list on its own in a mode, as the frame makes it.
    void openList(int32_t mode, int32_t deckId = 0, std::vector<uint32_t> chosen = {}) {
        // No frame is involved, so leaving can only be seen by isLeaving. The ids in `chosen` are
        // the selection the list opens with; for a choice of materials the first of them is the
        // base unit.
        PageRequest request;
        request.unitIds = std::move(chosen);
        request.page = E_Page::UNIT_LIST;
        request.toAction = mode;
        request.fromAction = Action::UNIT_DECK_EDIT;
        request.deckId = deckId;
        request.secondValue = 1;
        // PageMaker can make the list because SetUp has called RegisterPages.
        list = dynamic_cast<List*>(PageMaker::Make(request));
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        seconds(0.5f);
    }
    void tapUnit(std::size_t index) {
        const auto i = static_cast<int32_t>(index);
        // Turns an index in the grid into a cell, column first and row second, below the leading
        // rows. With five units in a row, index 7 is column 2 of the second row of units. The cell
        // has to be in sight for the tap to reach it.
        tap(list->getCellNodeWorldPosition({i % List::COLUMNS, i / List::COLUMNS + List::LEADING_ROWS}));
        seconds(0.5f);
    }
    static std::vector<uint32_t> ascending() {
        std::vector<uint32_t> ids;
        for (unsigned n = 1; n <= UNIT_COUNT; ++n) ids.push_back(n);
        return ids;
    }

    MasterUnits masters;
    // Counted references: a page that the frame or the scene has let go stays alive here until the
    // fixture takes another, so a test can still ask the old list about its state.
    engine::RefPtr<BaseFrame> frame;
    engine::RefPtr<List> list;
};

TEST_F(ListTest, SortingReordersTheGridAndTheIconsShowTheSortedValue) {
    openFrame();
    openListFromMenu();
    EXPECT_EQ(list->getUnitIds(), ascending());
    EXPECT_EQ(list->getDisplayType(), List::E_Display_Type::Level);

    tap(findWidget(list->getLayout(), "button_display_condition")->getWorldPosition());
    seconds(0.5f);
    ASSERT_TRUE(list->getSortPanel()->isShown());
    // Choosing an order applies it and also closes the panel, without a separate OK.
    tap(list->getSortPanel()->getPanel(E_Sort_Type::AttackDesc)->getWorldPosition());
    seconds(0.5f);
    EXPECT_FALSE(list->getSortPanel()->isShown());
    std::vector<uint32_t> descending = ascending();
    // With attack 100 n and no two alike, the descending order is exactly 12 down to 1.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(list->getUnitIds(), descending);
    // The order is kept in UnitSingleton too, outside the page, so it outlives this list.
    EXPECT_EQ(UnitSingleton::GetInstance()->GetSortType(), E_Sort_Type::AttackDesc);
    EXPECT_EQ(list->getDisplayType(), List::E_Display_Type::Attack);
    // The first icon shows unit 12's attack beside its level.
    engine::Node* first = list->getCellNode(List::LEADING_ROWS, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(testing_support::findByText(first, "1200"), nullptr);
    EXPECT_NE(testing_support::findByText(first, "l12"), nullptr);

    // The back key leads to the unit menu, over the list.
    pressBack();
    seconds(0.5f);
    // The menu opens over the list instead of replacing it, so the page on show is still the same
    // object.
    EXPECT_TRUE(frame->getUnitMenu()->isShown());
    EXPECT_EQ(shownPage(), list.get());
}

// The attack labels of the built cells: every icon shows its attack in the same phase of the blink.
std::vector<std::uint8_t> attackOpacities(List* list) {
    std::vector<std::uint8_t> opacities;
    for (std::size_t index = 0; index < list->getUnitIds().size(); ++index) {
        const auto i = static_cast<int32_t>(index);
        // Rows out of sight have no cell and give null here. They are passed over, so the result
        // has one entry for each built cell whose attack label is found, not one for each unit.
        engine::Node* cell = list->getCellNode(i / List::COLUMNS + List::LEADING_ROWS, i % List::COLUMNS);
        const UserUnit* unit = UnitSingleton::GetInstance()->GetUserUnit(list->getUnitIds()[index]);
        if (engine::Node* label = cell ? testing_support::findByText(cell, std::to_string(unit->getAttack())) : nullptr)
            opacities.push_back(label->getOpacity());
    }
    return opacities;
}

// Forty units: the grid is taller than the screen and builds only the rows in sight.
TEST_F(ListTest, SortScrollLeaveAndReturnKeepTheOrderTheBlinkAndTheOffset) {
    storeUnits(40);
    // Loaded before the frame is opened, so that the list is built from forty units rather than
    // the twelve of SetUp.
    ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
    openFrame();
    openListFromMenu();
    tap(findWidget(list->getLayout(), "button_display_condition")->getWorldPosition());
    seconds(0.5f);
    tap(list->getSortPanel()->getPanel(E_Sort_Type::AttackDesc)->getWorldPosition());
    seconds(0.5f);
    const std::vector<uint32_t> order = list->getUnitIds();
    ASSERT_EQ(order.front(), 40u);
    // The eighth row has not been built yet. The same call after the drag must give a cell, which
    // proves that the row was made while scrolling and had to join a blink already running.
    EXPECT_EQ(list->getCellNode(List::LEADING_ROWS + 7, 0), nullptr) << "row 8 is out of sight";

    // A drag upwards scrolls the grid down; the rows that come into sight blink with the others.
    const engine::Vec2 from = list->getCellNodeWorldPosition({2, List::LEADING_ROWS + 2});
    touches().touchBegan(0, from);
    // Ten moves of 40, one for each frame, add up to the 400 at which the finger lifts. Moving in
    // steps makes it a drag rather than a tap on the cell under it.
    for (int step = 1; step <= 10; ++step) {
        touches().touchMoved(0, from + engine::Vec2{0, 40.0f * static_cast<float>(step)});
        frames(1);
    }
    touches().touchEnded(0, from + engine::Vec2{0, 400});
    // The grid has to come to rest before its offset is noted, because the offset is later
    // compared for equality.
    seconds(2.1f);
    lib::extension::view::CustomTableView* table = list->getCustomTableView();
    const engine::Vec2 offset = table->getContentOffset();
    // The offset is measured from the bottom: at the top of the list it is the view's height less
    // the content's, and it grows as the grid scrolls down. A view of 600 over a content of 1000
    // would start at -400, and this would ask for more than -300.
    ASSERT_GT(offset.y, table->getViewSize().height - table->getContentSize().height + 100) << "the grid scrolled";
    ASSERT_NE(list->getCellNode(List::LEADING_ROWS + 7, 0), nullptr);
    std::vector<std::uint8_t> opacities = attackOpacities(list.get());
    // A handful of labels could agree by chance and an empty list would prove nothing, so a
    // minimum is asked for before they are compared.
    ASSERT_GT(opacities.size(), 10u);
    EXPECT_EQ(std::count(opacities.begin(), opacities.end(), opacities.front()),
              static_cast<std::ptrdiff_t>(opacities.size()))
        << "in step";
    const float cycle = parts::UnitPiece::BLINK_CYCLE;
    // The engine's time and the list's own clock are read with no frame between them, so they
    // describe the same moment when they are compared after the return.
    const double left = engine::Director::instance().getTime();
    const float clock = list->getLabelClock();

    // To a unit's detail and back: the same order, offset and blink.
    engine::RefPtr<List> before = list;
    tap(list->getCellNodeWorldPosition({0, List::LEADING_ROWS + 7}));
    auto* detail = waitForPage<Detail>();
    ASSERT_NE(detail, nullptr);
    // Seven rows of five come before the tapped cell, so it holds index 35. In the order 40, 39,
    // 38 and so on, that is unit 5.
    EXPECT_EQ(detail->getUnit()->getTPlayerUnitId(), order[35]);
    seconds(1.3f);
    tap(findWidget(detail->getLayout(), "button_back")->getWorldPosition());
    waitForList();
    ASSERT_NE(list.get(), before.get()) << "a new list";
    EXPECT_EQ(list->getUnitIds(), order);
    EXPECT_EQ(list->getCustomTableView()->getContentOffset(), offset);
    const double away = engine::Director::instance().getTime() - left;
    // The blink must go on as if the list had not been away. Were the cycle 2 s, a clock of 1.5
    // and 3 s away would give 4.5, which is 0.5 into a cycle. Both sides are reduced to one cycle,
    // since the new clock need not count the full cycles gone by.
    EXPECT_NEAR(std::fmod(list->getLabelClock(), cycle), std::fmod(clock + static_cast<float>(away), cycle), 0.05f);
    opacities = attackOpacities(list.get());
    ASSERT_GT(opacities.size(), 10u);
    EXPECT_EQ(std::count(opacities.begin(), opacities.end(), opacities.front()),
              static_cast<std::ptrdiff_t>(opacities.size()));
}

// Each mode reopens where it was left, but the choice of a single material, which starts at the top.
TEST_F(ListTest, AListReopensWhereItsModeWasLeftButASingleMaterialChoiceStartsAtTheTop) {
    storeUnits(40);
    ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
    for (const int32_t mode : {Action::UNIT_COMPOSITE_BASE_SELECT, Action::UNIT_COMPOSITE_MATERIAL_SELECT}) {
        openList(mode, 0, {40});
        lib::extension::view::CustomTableView* table = list->getCustomTableView();
        const float top = table->getViewSize().height - table->getContentSize().height;
        // Three hundred below the top, set directly without a drag. Two frames then pass before
        // the list is taken away and a second one is opened in the same mode.
        table->setContentOffset({0, top + 300});
        frames(2);
        list->removeFromParent();
        openList(mode, 0, {40});
        const float reopened = list->getCustomTableView()->getContentOffset().y;
        // The choice of a base comes back at top + 300; the choice of a single material comes back
        // at the top.
        EXPECT_FLOAT_EQ(reopened, mode == Action::UNIT_COMPOSITE_MATERIAL_SELECT ? top : top + 300) << mode;
        list->removeFromParent();
    }
}

TEST_F(ListTest, ATapOpensTheDetailOfThatUnitOnce) {
    openFrame();
    openListFromMenu();
    // Index 2 is unit 3. Index 4, tapped while the list is already leaving, would be unit 5, so
    // the id on the detail page tells which tap counted.
    tapUnit(2);
    EXPECT_TRUE(list->isLeaving());
    // A second tap during the fade changes nothing.
    tapUnit(4);
    auto* detail = waitForPage<Detail>();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->getUnit(), nullptr);
    EXPECT_EQ(detail->getUnit()->getTPlayerUnitId(), 3u);

    // Its way back leads to the list in browse mode, with the footer and header back.
    tap(findWidget(detail->getLayout(), "button_back")->getWorldPosition());
    waitForList();
    EXPECT_EQ(list->getListData().action, Action::UNIT_LIST);
    EXPECT_TRUE(frame->getLowerMenu()->isVisible());
}

TEST_F(ListTest, ADeckUnitTapOpensTheListForThatSlotAndItsBackReturnsToTheSameDeck) {
    openFrame();
    frame->getUnitMenu()->switchAppearation();
    seconds(0.5f);
    tap(findWidget(frame->getUnitMenu()->getLayout(), "menu_panel_edit_deck")->getWorldPosition());
    auto* deck = waitForPage<Deck>();
    ASSERT_NE(deck, nullptr) << testing_support::describeTree(frame.get());
    EXPECT_EQ(deck->getShownDeckId(), 1u);
    // The slot is looked up inside the page of deck 1, and there inside its first unit, so the
    // same names on other deck pages cannot be found instead.
    engine::ui::Widget* slot = findWidget(findWidget(deck->getDeckPage(1), "deck_unit_1"), "image_deckslot_1");
    tap(slot->getWorldPosition());
    waitForList();
    EXPECT_EQ(list->getListData().action, Action::UNIT_DECK_BULK_SELECT);
    EXPECT_EQ(list->getListData().deckId, 1);

    // Nothing was changed in the deck, so the way back leads straight to the deck page without a
    // question.
    pressBack();
    deck = waitForPage<Deck>();
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->getShownDeckId(), 1u);
    EXPECT_TRUE(frame->getLowerMenu()->isVisible());
}

TEST_F(ListTest, TheCollectionBookShowsItsTitleAndLeadsBackToTheUnitMenu) {
    openFrame();
    openListFromMenu();
    CCNotificationUnit* unit = CCNotificationUnit::create();
    unit->toAction = Action::UNIT_COLLECTION_BOOK;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_UNIT_MENU, unit);
    // The list on show posts the request, and the frame replaces it with the book.
    list->postContentCCNotification(frame.get(), notification, true);
    auto* book = waitForPage<CollectionBook>();
    ASSERT_NE(book, nullptr) << testing_support::describeTree(frame.get());
    EXPECT_NE(testing_support::findByText(book, CollectionBook::TITLE), nullptr);
    EXPECT_FALSE(frame->getUnitMenu()->isShown());

    pressBack();
    seconds(0.5f);
    EXPECT_TRUE(frame->getUnitMenu()->isShown());
    EXPECT_EQ(shownPage(), book) << "the book stays under the menu";
}

TEST_F(ListTest, ADeckFilledThreeAtATimeIsUndoneWhenLeftWithoutSaving) {
    openList(Action::UNIT_DECK_BULK_SELECT, 1);
    DeckSingleton* decks = DeckSingleton::GetInstance();
    // Deck 1 starts with unit 1 in its first slot and nothing in the other two; 0 stands for an
    // empty slot.
    ASSERT_EQ(decks->GetUserDeckSlotUnitId(1, 1), 1u);
    // A tap on a unit that is in the deck takes it out. The units tapped next, 5, 6 and 7, then
    // fill the slots from the first one on.
    tapUnit(0);
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 1), 0u);
    tapUnit(4);
    tapUnit(5);
    tapUnit(6);
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 1), 5u);
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 2), 6u);
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 3), 7u);
    // Full: another unit changes nothing.
    tapUnit(8);
    // Here 0 means that no slot is empty, as slots count from 1.
    EXPECT_EQ(decks->GetLeadingEmptyDeckSlot(1), 0);
    EXPECT_TRUE(list->isDeckChanged());

    pressBack();
    seconds(0.5f);
    ASSERT_NE(testing_support::findByText(scene, "デッキキャンセル"), nullptr);
    engine::Node* yes = testing_support::findByText(scene, "はい");
    ASSERT_NE(yes, nullptr);
    tap(yes->getParent()->convertToWorldSpace({yes->getPosition()}));
    seconds(1);
    // The taps had changed the decks in DeckSingleton itself, so leaving must put the old deck
    // back there and not merely close the page. Slot 1 has unit 1 again and slot 2 is empty.
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 1), 1u);
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 2), 0u);
    EXPECT_FALSE(list->isDeckChanged());
}

TEST_F(ListTest, ADeckWithAnEmptySlotIsRefusedByOk) {
    openList(Action::UNIT_DECK_BULK_SELECT, 2);
    // Unit 4 joins deck 2, but one unit does not fill its three slots, so OK must explain the
    // refusal and stay.
    tapUnit(3);
    tap(findWidget(list->getLayout(), "button_ok")->getWorldPosition());
    seconds(0.5f);
    EXPECT_NE(testing_support::findByText(scene, "デッキ選択失敗"), nullptr);
    EXPECT_FALSE(list->isLeaving());
}

TEST_F(ListTest, AFooterTapWithAnUnsavedDeckAsksAndOnlyYesUndoesTheEditAndGoesOn) {
    openFrame();
    openListInFrame(Action::UNIT_DECK_BULK_SELECT, 1);
    DeckSingleton* decks = DeckSingleton::GetInstance();
    tapUnit(0);
    ASSERT_TRUE(list->isDeckChanged());
    // Held apart from `list`, so the answers below can be checked against the very list that was
    // edited.
    engine::RefPtr<List> edited = list;

    tapFooter("gacha");
    ASSERT_NE(testing_support::findByText(scene, "デッキキャンセル"), nullptr);
    answer("いいえ");
    EXPECT_EQ(shownPage(), edited.get());
    EXPECT_TRUE(edited->isDeckChanged());
    // After a no the edit stands: slot 1 is still empty, since unit 1 was taken out of it.
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 1), 0u);

    tapFooter("gacha");
    answer("はい");
    // One more second on top of the one in answer, for the page switch that follows the yes.
    seconds(1);
    EXPECT_EQ(decks->GetUserDeckSlotUnitId(1, 1), 1u);
    auto* page = dynamic_cast<FramePage*>(shownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getRequest().page, E_Page::LOTTERY_TOP);
}

TEST_F(ListTest, TheTenthMaterialLeadsOnToTheFusionOnlyWhenTheGoldCoversIt) {
    // Ten ids but nine materials: unit 12 comes first as the base, and units 2 to 10 follow. Unit
    // 11, at index 10, is thus the tenth material.
    const std::vector<uint32_t> nine{12, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    openList(Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT, 0, nine);
    tapUnit(11);
    tapUnit(0);
    EXPECT_EQ(list->getListData().selectedUnitIds, nine) << "neither the base nor a deck unit is a material";
    tapUnit(10);
    EXPECT_NE(testing_support::findByText(scene, "確認"), nullptr);
    EXPECT_EQ(list->getListData().selectedUnitIds, nine) << "without the gold the tenth is not kept";
    EXPECT_FALSE(list->isLeaving());
    engine::Node* title = testing_support::findByText(scene, "確認");
    engine::Node* dialog = title;
    while (dialog && !dynamic_cast<common::dialog::DialogOK*>(dialog)) dialog = dialog->getParent();
    ASSERT_NE(dialog, nullptr);
    engine::Node* ok = testing_support::findByText(dialog, "OK");
    ASSERT_NE(ok, nullptr);
    tap(ok->getParent()->convertToWorldSpace(ok->getPosition()));
    seconds(1);
    ASSERT_EQ(testing_support::findByText(scene, "確認"), nullptr);

    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setGold(1000000);
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    // The same tap as before, now with gold in the player's row. The selection becomes the base
    // and ten materials, 11 ids, and the list goes on by itself without its OK being tapped.
    tapUnit(10);
    EXPECT_EQ(list->getListData().selectedUnitIds.size(), List::MATERIAL_LIMIT + 1);
    EXPECT_TRUE(list->isLeaving());
}

// Every unit is rare (rarity 3), so a sale always warns first.
TEST_F(ListTest, TheTenthUnitChosenForSaleAsksAtOnceAndNoEleventhJoins) {
    openList(Action::UNIT_SALE_SELECT, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Unit 11 is the tenth choice and reaches the limit, so the warning comes without a tap on OK.
    tapUnit(10);
    EXPECT_EQ(list->getListData().selectedUnitIds.size(), List::SALE_LIMIT);
    ASSERT_NE(testing_support::findByText(scene, modal::sale::WARNING_TITLE), nullptr);
    engine::Node* no = testing_support::findByText(scene, "いいえ");
    ASSERT_NE(no, nullptr);
    tap(no->getParent()->convertToWorldSpace(no->getPosition()));
    seconds(1);
    // A no takes back the tenth unit along with the sale; the nine chosen before it remain.
    EXPECT_EQ(list->getListData().selectedUnitIds, (std::vector<uint32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The back key reaches the warning above the list, not the list below it.
    tapUnit(10);
    pressBack();
    seconds(1);
    EXPECT_EQ(testing_support::findByText(scene, modal::sale::WARNING_TITLE), nullptr);
    EXPECT_FALSE(list->isLeaving());
    EXPECT_EQ(list->getListData().selectedUnitIds.size(), 9u);

    // Opened with ten already chosen, the list takes no eleventh.
    list->removeFromParent();
    list = nullptr;
    openList(Action::UNIT_SALE_SELECT, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Index 11 is unit 12. Both the size and the absence of 12 are checked, since a list that
    // swapped one unit for another would still have ten.
    tapUnit(11);
    EXPECT_EQ(list->getListData().selectedUnitIds.size(), List::SALE_LIMIT);
    EXPECT_EQ(std::count(list->getListData().selectedUnitIds.begin(), list->getListData().selectedUnitIds.end(), 12u),
              0);
}

TEST_F(ListTest, ADeckUnitCannotBeSoldAndARareSaleAsksTwice) {
    openList(Action::UNIT_SALE_SELECT);
    tapUnit(0);
    EXPECT_TRUE(list->getListData().selectedUnitIds.empty()) << "unit 1 leads deck 1";
    tap(findWidget(list->getLayout(), "button_ok")->getWorldPosition());
    seconds(1);
    EXPECT_NE(testing_support::findByText(scene, "売却するユニットが選択されていません。"), nullptr);
    // The back key closes the warning as its OK does.
    pressBack();
    seconds(1);
    EXPECT_EQ(testing_support::findByText(scene, "売却するユニットが選択されていません。"), nullptr);

    tapUnit(3);
    tapUnit(5);
    // A second tap on unit 4 takes it out again, which leaves unit 6, chosen in between.
    tapUnit(3);
    EXPECT_EQ(list->getListData().selectedUnitIds, std::vector<uint32_t>{6});
    tap(findWidget(list->getLayout(), "button_ok")->getWorldPosition());
    seconds(1);
    engine::Node* yes = testing_support::findByText(scene, "はい");
    ASSERT_NE(yes, nullptr);
    tap(yes->getParent()->convertToWorldSpace(yes->getPosition()));
    seconds(1);
    // The yes to the warning about rare units does not sell yet: a second dialog asks for
    // confirmation.
    EXPECT_NE(testing_support::findByText(scene, "売却確認"), nullptr);
}

// Held for 0.3 s, a unit's card opens and the release chooses nothing; a unit made a favourite there leaves
// the sale's selection, since a favourite is never sold.
TEST_F(ListTest, ALongPressShowsTheUnitAndAFavouriteMadeThereLeavesTheSale) {
    openList(Action::UNIT_SALE_SELECT, 0, {2, 3});
    const auto& ids = list->getUnitIds();
    // Looks up where unit 2 stands instead of counting on the order, then turns that index into a
    // cell as tapUnit does.
    const auto at = static_cast<int32_t>(std::find(ids.begin(), ids.end(), 2u) - ids.begin());
    const engine::Vec2 cell =
        list->getCellNodeWorldPosition({at % List::COLUMNS, at / List::COLUMNS + List::LEADING_ROWS});
    touches().touchBegan(0, cell);
    // Half a second is past the 0.3 s of a long press, so the card opens while the finger is still
    // down.
    seconds(0.5f);
    touches().touchEnded(0, cell);
    seconds(0.5f);
    EXPECT_EQ(list->getListData().selectedUnitIds, (std::vector<uint32_t>{2, 3})) << "the release chose nothing";
    lottery::modal::NewArrivalUnit* card = nullptr;
    // The card is a direct child of the list, so the list's own children are enough to search.
    for (engine::Node* child : list->getChildren())
        if (auto* found = dynamic_cast<lottery::modal::NewArrivalUnit*>(child)) card = found;
    ASSERT_NE(card, nullptr);
    // The favourite is set through the singleton while the card is open. The selection is checked
    // after the card has closed: unit 2 has gone from it and unit 3 stays.
    ASSERT_TRUE(UnitSingleton::GetInstance()->SetUserUnitFavorite(2, true));
    card->closeThisContent();
    seconds(0.5f);
    EXPECT_EQ(list->getListData().selectedUnitIds, (std::vector<uint32_t>{3}));
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
