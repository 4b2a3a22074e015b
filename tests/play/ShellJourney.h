#pragma once
// What the first-start journeys share: a fresh game on the desktop's device side for every test, the
// layer of the running scene, the screenshots they look at, and the asset misses they must not have.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "device/Desktop.h"
#include "device/webview/DesktopWebView.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/UserDefault.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"
#include "server/Control.h"
#include "server/LocalServer.h"
#include "support/BuiltAssets.h"
#include "support/GameDriver.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace shell_journey {

// Frames a boot step may take, and the opening of a dialog.
inline constexpr int BOOT_FRAMES = 1200;
inline constexpr double DIALOG_OPENING = 0.5;

// The layer of the running scene as `T`, or null.
template <class T>
T* layerAs(testing_support::GameDriver& driver) {
    engine::Scene* scene = driver.scene();
    return scene ? dynamic_cast<T*>(reversi::scene::CustomTransitionFade::layerOf(scene)) : nullptr;
}

// Saves the frame as <artifacts>/<name>.png for a person to look at.
inline void screenshot(testing_support::GameDriver& driver, const std::string& name) {
    const char* chosen = std::getenv("MQ_TEST_ARTIFACTS");
    const std::string folder = chosen && *chosen ? chosen : "test-artifacts";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(driver.application().saveScreenshot(folder + "/" + name + ".png")) << name;
}

// The lines that say a file, widget, frame or timeline was missing.
inline std::vector<std::string> misses(const testing_support::LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.lines())
        if (line.rfind("missing ", 0) == 0 || line.find("] missing ") != std::string::npos) found.push_back(line);
    return found;
}

// The game's process-wide services, as a new process would find them.
inline void resetGame() {
    reversi::cdn::ContentsDownloadSingleton::Destroy();
    reversi::battle::save::ControllerSingleton::Destroy();
    reversi::scene::common::KeypadStackSingleton::Destroy();
    lib::orm::GameDataManager::resetInstance();
}

// A new install on the desktop's device side, started with `start`; no asset may go missing.
class JourneyTest : public testing_support::InProcessDeviceTest {
protected:
    static constexpr int BOOT_BUDGET = BOOT_FRAMES;
    static constexpr double DIALOG_OPENING_SECONDS = DIALOG_OPENING;
    // The tutorial step a player who has played it through is on.
    static constexpr int TUTORIAL_COMPLETE = 10;

    void SetUp() override {
        InProcessDeviceTest::SetUp();
        resetGame();
        device::DesktopSettings settings;
        settings.appVersion = "1.0.0";
        settings.dataDir = deviceFolder_.path();
        device::Desktop::install(settings);
        engine::log::resetMissingCount();
        testing_support::SkipWithoutAssets();
    }
    void TearDown() override {
        EXPECT_EQ(engine::log::missingCount(), 0) << ::testing::PrintToString(misses(log));
        driver_.reset();
        resetGame();
        InProcessDeviceTest::TearDown();
    }

    testing_support::GameDriver& start(engine::Size frame = {testing_support::GameDriver::DESIGN_WIDTH,
                                                             testing_support::GameDriver::DESIGN_HEIGHT}) {
        driver_ = std::make_unique<testing_support::GameDriver>(testing_support::GameDriver::E_Drawing::On, frame);
        return *driver_;
    }
    testing_support::GameDriver& driver() { return *driver_; }
    // The player closes the program and starts it again: this run ends with the game's process-wide
    // services, and a new one starts on the same install, its data folder and its server's store.
    testing_support::GameDriver& restart() {
        const engine::Size frame = driver_->frameSize();
        const std::string install = driver_->dataFolder();
        if (auto own = driver_->keepDataFolder()) keptInstall_ = std::move(own);
        driver_.reset();
        resetGame();
        driver_ =
            std::make_unique<testing_support::GameDriver>(testing_support::GameDriver::E_Drawing::On, frame, install);
        return *driver_;
    }
    int calls() { return driver_->localServer().control().callsCarriedOut(); }

