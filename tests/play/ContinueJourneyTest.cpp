// The continue after a lost battle, against the game's own local server: the offer shows the player's jewels;
// with none the server refuses (10107) and the jewel shop opens over the battle; after a purchase the offer
// comes back with the new count and the continue goes through. A failed call (status 500) also brings the
// offer back, and so does the way back out of the shop, also when its product list failed.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <string>

#include "engine/files/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/UserDefault.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/JewelShopLink.h"
#include "reversi/scene/battle/modal/ResultLose.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogWideOkCancel.h"
#include "reversi/scene/frame/contents/shop/List.h"
#include "reversi/scene/frame/contents/shop/Pages.h"
#include "reversi/scene/frame/contents/shop/modal/AgeConfirm.h"
#include "reversi/scene/frame/contents/shop/modal/JewelConfirm.h"
#include "reversi/scene/system/layer/NetworkPrepare.h"
#include "reversi/util/CCNotificationManager.h"
#include "server/LocalServer.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"
#include "support/PlayerRegistration.h"

namespace {

using reversi::scene::battle::modal::JewelShopLink;
using reversi::scene::battle::modal::ResultLose;
using reversi::scene::common::dialog::DialogOK;
using reversi::scene::common::dialog::DialogWideOkCancel;
using testing_support::GameDriver;

// Registered with battle->addCCNotification() in SetUp and handed to the modal in lose(). Both
// must use the same id, or the modal's result never reaches Battle::heard.
constexpr int LOSE_ID = static_cast<int>(reversi::scene::battle::E_CCNotification_Id::LoseModal);
constexpr int QUEST_STAGE = 101;

// The battle scene's stand-in: it sends what the way into a battle sends and hears the lose modal.
class Battle : public reversi::scene::AbstractBaseScene {
public:
    static Battle* create() { return engine::makeAutoreleased<Battle>(); }
    // Sends one call and returns at once; the caller waits with settle() until `answered` is true.
    // A failed ASSERT_TRUE leaves only this function, so the caller goes on and its own wait then
    // fails.
    void ask(const char* category, const std::vector<RequestData>& params) {
        // Cleared before sending, so that a wait cannot end on the answer to an earlier call.
        answered = false;
        ASSERT_TRUE(sendRequest(category, params, &Battle::onAnswer)) << category;
    }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse* response) {
        // The result is stored before `answered` is raised, and 0 is the success that SetUp
        // expects.
        result = responseHandling(response, nullptr, false, false, true);
        answered = true;
    }
    void heard(engine::Ref* payload) {
        auto* notification = dynamic_cast<reversi::util::CCNotificationManager*>(payload);
        auto* data = notification ? notification->getCCNotificationObjectAs<ResultLose::CCNotificationData>() : nullptr;
        // A notification without the modal's data is kept as -1, so it fails the comparisons with
        // CONTINUE or GIVE_UP instead of going unseen.
        results.push_back(data ? data->loseResult : -1);
    }
    bool answered = false;
    // Starts at a value other than 0, so a result that was never set cannot pass for a success.
    int result = -2;
    // Only ever appended to. Comparing the whole vector therefore also proves that the modal
    // reported exactly once.
    std::vector<int> results;
};

