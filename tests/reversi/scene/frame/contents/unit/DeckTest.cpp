/*
 * Drives the deck page by touches over a fixed set of five units and five decks, without a server.
 * SetUp stores rows in GameDataManager, the unit and deck singletons load from them, and the page
 * then shows and edits what DeckSingleton holds. Results are read from three sides: the labels and
 * pictures of the page, the slots in DeckSingleton, and the posts caught by a recorder that
 * listens on the page's parent id. The rows have to be stored before the singletons load, and the
 * singletons loaded before a page is opened.
 */
#include "reversi/scene/frame/contents/unit/Deck.h"

#include <memory>
#include <vector>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/TPlayerDeck.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/modal/DeckUnitDisposition.h"
#include "UnitPageFixtures.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using player::data::deck::DeckSingleton;
using player::data::unit::UnitSingleton;
// Given both to the page and to the recorder; the recorder listens on this id alone, so a post
// sent to another one would not be among those compared.
constexpr int32_t PARENT_ID = 5;

using fixtures::MasterUnits;
using Recorder = fixtures::PostRecorder;

// The page, counting how often it sends the decks.
class CountingDeck : public Deck {
public:
    static CountingDeck* create() { return engine::makeAutoreleased<CountingDeck>(); }
    // Counts the call and then lets the real page do its work, so the test sees the number of
    // sends without changing the behaviour.
    void updateDeck() override {
        ++updates;
        Deck::updateDeck();
    }
    int updates = 0;
};

// Deck 1 holds units 1, 2, 3 (hp 100, 200, 300), deck 2 units 4 and 5; decks 3 to 5 are empty.
class DeckTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // A skip here keeps the test body from running, but TearDown still runs, with page and
        // recorder null and the masters never opened.
        if (!hasAsset(Deck::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        masters.open();
        lib::orm::GameDataManager::Rows units;
        // The id also serves as master id, cost and hundreds of hp, so every expected sum can be
        // worked out from the unit numbers: units 4 and 5 cost 9 and have 900 hp.
        for (unsigned id = 1; id <= 5; ++id) {
            masters.storeUnit(id, {.hp = 100 * id});
            auto unit = std::make_unique<lib::orm::VPlayerUnit>();
            unit->setTPlayerUnitId(id);
            unit->setMUnitMainId(id);
            // Unit 3 alone is put at level 50, the maximum, to get the "lm" label; the others have
            // their id as level, so unit 2 reads "l2".
            unit->setLevel(id == 3 ? 50 : id);
            unit->setHp(100 * id);
            unit->setElement(1);
            unit->setRarity(3);
            unit->setCost(id);
            units.push_back(std::move(unit));
        }
        lib::orm::GameDataManager* data = lib::orm::GameDataManager::GetInstance();
        data->SetTempOrmData("v_player_unit", std::move(units));
        lib::orm::GameDataManager::Rows decks;
        for (unsigned id = 1; id <= 5; ++id) {
            auto deck = std::make_unique<lib::orm::TPlayerDeck>();
            // The row ids run from 101 to 105 while the deck numbers run from 1 to 5, so using one
            // for the other shows up in the tests.
            deck->setTPlayerDeckId(100 + id);
            deck->setDeckId(id);
            // Zero marks an empty slot. Deck 2 gets 4, 5, 0 and decks 3 to 5 get zeros throughout.
            deck->setTPlayerUnitId1(id == 1 ? 1 : id == 2 ? 4 : 0);
            deck->setTPlayerUnitId2(id == 1 ? 2 : id == 2 ? 5 : 0);
            deck->setTPlayerUnitId3(id == 1 ? 3 : 0);
            decks.push_back(std::move(deck));
        }
        data->SetTempOrmData("t_player_deck", std::move(decks));
        lib::orm::GameDataManager::Rows players;
        auto player = std::make_unique<lib::orm::VPlayerMain>();
        // The right-hand number of the cost label, as in "9/40".
        player->setCostCapacity(40);
        players.push_back(std::move(player));
        data->SetTempOrmData("v_player_main", std::move(players));
        // Both loads read the rows stored above, so they cannot be moved ahead of them.
        ASSERT_TRUE(UnitSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(DeckSingleton::GetInstance()->LoadFromGameDataManager());
        recorder = Recorder::create();
        recorder->listen({PARENT_ID});
        scene->addChild(recorder);
    }
    void TearDown() override {
        // Gives up only the fixture's own references; a node still attached to the scene is also
        // held by the scene.
        page = nullptr;
        recorder = nullptr;
        UnitSingleton::Destroy();
        DeckSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        masters.close();
        SceneStage::TearDown();
    }
    // Sets the deck, the parent id and the post target before the page joins the scene, then lets
    // half a second pass so that touches meet a page that has settled.
    void open(int32_t deckId) {
        page = CountingDeck::create();
        auto data = std::make_unique<Deck::DeckPrepareData>();
        data->deckId = deckId;
        page->prepare(std::move(data));
        page->setParentNotificationId(PARENT_ID);
        page->setPostTarget(recorder.get());
        scene->addChild(page);
        seconds(0.5f);
    }
    static std::string textIn(engine::ui::Widget* root, const char* name) {
        engine::ui::Widget* found = findWidget(root, name);
        if (auto* label = dynamic_cast<engine::ui::Text*>(found)) return label->getStringValue();
        if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found)) return bitmap->getStringValue();
        return "<none>";
    }
    std::string text(const char* name) const { return textIn(page->getLayout(), name); }
    // Unlike the text lookup this needs the widget to exist, as the result is used without a null
    // check.
    bool shown(const std::string& name) const { return findWidget(page->getLayout(), name)->isVisible(); }
    // Looks inside the shown deck's page first, because the widget names repeat on each deck page
    // and a search from the layout could find another deck's slot.
    engine::Vec2 slotPoint(int32_t slot) const {
        engine::ui::Widget* box =
            findWidget(page->getDeckPage(page->getShownDeckId()), "deck_unit_" + std::to_string(slot));
        return findWidget(box, "image_deckslot_" + std::to_string(slot))->getWorldPosition();
    }
    // Gives null when the tap opened no overlay, so callers assert on the result before using it.
    modal::DeckUnitDisposition* openDisposition() {
        tap(findWidget(page->getLayout(), "button_change_disposal")->getWorldPosition());
        frames(2);
        for (const auto& child : page->getChildren())
            if (auto* overlay = dynamic_cast<modal::DeckUnitDisposition*>(child.get())) return overlay;
        return nullptr;
    }
    // A drag from the picture of slot `from` to `to`, held for `heldSeconds` first.
    void drag(modal::DeckUnitDisposition* overlay, int32_t from, engine::Vec2 to, float heldSeconds) {
        const engine::Vec2 start = overlay->getSlotPicture(from)->getWorldPosition();
        touches().touchBegan(0, start);
        // With a hold of zero no frame runs between press and move, which is the quick drag that
        // never shows the picture.
        if (heldSeconds > 0) seconds(heldSeconds);
        touches().touchMoved(0, to);
        touches().touchEnded(0, to);
        frames(1);
    }
    // Reads the slots from the singleton and not from the page, so it tells whether an edit was
    // really stored.
    static std::vector<unsigned> deck(unsigned id) {
        std::vector<unsigned> units;
        for (int slot = 1; slot <= 3; ++slot)
            units.push_back(DeckSingleton::GetInstance()->GetUserDeckSlotUnitId(id, slot));
        return units;
    }

    MasterUnits masters;
    engine::RefPtr<Recorder> recorder;
    engine::RefPtr<CountingDeck> page;
};

