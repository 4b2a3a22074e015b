// Draws the unit list and its sort panel at both design heights and saves each as a PNG, to be looked at:
// in MQ_SCREENSHOT_DIR when set, else in a temporary folder that goes with the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "../../FramePlayerData.h"
#include "engine/core/Application.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VPlayerMain.h"
#include "lib/orm/VPlayerUnit.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/unit/NewUnitSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/frame/BaseFrame.h"
#include "reversi/scene/frame/CCNotificationUnit.h"
#include "reversi/scene/frame/UnitMenu.h"
#include "reversi/util/CCNotificationManager.h"
#include "reversi/scene/frame/contents/unit/CollectionBook.h"
#include "reversi/scene/frame/contents/unit/Deck.h"
#include "reversi/scene/frame/contents/unit/Detail.h"
#include "reversi/scene/frame/contents/unit/List.h"
#include "reversi/scene/frame/contents/unit/modal/Expansion.h"
#include "support/NodeTree.h"
#include "UnitPageFixtures.h"
#include "reversi/scene/frame/contents/unit/Pages.h"
#include "reversi/unit/MasterRecords.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/frame/FrameOnly.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using look::WIDTH;
using player::data::tutorial::TutorialExperience;

// Sample units whose pictures the sample game data draws.
constexpr unsigned FIRST_MASTER = 101;
// The ids sent are 1 to 23, and the masters behind them run from 101 to 123.
constexpr unsigned UNIT_COUNT = 23;

using frame::fixtures::FrameOnly;

using fixtures::MasterUnits;