// Each test begins with a freshly registered player whose stage has been started and with a Battle
// in the scene. The tests add the lose modal themselves, since some set the jewels first.
class ContinueJourneyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server plays its stages from the built masters.
        testing_support::SkipWithoutAssets();
        // A skip raised in a helper returns only from that helper; without this check the set-up
        // would go on without its assets.
        if (IsSkipped()) return;
        // These singletons outlive a single test, so they are cleared here as well as in TearDown.
        reversi::scene::common::KeypadStackSingleton::Destroy();
        JewelShopLink::Destroy();
        ASSERT_TRUE(driver.started());
        ASSERT_NE(driver.quietScene(), nullptr);
        battle = Battle::create();
        driver.scene()->addChild(battle);
        battle->addCCNotification(battle.get(), LOSE_ID, &Battle::heard);
        // Registration comes before any other call: it gives the player the identifier by which
        // setJewels() and storedJewels() find the server's row.
        ASSERT_TRUE(testing_support::registerPlayer(driver));
        battle->ask("quest/stage/start", {{"m_stage_main_id", std::to_string(QUEST_STAGE)},
                                          {"current_deck_id", "1"},
                                          {"assistor_t_player_main_id", "0"},
                                          {"quest_play_mode", "1"},
                                          {"multi_play_type", "1"},
                                          {"multi_flag", "0"}});
        ASSERT_TRUE(settle([&] { return battle->answered; }));
        ASSERT_EQ(battle->result, 0);
    }
    // Runs after a skipped or failed SetUp too, when `battle` may still be null. Destroying
    // JewelShopLink here also drops callbacks that captured a test's local variables by reference.
    void TearDown() override {
        battle = nullptr;
        JewelShopLink::Destroy();
        lib::orm::GameDataManager::resetInstance();
        reversi::scene::common::KeypadStackSingleton::Destroy();
    }
    bool settle(const std::function<bool()>& done) { return driver.settle(done); }
    // The player's jewels in the server's store.
    void setJewels(int jewels) {
        // A second connection to the file the server is using. The path is joined without a
        // separator, so dataFolder() has to end in one.
        SQLite::Database database(driver.dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READWRITE);
        // Waits up to five seconds for a lock held by the server instead of failing at once.
        database.setBusyTimeout(5000);
        // The whole amount goes into the free jewels and the paid ones become 0, so the sum that
        // storedJewels() reads equals `jewels`.
        SQLite::Statement update(database, "UPDATE player SET free_jewel = ?, paid_jewel = 0 WHERE identifier = ?");
        update.bind(1, jewels);
        update.bind(2, uiid());
        update.exec();
    }
    int storedJewels() {
        SQLite::Database database(driver.dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READONLY);
        SQLite::Statement query(database, "SELECT free_jewel + paid_jewel FROM player WHERE identifier = ?");
        query.bind(1, uiid());
        // -1 means that the player has no row, which keeps it apart from a player with 0 jewels.
        return query.executeStep() ? query.getColumn(0).getInt() : -1;
    }
    static std::string uiid() {
        return engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID);
    }
    ResultLose* lose() {
        auto* modal = ResultLose::create();
        modal->setParentNotificationId(LOSE_ID);
        // The tag lets a test check later that the modal has left the battle.
        battle->addChild(modal, reversi::scene::battle::zorder::kModal, reversi::scene::battle::kLoseModalTag);
        return modal;
    }
    // The continue offer once it is shown and has opened.
    DialogWideOkCancel* offer() {
        DialogWideOkCancel* found = nullptr;
        // Each poll overwrites `found`, so it is null after a timeout; callers assert on it or
        // pass it to tapIn(), which accepts null.
        settle([&] { return (found = find<DialogWideOkCancel>(driver.scene())) != nullptr; });
        driver.advance(0.6);
        return found;
    }
    // Answers "?" when the dialog or its label is missing, so the comparison fails with a readable
    // value instead of crashing.
    std::string jewelsShown(DialogWideOkCancel* dialog) {
        auto* label = dynamic_cast<engine::ui::Text*>(dialog ? dialog->getWidgetByName("label_jewel_value") : nullptr);
        return label ? label->getStringValue() : "?";
    }
    ::testing::AssertionResult tapIn(engine::ui::TouchGroup* dialog, const char* name) {
        // The search stays inside the given dialog because names such as "ok" and "cancel" are
        // shared by several dialogs.
        if (!dialog) return ::testing::AssertionFailure() << "no dialog for " << name;
        return driver.tap(dialog->getWidgetByName(name));
    }
    template <class T>
    static T* find(engine::Node* node) {
        // Depth first: each child is tested before its own subtree, and `node` itself is not
        // tested. The cast accepts derived classes too, so a search for DialogOkCancel can return
        // a DialogWideOkCancel.
        for (const auto& child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child.get()); found && found->getParent()) return found;
            if (T* deeper = find<T>(child.get())) return deeper;
        }
        return nullptr;
    }

    GameDriver driver{GameDriver::E_Drawing::Off};
    // Declared after `driver`, so it is destroyed before it.
    engine::RefPtr<Battle> battle;
};