    // A new player on a frame `height` high, registered and agreed to the terms: the title, and the
    // player's id.
    std::int64_t registerToTheTitle(float height) {
        if (!start({testing_support::GameDriver::DESIGN_WIDTH, height}).started()) return 0;
        // A step that fails says why, so that the caller's check of the id is not all there is to read.
        auto passed = [](const ::testing::AssertionResult& step) {
            if (!step) ADD_FAILURE() << step.message();
            return static_cast<bool>(step);
        };
        // The boot waits on the server: in real time, as a busy machine answers slower than frames are stepped.
        const bool atTerms = driver_->settle([&] {
            const engine::Scene* running = driver_->scene();
            return running && !running->isTransition() && running->getName() == "TermsOfService";
        });
        if (!passed(atTerms ? ::testing::AssertionSuccess() : driver_->failure("the terms never came")) ||
            !passed(driver_->waitForNode("button_agree")))
            return 0;
        driver_->advance(DIALOG_OPENING_SECONDS);
        if (!passed(driver_->tap("button_agree")) || !passed(driver_->waitForScene("Title"))) return 0;
        const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        return main ? main->getTPlayerMainId() : 0;
    }

    // A new player registered as above, then past the tutorial on the server with the menu's pages `disped`
    // seen, and the announcements allowed to open the server's pages; the next start reads it. The player's id,
    // or 0.
    std::int64_t registerPastTheTutorial(float height, std::int64_t disped) {
        const std::int64_t id = registerToTheTitle(height);
        if (id == 0) return 0;
        device::webview::DesktopWebView::instance().setAllowedBase(driver_->localServer().address() + "/");
        setPlayerColumn("tutorial_scene", TUTORIAL_COMPLETE);
        setPlayerColumn("tutorial_disped", disped);
        return id;
    }

    // A dialog's button, once its opening animation has ended.
    ::testing::AssertionResult tapInDialog(const std::string& name) {
        driver_->advance(DIALOG_OPENING_SECONDS);
        return driver_->tap(name);
    }

    // The calls the server carried out after the first `mark` of this run, oldest first.
    std::vector<server::CarriedOutCall> callsSince(int mark) {
        const std::vector<server::CarriedOutCall> carried = driver_->localServer().control().carriedOut();
        const auto fresh = static_cast<std::ptrdiff_t>(
            std::min<std::size_t>(static_cast<std::size_t>(std::max(calls() - mark, 0)), carried.size()));
        return {carried.end() - fresh, carried.end()};
    }
    // Their categories, leaving out the device token's announcement, which goes whenever a token arrives.
    std::vector<std::string> categoriesSince(int mark) {
        std::vector<std::string> found;
        for (const server::CarriedOutCall& call : callsSince(mark))
            if (call.category != "service/token") found.push_back(call.category);
        return found;
    }

    // Sets `column` of this install's player on the server, as the screens that change it would have.
    void setPlayerColumn(const std::string& column, std::int64_t value) {
        SQLite::Database database(driver_->dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        SQLite::Statement update(database, "UPDATE player SET " + column + " = ? WHERE identifier = ?");
        update.bind(1, value);
        update.bind(2, engine::UserDefault::getInstance().getStringForKey(reversi::UserDefault::KEY_UIID));
        EXPECT_EQ(update.exec(), 1) << column;
    }

    testing_support::LogCapture log;

private:
    testing_support::TempFolder deviceFolder_;
    // The data folder of a run that ended, for the next run of the same install.
    std::unique_ptr<testing_support::TempFolder> keptInstall_;
    std::unique_ptr<testing_support::GameDriver> driver_;
};

// The local server's store of this run, for what a journey sets up on the server's side.
inline std::unique_ptr<SQLite::Database> serverDatabase(testing_support::GameDriver& driver) {
    auto db =
        std::make_unique<SQLite::Database>(driver.dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READWRITE);
    db->setBusyTimeout(5000);
    return db;
}

// Steps until the title loops and waits for a tap. The title checks in with the server first: real time
// passes between the frames, as a busy machine answers slower than frames are stepped.
inline ::testing::AssertionResult waitForTheTitleLoop(testing_support::GameDriver& driver) {
    using reversi::scene::title::Title;
    const bool looping = driver.settle(
        [&] {
            const Title* title = layerAs<Title>(driver);
            return title && title->getPhase() == Title::E_Phase::Loop;
        },
        std::chrono::seconds(120));
    return looping ? ::testing::AssertionSuccess() : driver.failure("the title's loop never came");
}

// The next start of the same install, as a new process makes it: the boot chain again, up to the title's
// loop, where a tap goes on. Real time passes between the frames, for the boot's requests.
inline ::testing::AssertionResult relaunchToTheTitleLoop(testing_support::GameDriver& driver) {
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    return waitForTheTitleLoop(driver);
}

} // namespace shell_journey