TEST_F(DeckTest, TheRequestedDeckShowsWithItsSumsLampAndArrows) {
    open(2);
    EXPECT_EQ(page->getShownDeckId(), 2u);
    EXPECT_EQ(text("label_deck_no"), "2");
    // Units 4 and 5: cost 4 + 5 = 9 and hp 400 + 500 = 900.
    EXPECT_EQ(text("label_sum_cost"), "9/40");
    EXPECT_EQ(text("label_sum_hp"), "900");
    EXPECT_TRUE(shown("light_select_on_2"));
    EXPECT_FALSE(shown("light_select_on_1"));
    EXPECT_TRUE(shown("button_arrow_left"));
    EXPECT_TRUE(shown("button_arrow_right"));
    EXPECT_EQ(DeckSingleton::GetLastSelectedDeckId(), 2u);
    // Deck 2's third slot is empty; deck 1's unit at the maximum level reads "lm".
    EXPECT_FALSE(findWidget(page->getDeckPage(2), "deck_unit_3")->isVisible());
    EXPECT_EQ(textIn(findWidget(page->getDeckPage(1), "deck_unit_3"), "bitmap_label_level"), "lm");

    // The first page leaves the scene before the second opens, so that two deck pages do not share
    // the touches.
    page->removeFromParent();
    open(1);
    EXPECT_FALSE(shown("button_arrow_left")) << "no deck before the first";
    EXPECT_EQ(text("label_sum_hp"), "600");
}