TEST_F(ContinueJourneyTest, WithoutJewelsTheShopOpensAndAfterAPurchaseTheContinueGoesThrough) {
    // Changes only the server's row. The client's count follows with the next answer, which is why
    // a call is made before the offer is opened.
    setJewels(0);
    // Lacking the shop of this build, its entry dialog and product list are stand-ins that behave like them.
    std::function<void(int)> choose;
    std::function<void()> closeShop;
    int shopsOpened = 0;
    JewelShopLink::Get().jewelConfirm = [&](const std::string& title, std::function<void(int)> onChoice,
                                            std::function<void()>) {
        EXPECT_EQ(title, "ジュエル購入");
        // Keeping the callback also signals that the dialog was asked for: the test waits until
        // `choose` is no longer empty.
        choose = std::move(onChoice);
        return engine::Node::create();
    };
    JewelShopLink::Get().jewelShop = [&](int ageSection, int fromScene, std::function<void()> onClose) {
        // The 3 is the choice the test passes to choose(3) further down, handed on as the age
        // section.
        EXPECT_EQ(ageSection, 3);
        EXPECT_EQ(fromScene, JewelShopLink::FROM_BATTLE);
        ++shopsOpened;
        closeShop = std::move(onClose);
        return engine::Node::create();
    };
    // The last stage start told the client of no jewels; the offer shows them.
    battle->ask("quest/area/list", {});
    ASSERT_TRUE(settle([&] { return battle->answered; }));
    lose();
    DialogWideOkCancel* dialog = offer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(jewelsShown(dialog), "0");
    ASSERT_TRUE(tapIn(dialog, "ok"));
    ASSERT_TRUE(settle([&] { return static_cast<bool>(choose); })) << "10107 opens the jewel shortage dialog";
    EXPECT_EQ(lib::orm::GameDataManager::GetInstance()->getLastErrorCode(), ResultLose::ERROR_CODE_JEWEL_SHORTAGE);
    choose(3);
    // Fatal on purpose: without an opened shop `closeShop` is empty, and calling it would throw.
    ASSERT_EQ(shopsOpened, 1);
    // A purchase: the store grants the jewels and the shop's answer brings the new count.
    setJewels(3);
    battle->ask("player/tutorial/update", {});
    // The answer has to be in before closeShop(), because the offer that follows shows the count
    // the client holds at that moment.
    ASSERT_TRUE(settle([&] { return battle->answered; }));
    closeShop();
    dialog = offer();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(jewelsShown(dialog), "3") << "the offer reads the jewels anew";
    ASSERT_TRUE(tapIn(dialog, "ok"));
    ASSERT_TRUE(settle([&] { return !battle->results.empty(); }));
    // A single entry: the refused first attempt reported nothing to the battle.
    EXPECT_EQ(battle->results, std::vector<int>{ResultLose::CONTINUE});
    // 3 jewels granted, 1 spent, 2 left; the refused attempt took none.
    EXPECT_EQ(storedJewels(), 2) << "the continue cost one jewel";
    EXPECT_EQ(battle->getChildByTag(reversi::scene::battle::kLoseModalTag), nullptr);
}

TEST_F(ContinueJourneyTest, AFailedCallBringsTheOfferBack) {
    lose();
    DialogWideOkCancel* dialog = offer();
    ASSERT_NE(dialog, nullptr);
    // A status 500 comes unsigned: no dialog of its own, so the offer is shown again at once.
    driver.localServer().control().failNextCall();
    // The failure is armed just before this tap, so the call it hits is the one for the continue.
    ASSERT_TRUE(tapIn(dialog, "ok"));
    // Gives the tapped dialog time to go, as offer() takes the first one it finds in the scene.
    driver.advance(0.3);
    dialog = offer();
    ASSERT_NE(dialog, nullptr) << "the offer is back";
    EXPECT_EQ(find<DialogOK>(driver.scene()), nullptr);
    EXPECT_TRUE(battle->results.empty());
    // This test never calls setJewels(), so 5 is what the new player started with.
    EXPECT_EQ(storedJewels(), 5) << "nothing was spent";
    ASSERT_TRUE(tapIn(dialog, "ok"));
    ASSERT_TRUE(settle([&] { return !battle->results.empty(); }));
    EXPECT_EQ(battle->results, std::vector<int>{ResultLose::CONTINUE});
    // Only the second attempt is paid for: 5 - 1 = 4.
    EXPECT_EQ(storedJewels(), 4);
}