// Each test runs once per design height, which is the test's parameter. SetUp builds a whole
// off-screen application around a single frame, and the tests drive it with real touches and page
// requests. What they check is mainly that each page opens; the pictures themselves are left to
// the eye.
class ListLookTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once and the test body is not run, but TearDown still
        // is. TearDown therefore has to cope with an application that was never made.
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/" + List::LAYOUT_FILE))
            GTEST_SKIP() << "no assets built";
        const float height = GetParam();
        look::prepareDesign(height);
        std::unique_ptr<engine::DisplayHost> display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
        TutorialExperience::SetTutorialDisped(TutorialExperience::MENU_TUTORIAL_BITS | UnitMenu::DECK_TUTORIAL);
        // The masters have to be open before sendUnits, which stores one master record for each
        // unit.
        masters.open();
        sendUnits();
        RegisterPages();
        auto game = std::make_unique<FrameOnly>();
        // The raw pointer is taken before the application receives ownership of the delegate, so
        // it is good only while the application lives.
        delegate = game.get();
        application =
            std::make_unique<engine::Application>(std::move(game), engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
        steps(30);
    }
    void TearDown() override {
        // The application goes first, and the frame and its pages with it, while the singletons
        // they work with still exist. The engine itself is reset last.
        application.reset();
        UpperMenu::Destroy();
        PageMaker::Destroy();
        common::ListScrollObserverSingleton::Destroy();
        player::data::unit::UnitSingleton::Destroy();
        player::data::deck::DeckSingleton::Destroy();
        reversi::unit::NewUnitSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        TutorialExperience::Reset();
        reversi::constant::ConstantSingleton::Destroy();
        masters.close();
        look::resetEngine();
    }
    void sendUnits() {
        lib::orm::GameDataManager::Rows units;
        for (unsigned n = 0; n < UNIT_COUNT; ++n) {
            const unsigned master = FIRST_MASTER + n % 30;
            // The master gets the same attack as the player's unit below. With 23 units the
            // remainder by 30 does not wrap, so no two units share a master.
            masters.storeUnit(master, {.attack = 100 + 37 * n});
            auto unit = std::make_unique<lib::orm::VPlayerUnit>();
            unit->setTPlayerUnitId(n + 1);
            unit->setMUnitMainId(master);
            // The fifth unit (n = 4, id 5) has level 50 and the others have n + 1, so the list
            // shows one level out of line with its neighbours.
            unit->setLevel(n == 4 ? 50 : 1 + n);
            unit->setAttack(100 + 37 * n);
            unit->setElement(1 + n % 5);
            unit->setRarity(1 + n % 6);
            // The remainders spread the variety over the icons: favourites fall on n = 2, 9 and
            // 16, which are the ids 3, 10 and 17, elements cycle through 1 to 5 and rarities
            // through 1 to 6.
            unit->setIsFavorite(n % 7 == 2);
            unit->setCreatedAt(1000 + n);
            units.push_back(std::move(unit));
        }
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_unit", std::move(units));
        // A few new units, the deck leader among them, so that NEW shows on plain and in-use icons.
        reversi::unit::NewUnitSingleton::GetInstance()->Add(std::vector<unsigned>{1, 2, 9, 16});
        lib::orm::GameDataManager::Rows players;
        auto player = std::make_unique<lib::orm::VPlayerMain>();
        player->setUnitCapacity(60);
        player->setCostCapacity(40);
        players.push_back(std::move(player));
        lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
        frame::fixtures::sendFiveDecks(1);
        // Both singletons fill themselves from the rows handed over above, so these calls come
        // after the units and the decks are set.
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
        ASSERT_TRUE(player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager());
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            application->step();
            // The pause gives the background loading of pictures some real time between frames;
            // without it, a count of steps could run out before a picture is ready.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The press and the release are a frame apart, so the scene runs once with the finger down
    // before it sees the tap end.
    void tapAt(engine::Vec2 at) {
        engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
        touches.touchBegan(0, at);
        steps(1);
        touches.touchEnded(0, at);
        steps(1);
    }
    // The list once the frame shows it (its pictures load in the background first), or null.
    List* waitForList(BaseFrame* frame) { return waitForPage<List>(frame); }
    // The list opened from the unit menu, settled; null when it did not open.
    List* openListFromMenu(BaseFrame* frame) {
        // The menu gets 40 steps to come in before the panel's position is read, since the tap
        // goes to the place the panel has at that moment.
        frame->getUnitMenu()->switchAppearation();
        steps(40);
        tapAt(findWidget(frame->getUnitMenu()->getLayout(), "menu_panel_list")->getWorldPosition());
        List* list = waitForList(frame);
        if (list) steps(60);
        return list;
    }
    // The page of type `Page` once the frame shows it, or null.
    template <class Page>
    Page* waitForPage(BaseFrame* frame) {
        // Gives up after 600 steps, at least 0.6 s of pauses besides the frames themselves. A page
        // that exists but is still hidden does not count, so the caller gets a page that is
        // already on show.
        for (int wait = 0; wait < 600; ++wait) {
            steps(1);
            for (const auto& child : frame->getChildren())
                if (auto* page = dynamic_cast<Page*>(child.get()); page && page->isVisible()) return page;
        }
        return nullptr;
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "unit", what, GetParam()); }

    MasterUnits masters;
    testing_support::TempFolder temp;
    std::unique_ptr<engine::Application> application;
    // Not owned: the application holds it. The tests reach the frame through it.
    FrameOnly* delegate = nullptr;
};

TEST_P(ListLookTest, TheListAndItsSortPanel) {
    BaseFrame* frame = delegate->frame.get();
    List* list = openListFromMenu(frame);
    ASSERT_NE(list, nullptr);
    shoot("list");
    // The order is set on the list directly, without the panel, so the second picture shows only
    // its effect. The highest attack sent is 100 + 37 * 22 = 914, that of unit 23.
    list->setSortType(List::E_Sort_Type::AttackDesc);
    steps(90);
    shoot("list-attack");
    list->onSortButton();
    steps(40);
    shoot("sort");
}

