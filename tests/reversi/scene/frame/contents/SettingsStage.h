/*
 * Starts a whole game in the test process and gives page tests the means to drive it. SetUp brings
 * up the device, the driver and the master records, then signs a player in with two requests, one
 * after the other, and puts the header on the scene. A test then shows a page, finds and taps
 * things by their text, and checks the result on screen or in the server's database. TearDown
 * releases the driver with its scene and then the shared singletons.
 */
#pragma once
// What the tests of the missions and preference pages share: the game's start-up on an empty scene with
// its own local server and a registered player, the master records of the packaged content in the
// writable folder, the header, the page on the stage, and the server's database to look into.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <filesystem>
#include <memory>
#include <string>

#include "device/Desktop.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "engine/widgets/ListView.h"
#include "reversi/background/BackgroundManagerSingleton.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/reward/data/RewardSingleton.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/ListScrollObserverSingleton.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/BaseContent.h"
#include "reversi/unit/MasterUnitSingleton.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"
#include "support/GameDriver.h"
#include "support/InProcessDevice.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace reversi::scene::frame::contents::fixtures {

// Starts on an empty scene of the design size; the test puts the screens on it.
class EmptyGame : public engine::ApplicationDelegate {
public:
    explicit EmptyGame(float height) : height_(height) {}
    bool applicationDidFinishLaunching() override {
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designWidth = testing_support::GameDriver::DESIGN_WIDTH;
        window.designHeight = height_;
        engine::Director& director = engine::Director::instance();
        director.setDesignResolutionSize(testing_support::GameDriver::DESIGN_WIDTH, height_,
                                         engine::E_ResolutionPolicy::ShowAll);
        director.runWithScene(engine::Scene::create());
        return true;
    }

private:
    float height_;
};

// The target of the requests the test sends itself.
class Asker : public engine::Ref {
public:
    static Asker* create() { return engine::makeAutoreleased<Asker>(); }
    bool init() { return true; }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse*) { ++answers; }
    int answers = 0;
};