TEST_F(ContinueJourneyTest, DecliningLeadsToTheConfirmationWhoseBackOffersTheContinueAgain) {
    lose();
    DialogWideOkCancel* dialog = offer();
    ASSERT_TRUE(tapIn(dialog, "cancel"));
    driver.advance(0.3);
    reversi::scene::common::dialog::DialogOkCancel* confirmation = nullptr;
    // The offer is itself a DialogOkCancel, so the wait also rejects the wide type; otherwise it
    // could end on the offer that is still closing.
    ASSERT_TRUE(settle([&] {
        confirmation = find<reversi::scene::common::dialog::DialogOkCancel>(driver.scene());
        return confirmation && !dynamic_cast<DialogWideOkCancel*>(confirmation);
    }));
    driver.advance(0.6);
    ASSERT_TRUE(tapIn(confirmation, "cancel"));
    dialog = offer();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tapIn(dialog, "cancel"));
    // Covers in one step the 0.3 seconds for closing and the 0.6 for opening used above, so the
    // plain search below meets the confirmation and not the old offer.
    driver.advance(0.9);
    confirmation = find<reversi::scene::common::dialog::DialogOkCancel>(driver.scene());
    ASSERT_TRUE(tapIn(confirmation, "ok"));
    driver.advance(1.5);
    EXPECT_TRUE(battle->results.empty()) << "the give-up waits two seconds";
    // 1.5 + 0.8 = 2.3 seconds, just past the two-second wait, while 1.5 alone was still short of
    // it.
    driver.advance(0.8);
    EXPECT_EQ(battle->results, std::vector<int>{ResultLose::GIVE_UP});
}

// The game's own shop over the battle: its way back, by button or key, leads to the continue offer again,
// whether its product list came or failed.
struct ShopExit {
    // Makes the call that follows the age choice fail, so the shop opens without its products.
    bool listFails = false;
    bool byKey = false;
};

class ShopOverTheBattle : public ContinueJourneyTest, public ::testing::WithParamInterface<ShopExit> {};

TEST_P(ShopOverTheBattle, ItsWayBackLeadsToTheOfferAgain) {
    using namespace reversi::scene::frame::contents::shop;
    RegisterPages();
    setJewels(0);
    battle->ask("quest/area/list", {});
    ASSERT_TRUE(settle([&] { return battle->answered; }));
    lose();
    ASSERT_TRUE(tapIn(offer(), "ok"));
    modal::JewelConfirm* shortage = nullptr;
    ASSERT_TRUE(settle([&] { return (shortage = find<modal::JewelConfirm>(driver.scene())) != nullptr; }));
    driver.advance(0.6);
    ASSERT_TRUE(tapIn(shortage, "ok"));
    modal::AgeConfirm* age = nullptr;
    ASSERT_TRUE(settle([&] { return (age = find<modal::AgeConfirm>(driver.scene())) != nullptr; }));
    driver.advance(0.6);
    // Armed only once the age dialog is open, so that none of the earlier calls uses up the
    // failure.
    if (GetParam().listFails) driver.localServer().control().failNextCall();
    ASSERT_TRUE(tapIn(age, "button_age_section_3"));

    List* shop = nullptr;
    ASSERT_TRUE(settle([&] { return (shop = find<List>(driver.scene())) != nullptr; }));
    // Holds the list beyond its removal from the scene; the check of its parent below would
    // otherwise read a freed object.
    engine::RefPtr<List> keep(shop);
    if (GetParam().listFails) {
        DialogOK* failure = nullptr;
        // The failure dialog lies over the shop and is confirmed first, so that the way back is
        // tried on the shop itself.
        ASSERT_TRUE(settle([&] { return (failure = find<DialogOK>(driver.scene())) != nullptr; }));
        driver.advance(0.6);
        ASSERT_TRUE(tapIn(failure, "ok"));
        driver.advance(0.6);
    } else {
        // The list node is in the scene before its products are; the text of one product shows
        // that the answer has been laid out.
        ASSERT_TRUE(settle([&] { return testing_support::findByText(driver.scene(), "ジュエル 8個") != nullptr; }));
        driver.advance(0.6);
    }
    if (GetParam().byKey) {
        driver.pressBack();
    } else {
        ASSERT_TRUE(driver.tap("button_back"));
    }
    driver.step(2);
    EXPECT_EQ(keep->getParent(), nullptr) << "the shop has gone";
    DialogWideOkCancel* again = offer();
    ASSERT_NE(again, nullptr) << "the offer is back";
    // Nothing was bought, so the count is still the 0 set at the start.
    EXPECT_EQ(jewelsShown(again), "0");
}

INSTANTIATE_TEST_SUITE_P(Exits, ShopOverTheBattle,
                         ::testing::Values(ShopExit{false, false}, ShopExit{true, false}, ShopExit{true, true}),
                         [](const ::testing::TestParamInfo<ShopExit>& exit) {
                             // Yields names such as ListFailedByKey; the test framework requires
                             // them to be unique and without spaces.
                             return std::string(exit.param.listFails ? "ListFailed" : "ListShown") +
                                    (exit.param.byKey ? "ByKey" : "ByButton");
                         });

} // namespace
