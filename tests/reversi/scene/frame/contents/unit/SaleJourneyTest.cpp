// The sale box and the list's sale choice against the local server, driven by touches: a mixed box asks
// twice and sells exactly its units for the price it showed; a held unit dragged out leaves the box; a tap
// leads to the list, where deck units and favourites cannot be chosen and a sale raises the header's gold.
#include "reversi/scene/frame/contents/unit/Sale.h"
#include "reversi/scene/frame/contents/unit/List.h"

#include <algorithm>
#include <vector>

#include "ForgeStage.h"
#include "engine/widgets/Text.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/unit/modal/sale/SaleDialogs.h"
#include "support/NodeTree.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using fixtures::BASE_MASTER;
using fixtures::MATERIAL_MASTER;
using player::data::unit::UnitSingleton;

// Runs on the forge stage, whose helpers give units and gold on the local server and take touches.
// A test sets up the server first, then fetches, then opens the page, because the page and the
// price sums work from the fetched copy and not from the server itself.
class SaleJourneyTest : public fixtures::ForgeStage {
protected:
    void SetUp() override {
        ForgeStage::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to ask for
        // itself before it goes on.
        if (IsSkipped()) return;
        if (!hasAsset(Sale::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
    }
    // The references go first, so that no page outlives the stage. The header is a singleton: its
    // reference is dropped before Destroy, and the next test starts with a new one.
    void TearDown() override {
        page = nullptr;
        list = nullptr;
        header = nullptr;
        UpperMenu::Destroy();
        ForgeStage::TearDown();
    }
    // Builds the sale page through PageMaker with `ids` as the box's units, then gives it half a
    // second. A failed ASSERT here leaves only this helper, not the calling test.
    void open(std::vector<uint32_t> ids) {
        PageRequest request;
        request.page = E_Page::UNIT_SALE;
        request.unitIds = std::move(ids);
        page = dynamic_cast<Sale*>(PageMaker::Make(request));
        ASSERT_NE(page, nullptr);
        // What the page posts under id 5 goes to the recorder, where the tests read it back from
        // recorder->posts.
        page->setParentNotificationId(5);
        page->setPostTarget(recorder.get());
        scene->addChild(page);
        seconds(0.5f);
    }
    // Slots count from 1: with the box {first, second, third}, slot(2) holds the second unit.
    engine::ui::Widget* slot(int k) const {
        return findWidget(page->getLayout(), "layer_sale_unit_" + std::to_string(k));
    }
    // Half the content size is a point in the widget's own space, so it is turned into world space
    // before it can serve as a touch position.
    engine::Vec2 centre(engine::ui::Widget* widget) const {
        const engine::Size size = widget->getContentSize();
        return widget->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Taps the button of the open dialog that shows `text`. A label's position is in its parent's
    // space, hence the conversion through the parent. The wait afterwards lets the next dialog
    // come up, so two calls in a row answer two dialogs. If the text isn't there, the failure
    // prints the node tree.
    void answer(const char* text) {
        engine::Node* label = testing_support::findByText(scene, text);
        ASSERT_NE(label, nullptr) << text << testing_support::describeTree(scene.get());
        tap(label->getParent()->convertToWorldSpace(label->getPosition()));
        seconds(0.5f);
    }

    // The list in its sale mode, under the header as the frame shows it.
    void openList() {
        header = UpperMenu::getInstance();
        scene->addChild(header.get());
        PageRequest request;
        request.page = E_Page::UNIT_LIST;
        request.toAction = Action::UNIT_SALE_SELECT;
        request.fromAction = Action::UNIT_MENU;
        list = dynamic_cast<List*>(PageMaker::Make(request));
        ASSERT_NE(list, nullptr);
        list->setParentNotificationId(5);
        list->setPostTarget(recorder.get());
        // The list is handed the header it shares the scene with; the last test reads the gold
        // there after a sale.
        list->setUpperMenu(header.get());
        scene->addChild(list);
        seconds(0.5f);
    }
    // Turns a unit id into the grid cell that shows it. Columns fill first, and the leading rows
    // that hold no units are added to the row: with 5 columns, index 7 would be column 2 in the
    // second row of units. An id that isn't listed gives an index equal to the size, which the
    // ASSERT catches before any cell is asked for.
    void tapUnit(unsigned id) {
        const std::vector<uint32_t>& ids = list->getUnitIds();
        const auto index = static_cast<int32_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        ASSERT_LT(static_cast<std::size_t>(index), ids.size()) << id;
        tap(list->getCellNodeWorldPosition({index % List::COLUMNS, index / List::COLUMNS + List::LEADING_ROWS}));
        seconds(0.5f);
    }
    // Reads the label as the player sees it, so it can differ from serverGold() until the header
    // is updated.
    std::string headerGold() const {
        return findWidget<engine::ui::Text>(header->getRootWidgetOfHeader(), "label_gold")->getStringValue();
    }

    engine::RefPtr<Sale> page;
    engine::RefPtr<List> list;
    engine::RefPtr<UpperMenu> header;
};

TEST_F(SaleJourneyTest, AMixedBoxAsksTwiceAndSellsExactlyItsUnits) {
    // The base master is of rarity 2, so a third unit of rarity 3 makes the box mixed.
    storeBoth(unitMaster(fixtures::EVOLVED_MASTER, 1, 3), fixtures::EVOLVED_MASTER);
    const unsigned common = giveUnit(MATERIAL_MASTER, 3);
    const unsigned rare = giveUnit(fixtures::EVOLVED_MASTER, 2);
    const unsigned kept = giveUnit(BASE_MASTER, 1);
    setGold(100);
    // Comes after the last change on the server, since units given later would be unknown to the
    // page and to GetSumUnitPrice.
    fetchUnitsAndDecks();
    open({common, rare});
    // Taken before the sale: afterwards the two units are no longer in the singleton to be summed.
    const unsigned price = UnitSingleton::GetInstance()->GetSumUnitPrice({common, rare});
    EXPECT_EQ(findWidget<engine::ui::Text>(page->getLayout(), "label_need_money_value")->getStringValue(),
              std::to_string(price));

    tapWidget(findWidget(page->getLayout(), "button_sale"));
    seconds(0.5f);
    // This answers the warning that the mixed box raises; the confirmation with the price comes
    // only after it.
    answer("はい");
    EXPECT_NE(testing_support::findByText(scene, std::to_string(price)), nullptr) << "the confirmation's price";
    answer("はい");
    settle();
    EXPECT_EQ(serverGold(), 100 + price);
    EXPECT_FALSE(UnitSingleton::GetInstance()->IsExistUserUnit(common));
    EXPECT_FALSE(UnitSingleton::GetInstance()->IsExistUserUnit(rare));
    // The unit outside the box shows that nothing beyond the box was sold.
    EXPECT_TRUE(UnitSingleton::GetInstance()->IsExistUserUnit(kept));
    EXPECT_TRUE(page->getSaleList().empty());
    // An emptied box leaves nothing to sell, so the button must no longer take touches.
    EXPECT_FALSE(findWidget(page->getLayout(), "button_sale")->isTouchEnabled());
}

TEST_F(SaleJourneyTest, AHeldUnitDraggedOutLeavesTheBoxAndATapOpensTheList) {
    const unsigned first = giveUnit(MATERIAL_MASTER, 1);
    const unsigned second = giveUnit(MATERIAL_MASTER, 2);
    const unsigned third = giveUnit(MATERIAL_MASTER, 3);
    fetchUnitsAndDecks();
    open({first, second, third});

    // Held on slot 2 for over half a second, the unit lifts; let go over its own slot, it stays.
    touches().touchBegan(0, centre(slot(2)));
    seconds(0.6f);
    ASSERT_NE(page->getDragSprite(), nullptr);
    touches().touchEnded(0, centre(slot(2)));
    frames(2);
    EXPECT_EQ(page->getDragSprite(), nullptr);
    EXPECT_EQ(page->getSaleList(), (std::vector<uint32_t>{first, second, third}));
    // A hold that ends on its own slot must not count as a tap as well, or the list would open
    // here.
    EXPECT_TRUE(recorder->posts.empty());

    // Let go outside, it leaves the box and the later units move up.
    touches().touchBegan(0, centre(slot(2)));
    seconds(0.6f);
    ASSERT_NE(page->getDragSprite(), nullptr);
    touches().touchMoved(0, {320, 900});
    touches().touchEnded(0, {320, 900});
    frames(2);
    // Only the second unit is gone; the third keeps its place in the order and now follows the
    // first.
    EXPECT_EQ(page->getSaleList(), (std::vector<uint32_t>{first, third}));
    EXPECT_TRUE(recorder->posts.empty());

    // A short tap, even on an empty slot, opens the list in its sale mode with the box's units.
    tapWidget(slot(7));
    seconds(0.5f);
    // Exactly one post also shows that neither drag posted anything. It is asserted because the
    // next lines index posts[0].
    ASSERT_EQ(recorder->posts.size(), 1u);
    EXPECT_EQ(recorder->posts[0].toAction, Action::UNIT_SALE_SELECT);
    EXPECT_EQ(recorder->posts[0].fromAction, Action::UNIT_SALE);
    EXPECT_EQ(recorder->posts[0].unitIds, (std::vector<uint32_t>{first, third}));
}

TEST_F(SaleJourneyTest, TheListRefusesDeckUnitsAndFavouritesAndAMixedSaleAsksTwiceAndRaisesTheHeadersGold) {
    storeBoth(unitMaster(fixtures::EVOLVED_MASTER, 1, 3), fixtures::EVOLVED_MASTER);
    const unsigned common = giveUnit(MATERIAL_MASTER, 3);
    const unsigned rare = giveUnit(fixtures::EVOLVED_MASTER, 2);
    const unsigned leader = giveUnit(BASE_MASTER, 1);
    const unsigned favourite = giveUnit(MATERIAL_MASTER, 4);
    putInDeck(leader);
    setGold(100);
    fetchUnitsAndDecks();
    // The favourite is set on the server after the first fetch, so the singleton has to load again
    // before it knows of it. The check that follows makes sure the refusal below is tested on a
    // real favourite.
    ask("unit/deck/favorite", {{"favorite_t_player_unit_id_list", std::to_string(favourite)}});
    ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
    ASSERT_TRUE(UnitSingleton::GetInstance()->GetUserUnit(favourite)->isFavorite());
    openList();
    // Brings the label to the starting 100, the base for the comparison after the sale.
    header->updateMenu();
    ASSERT_EQ(headerGold(), "100");

    tapUnit(leader);
    tapUnit(favourite);
    EXPECT_TRUE(list->getListData().selectedUnitIds.empty()) << "a deck unit and a favourite are not for sale";
    tapUnit(common);
    tapUnit(rare);
    // The selection keeps the order of the taps.
    ASSERT_EQ(list->getListData().selectedUnitIds, (std::vector<uint32_t>{common, rare}));
    const unsigned price = UnitSingleton::GetInstance()->GetSumUnitPrice({common, rare});
    // With a price of 0 the gold would stay at 100 and the checks on it would prove nothing.
    ASSERT_GT(price, 0u);

    tapWidget(findWidget(list->getLayout(), "button_ok"));
    seconds(0.5f);
    ASSERT_NE(testing_support::findByText(scene, modal::sale::WARNING_TITLE), nullptr) << "the rare unit warns first";
    answer("はい");
    ASSERT_NE(testing_support::findByText(scene, "売却確認"), nullptr);
    answer("はい");
    settle();
    seconds(0.5f);
    EXPECT_EQ(serverGold(), 100 + price);
    // The header has to follow without another updateMenu() call from the test.
    EXPECT_EQ(headerGold(), std::to_string(100 + price));
    for (unsigned sold : {common, rare}) EXPECT_FALSE(UnitSingleton::GetInstance()->IsExistUserUnit(sold)) << sold;
    for (unsigned kept : {leader, favourite}) EXPECT_TRUE(UnitSingleton::GetInstance()->IsExistUserUnit(kept)) << kept;
    // Fetched again after the sale. The two counts add up to 0 only if neither sold unit is still
    // listed.
    const std::vector<uint32_t>& listed = list->getUnitIds();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), common) + std::count(listed.begin(), listed.end(), rare), 0);
    EXPECT_TRUE(list->getListData().selectedUnitIds.empty());
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