TEST_P(ListLookTest, TheSaleChoiceAndItsWarning) {
    BaseFrame* frame = delegate->frame.get();
    CCNotificationUnit* unit = CCNotificationUnit::create();
    unit->toAction = Action::UNIT_SALE_SELECT;
    // These six have the rarities 2, 3, 5, 6, 1 and 3. Rare units among them are what makes the OK
    // below bring up a warning.
    unit->unitIds = {2, 3, 5, 6, 7, 9};
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_UNIT_MENU, unit);
    // The request is posted through the page now on show, as that page would do it itself. The
    // loop ends right after the post, so it does not go on over children that the page switch may
    // change.
    for (const auto& child : frame->getChildren())
        if (auto* page = dynamic_cast<BaseContent*>(child.get()); page && page->isVisible()) {
            page->postContentCCNotification(frame, notification, true);
            break;
        }
    List* list = waitForList(frame);
    ASSERT_NE(list, nullptr);
    steps(60);
    shoot("sale");
    tapAt(findWidget(list->getLayout(), "button_ok")->getWorldPosition());
    steps(60);
    shoot("sale-warning");
}

TEST_P(ListLookTest, TheDetailTheCollectionBookAndTheBoxExpansion) {
    BaseFrame* frame = delegate->frame.get();
    List* list = openListFromMenu(frame);
    ASSERT_NE(list, nullptr);
    // A cell is named column first, then row. The rows before LEADING_ROWS hold no units, so this
    // is the second unit of the first row.
    tapAt(list->getCellNodeWorldPosition({1, List::LEADING_ROWS}));
    Detail* detail = waitForPage<Detail>(frame);
    ASSERT_NE(detail, nullptr);
    steps(90);
    shoot("detail");

    CCNotificationUnit* unit = CCNotificationUnit::create();
    unit->toAction = Action::UNIT_COLLECTION_BOOK;
    util::CCNotificationManager* notification = util::CCNotificationManager::create();
    notification->setCCNotificationData(BaseFrame::ID_UNIT_MENU, unit);
    detail->postContentCCNotification(frame, notification, true);
    CollectionBook* book = waitForPage<CollectionBook>(frame);
    ASSERT_NE(book, nullptr);
    steps(40);
    shoot("book");

    // This replaces the player row from sendUnits. The new row and constant 46 are in place before
    // the dialog is created: a capacity of 60, well under the stored 300, and 12 jewels.
    lib::orm::GameDataManager::Rows players;
    auto player = std::make_unique<lib::orm::VPlayerMain>();
    player->setUnitCapacity(60);
    player->setJewel(12);
    players.push_back(std::move(player));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData("v_player_main", std::move(players));
    lib::orm::MConstMain largest;
    largest.setMConstMainId(46);
    largest.setConstIntValue(300);
    masters.storeMaster(largest, 46);
    modal::Expansion* expansion = modal::Expansion::create();
    book->addChild(expansion);
    steps(40);
    shoot("expansion-offer");
    engine::Node* expand = testing_support::findByText(frame, "拡張する");
    ASSERT_NE(expand, nullptr);
    // A label's position is in its parent's coordinates, so the parent converts it to the world
    // position that a touch needs.
    tapAt(expand->getParent()->convertToWorldSpace(expand->getPosition()));
    steps(40);
    shoot("expansion-confirm");
}

TEST_P(ListLookTest, TheDeckPagesAndTheReorderOverlay) {
    BaseFrame* frame = delegate->frame.get();
    frame->getUnitMenu()->switchAppearation();
    steps(40);
    tapAt(findWidget(frame->getUnitMenu()->getLayout(), "menu_panel_edit_deck")->getWorldPosition());
    Deck* deck = waitForPage<Deck>(frame);
    ASSERT_NE(deck, nullptr);
    steps(60);
    shoot("deck");
    // The overlay is opened by its button on the deck page, and 30 steps pass before the picture
    // is taken.
    tapAt(findWidget(deck->getLayout(), "button_change_disposal")->getWorldPosition());
    steps(30);
    shoot("deck-reorder");
}

// The four tests run at both heights, eight runs in all; gtest tells the two apart by the index at
// the end of the test name.
INSTANTIATE_TEST_SUITE_P(Heights, ListLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::frame::contents::unit