TEST_F(DeckTest, ATapOnAUnitOpensTheListForItsSlotOnce) {
    open(1);
    tap(slotPoint(2));
    EXPECT_TRUE(page->isLeaving());
    // These two taps land while the page is already leaving. Either would add a post of its own if
    // it still counted, and the single expected post would no longer match.
    tap(slotPoint(3));
    tap(findWidget(page->getLayout(), "button_bulk_select")->getWorldPosition());
    seconds(0.5f);
    // The last two values are the deck and the slot: deck 1, slot 2.
    const std::vector<Recorder::Post> expected{
        {PARENT_ID, Action::UNIT_DECK_EDIT, Action::UNIT_DECK_BULK_SELECT, {}, 1, 2}};
    EXPECT_EQ(recorder->posts, expected);
}

TEST_F(DeckTest, ALongPressShowsTheUnitInsteadOfOpeningTheList) {
    open(1);
    touches().touchBegan(0, slotPoint(2));
    // Held well beyond a tap; the release that follows must not count as a tap as well, hence the
    // empty posts and the page that is not leaving.
    seconds(0.8f);
    touches().touchEnded(0, slotPoint(2));
    seconds(0.5f);
    const lottery::modal::NewArrivalUnit* shown = nullptr;
    for (const auto& child : page->getChildren())
        if (auto* modal = dynamic_cast<lottery::modal::NewArrivalUnit*>(child.get())) shown = modal;
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->getUnit(), nullptr);
    EXPECT_EQ(shown->getUnit()->getTPlayerUnitId(), 2u);
    EXPECT_TRUE(recorder->posts.empty());
    EXPECT_FALSE(page->isLeaving());
}

TEST_F(DeckTest, BulkSelectStartsAtTheFirstSlot) {
    open(2);
    tap(findWidget(page->getLayout(), "button_bulk_select")->getWorldPosition());
    seconds(0.5f);
    // No slot was touched, so the post names deck 2 with slot 1.
    const std::vector<Recorder::Post> expected{
        {PARENT_ID, Action::UNIT_DECK_EDIT, Action::UNIT_DECK_BULK_SELECT, {}, 2, 1}};
    EXPECT_EQ(recorder->posts, expected);
}

TEST_F(DeckTest, DraggingAUnitOntoAnotherSwapsThemAndTheBackButtonSendsTheEdit) {
    open(1);
    // Held, so that the overlay can be looked at once it has closed.
    engine::RefPtr<modal::DeckUnitDisposition> overlay = openDisposition();
    ASSERT_NE(overlay, nullptr);

    // Released outside the pictures: nothing changes.
    drag(overlay.get(), 1, {320, 40}, 0.2f);
    EXPECT_EQ(deck(1), (std::vector<unsigned>{1, 2, 3}));
    // Held long enough, the drag shows the unit under the finger.
    const engine::Vec2 third = overlay->getSlotPicture(3)->getWorldPosition();
    touches().touchBegan(0, overlay->getSlotPicture(1)->getWorldPosition());
    seconds(0.1f);
    EXPECT_TRUE(overlay->isDragSpriteShown());
    touches().touchEnded(0, third);
    frames(1);
    EXPECT_FALSE(overlay->isDragSpriteShown());
    // Slots 1 and 3 change places and slot 2 stays: 1, 2, 3 becomes 3, 2, 1.
    EXPECT_EQ(deck(1), (std::vector<unsigned>{3, 2, 1}));
    // A press too short for the drag picture still swaps.
    drag(overlay.get(), 2, overlay->getSlotPicture(1)->getWorldPosition(), 0);
    // Starts from the order the last drag left: swapping slots 2 and 1 turns 3, 2, 1 into 2, 3, 1.
    EXPECT_EQ(deck(1), (std::vector<unsigned>{2, 3, 1}));
    // The page below follows: unit 2 now leads deck 1.
    EXPECT_EQ(text("label_sum_hp"), "600");
    // The hp sum is the same in any order of these units, so this label is what proves that the
    // page was redrawn.
    EXPECT_EQ(textIn(findWidget(page->getDeckPage(1), "deck_unit_1"), "bitmap_label_level"), "l2");

    // The overlay's copy of the reorder button stands where the page's does.
    tap(findWidget(page->getLayout(), "button_change_disposal")->getWorldPosition());
    frames(2);
    EXPECT_EQ(overlay->getParent(), nullptr) << "the button closes the overlay";

    // The edit must still be waiting here, as the step back is what sends it.
    EXPECT_FALSE(DeckSingleton::GetInstance()->GetUpdatedDeckSlotMap().empty());
    pressBack();
    frames(2);
    EXPECT_EQ(page->updates, 1) << "leaving by back sends the edit";
    ASSERT_FALSE(recorder->posts.empty());
    EXPECT_EQ(recorder->posts.back().toAction, Action::UNIT_MENU_SWITCH);
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