// The float parameter is the height of the screen, so one test runs once for each height its suite
// is given.
class SettingsStage : public testing_support::InProcessDeviceTest, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/master_data/m_reward_main"))
            GTEST_SKIP() << "no assets built";
        device::DesktopSettings settings;
        settings.dataDir = deviceFolder.path();
        device::Desktop::install(settings);
        device::Desktop::setOpener([this](const std::string& url) { opened.push_back(url); });
        engine::UserDefault::reset();
        // Set back to zero here so that TearDown's check covers this test alone.
        engine::log::resetMissingCount();
        driver = std::make_unique<testing_support::GameDriver>(
            std::make_unique<EmptyGame>(GetParam()), testing_support::GameDriver::E_Drawing::On,
            engine::Size{testing_support::GameDriver::DESIGN_WIDTH, GetParam()});
        ASSERT_TRUE(driver->started());
        // A recursive copy without an overwrite option fails on files that already exist, so this
        // relies on a data folder that has no master records yet. They are in place before the
        // first request goes out.
        std::filesystem::copy(std::string(MQ_ASSETS_DIR) + "/master_data", driver->dataFolder() + "master_data",
                              std::filesystem::copy_options::recursive);
        asker = Asker::create();
        ask("service/initialize");
        // The first reply fills the player record with the identifier, which is stored before the
        // start request goes out; the player id below is read from the record after that second
        // reply.
        engine::UserDefault::getInstance().setStringForKey(
            lib::extension::http::HttpRequest::KEY_UIID,
            lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getIdentifier());
        ask(lib::orm::GameDataManager::START_CATEGORY);
        playerId = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain()->getTPlayerMainId();
        ASSERT_TRUE(player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager());
        UpperMenu* header = UpperMenu::getInstance();
        header->changeParameter(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
        driver->scene()->addChild(header, 3);
    }
    void TearDown() override {
        // No picture, layout, widget or timeline that the screens ask for may be missing.
        if (driver) {
            // Without the guard a skipped test, which has no driver, would be judged on a count
            // that was never reset.
            EXPECT_EQ(engine::log::missingCount(), 0);
        }
        background::BackgroundManagerSingleton::GetInstance()->ReleaseBackground();
        asker = nullptr;
        // The driver goes before the singletons below, since the scene it runs may still use them.
        driver.reset();
        // The opener holds a pointer to this fixture, so it is taken back before the fixture is
        // gone.
        device::Desktop::setOpener(nullptr);
        UpperMenu::Destroy();
        player::data::unit::UnitSingleton::Destroy();
        reward::data::RewardSingleton::Destroy();
        unit::MasterUnitSingleton::Destroy();
        constant::ConstantSingleton::Destroy();
        common::ListScrollObserverSingleton::Destroy();
        lib::orm::GameDataManager::resetInstance();
        engine::UserDefault::reset();
        InProcessDeviceTest::TearDown();
    }

    // Sends `category` for the player and waits for its answer.
    void ask(const char* category, const std::vector<lib::extension::http::HttpRequest::RequestData>& params = {}) {
        // Waiting for more answers than there were before tells this reply from earlier ones. An
        // ASSERT that fails here ends only this function: a caller that must stop too has to wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        const int before = asker->answers;
        ASSERT_TRUE(
            lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, {asker.get(), &Asker::onAnswer}, params));
        ASSERT_TRUE(driver->settle([&] { return asker->answers > before; })) << category;
    }
    // Steps until no request is in flight and nothing moves any more.
    void settle() {
        ASSERT_TRUE(driver->settle([] { return engine::network::HttpClient::getInstance()->pendingCount() == 0; }));
        // No request pending does not mean the screen is at rest, so half a second more gives
        // animations started by the last reply time to play out.
        driver->advance(0.5);
    }
    // The page on the stage over its background, as the frame shows it.
    void show(engine::Node* page) {
        // The background's name comes from BaseContent, and only the first such page shown adds
        // it. The layers are background 0, page 1 and header 3, so the header draws over the page.
        if (auto* content = dynamic_cast<BaseContent*>(page); content && !backgroundShown) {
            background::BackgroundManagerSingleton::GetInstance()->AddBackground(
                driver->scene(), content->getBackgroundFileDirname(), 0);
            backgroundShown = true;
        }
        driver->scene()->addChild(page, 1);
        settle();
    }
    // Scrolls the list holding the label of `text` until the label stands inside it.
    ::testing::AssertionResult reveal(const std::string& text) {
        constexpr float STEP = 5;
        constexpr float ALL = 100;
        for (float percent = 0; percent <= ALL; percent += STEP) {
            engine::Node* label = shown(text);
            if (!label) return driver->failure("no text \"" + text + "\" on show");
            engine::ui::ListView* list = nullptr;
            for (engine::Node* at = label; at && !list; at = at->getParent())
                list = dynamic_cast<engine::ui::ListView*>(at);
            // Text outside a list cannot be scrolled and counts as revealed.
            if (!list) return ::testing::AssertionSuccess();
            // A node's position is given in its parent's space, so the parent does the conversion.
            const engine::Vec2 centre = label->getParent()->convertToWorldSpace(label->getPosition());
            const engine::Vec2 low = list->convertToWorldSpace({0, 0});
            const engine::Vec2 high =
                list->convertToWorldSpace({list->getContentSize().width, list->getContentSize().height});
            // Clear of the footer and the title that stand over the list's ends.
            constexpr float BELOW = 110;
            constexpr float ABOVE = 200;
            // In a list 800 high standing at 0, the centre has to lie between 110 and 600. The
            // check precedes the jump, so a label already in view leaves the list where it is.
            if (centre.y > low.y + BELOW && centre.y < high.y - ABOVE) return ::testing::AssertionSuccess();
            list->jumpToPercentVertical(percent);
            driver->step(2);
        }
        return driver->failure("the list never shows \"" + text + "\"");
    }
    // The topmost node on show whose text holds `text`, or null.
    engine::Node* shown(const std::string& text) const {
        engine::Node* found = nullptr;
        for (engine::Node* node : testing_support::inDrawingOrder(driver->scene())) {
            const auto said = testing_support::textOf(*node);
            // Later nodes draw over earlier ones, so the last match is kept. Part of a text is
            // enough: "5" also finds "15/20".
            if (said && said->find(text) != std::string::npos && testing_support::isShown(*node)) found = node;
        }
        return found;
    }
    bool shows(const std::string& text) const { return shown(text) != nullptr; }
    // Taps what the label showing `text` stands on.
    ::testing::AssertionResult tapText(const std::string& text) {
        if (auto revealed = reveal(text); !revealed) return revealed;
        engine::Node* label = shown(text);
        if (!label) return driver->failure("no text \"" + text + "\" on show");
        return driver->tap(label->getParent());
    }
    std::unique_ptr<SQLite::Database> database() const {
        return server::store::openDatabase(std::filesystem::path(driver->dataFolder()) / "local-server");
    }
    std::string lastCategory() const {
        auto db = database();
        SQLite::Statement query(*db, "SELECT category FROM last_call WHERE player_id = ?");
        query.bind(1, playerId);
        return query.executeStep() ? query.getColumn(0).getString() : "";
    }
    void setPlayer(const std::string& assignments) const {
        auto db = database();
        // The assignments go into the statement as they are, so they have to form a valid SET
        // list: one column = value, or several with commas between them. The id is bound and
        // limits the change to this player.
        SQLite::Statement update(*db, "UPDATE player SET " + assignments + " WHERE id = ?");
        update.bind(1, playerId);
        update.exec();
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives the driver
    // that works in it.
    testing_support::TempFolder deviceFolder;
    std::unique_ptr<testing_support::GameDriver> driver;
    engine::RefPtr<Asker> asker;
    std::int64_t playerId = 0;
    std::vector<std::string> opened;
    bool backgroundShown = false;
};

} // namespace reversi::scene::frame::contents::fixtures
