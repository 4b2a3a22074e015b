#pragma once
// What the first-start journeys share: a fresh game on the desktop's device side for every test, the
// layer of the running scene, the screenshots they look at, and the asset misses they must not have.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "device/Desktop.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/save/ControllerSingleton.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/scene/CustomTransitionFade.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/system/Splash.h"
#include "reversi/scene/title/Title.h"
#include "server/LocalServer.h"
#include "support/GameDriver.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace shell_journey {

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
    static constexpr int BOOT_BUDGET = 1200;
    static constexpr double DIALOG_OPENING_SECONDS = 0.5;

    void SetUp() override {
        InProcessDeviceTest::SetUp();
        resetGame();
        device::DesktopSettings settings;
        settings.appVersion = "1.0.0";
        settings.dataDir = deviceFolder_.path();
        device::Desktop::install(settings);
        engine::log::resetMissingCount();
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
    int calls() { return driver_->localServer().control().callsCarriedOut(); }

    // A new player on a frame `height` high, registered and agreed to the terms: the title, and the
    // player's id.
    std::int64_t registerToTheTitle(float height) {
        if (!start({testing_support::GameDriver::DESIGN_WIDTH, height}).started()) return 0;
        // The registration's requests take real time, however busy the machine.
        const auto sceneIs = [this](const char* name) {
            return [this, name] {
                const engine::Scene* running = driver_->scene();
                return running && !running->isTransition() && running->getName() == name;
            };
        };
        if (!driver_->settle(sceneIs("TermsOfService"), std::chrono::seconds(60)) ||
            !driver_->waitForNode("button_agree"))
            return 0;
        driver_->advance(DIALOG_OPENING_SECONDS);
        if (!driver_->tap("button_agree") || !driver_->settle(sceneIs("Title"), std::chrono::seconds(60))) return 0;
        const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
        return main ? main->getTPlayerMainId() : 0;
    }

    // A dialog's button, once its opening animation has ended.
    ::testing::AssertionResult tapInDialog(const std::string& name) {
        driver_->advance(DIALOG_OPENING_SECONDS);
        return driver_->tap(name);
    }

    testing_support::LogCapture log;

private:
    testing_support::TempFolder deviceFolder_;
    std::unique_ptr<testing_support::GameDriver> driver_;
};

// The local server's store of this run, for what a journey sets up on the server's side.
inline std::unique_ptr<SQLite::Database> serverDatabase(testing_support::GameDriver& driver) {
    auto db =
        std::make_unique<SQLite::Database>(driver.dataFolder() + "local-server/server.sqlite3", SQLite::OPEN_READWRITE);
    db->setBusyTimeout(5000);
    return db;
}

// The next start of the same install, as a new process makes it: the boot chain again, up to the title's
// loop, where a tap goes on. Real time passes between the frames, for the boot's requests.
inline ::testing::AssertionResult relaunchToTheTitleLoop(testing_support::GameDriver& driver) {
    using reversi::scene::title::Title;
    engine::Director::instance().replaceScene(reversi::scene::system::Splash::scene());
    const bool looping = driver.settle(
        [&] {
            const Title* title = layerAs<Title>(driver);
            return title && title->getPhase() == Title::E_Phase::Loop;
        },
        std::chrono::seconds(120));
    return looping ? ::testing::AssertionSuccess() : driver.failure("the title's loop never came after a new start");
}

} // namespace shell_journey
