#pragma once
// Store purchases against the desktop store and the real local server, in one data folder: the game's
// writable folder, the device's and the server's below it. A restart reloads the store from its folder.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "GameConstants.h"
#include "device/Desktop.h"
#include "device/store/DesktopStore.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Boxed.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/PurchaseManager.h"
#include "server/LocalServer.h"
#include "support/InProcessDevice.h"
#include "support/LocalServerStage.h"
#include "support/TempFolder.h"

namespace purchase_test {

using device::store::DesktopStore;
using engine::network::HttpClient;
using lib::orm::GameDataManager;
using platform::PurchaseManager;

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int MAX_FRAMES = 1000;
constexpr const char* EIGHT_JEWELS = "jp.co.quillbern.morvenquil.jewel8";
constexpr int EIGHT = 8;

// The shop's side: counts outcomes.
class Listener : public engine::Ref {
public:
    static Listener* create() { return engine::makeAutoreleased<Listener>(); }
    bool init() { return true; }
    void onSuccess() { ++successes; }
    void onError(engine::Ref* code) { errors.push_back(static_cast<engine::Integer*>(code)->getValue()); }
    void onAnswer(HttpClient*, engine::network::HttpResponse*) { ++answers; }
    int successes = 0;
    int answers = 0;
    std::vector<int> errors;
};

class PurchaseManagerTest : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        root_ = folder_.path();
        testing_support::prepareDataFolder(root_);
        installDevice();
        startServer();
        engine::Director::reset();
        listener_ = Listener::create();
        login();
    }
    void TearDown() override {
        engine::wallclock::reset();
        PurchaseManager::resetInstance();
        listener_ = nullptr;
        testing_support::endRequestRoad(server_);
        InProcessDeviceTest::TearDown();
    }
    // The local server on this data folder, and the game pointed at it.
    void startServer() { ASSERT_TRUE(testing_support::startLocalServer(server_, root_)); }
    // The device side as the program installs it; the player always buys.
    void installDevice() {
        device::DesktopSettings desktop;
        desktop.dataDir = (root_ / "device").string();
        device::Desktop::install(desktop);
        DesktopStore::setConfirmer([this](const std::string&) { return buys_; });
    }
    // The program restarts: a fresh manager with the listener registered, the store reloaded from its folder.
    void restart() {
        PurchaseManager::resetInstance();
        vm().clear();
        engine::jni::setJavaVM(vm().vm());
        installDevice();
        listen();
    }
    void listen() {
        PurchaseManager* manager = PurchaseManager::GetInstance();
        manager->setSuccessCallBack({listener_.get(), &Listener::onSuccess});
        manager->setErrorCallBack({listener_.get(), &Listener::onError});
    }
    bool settle() {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
            if (HttpClient::getInstance()->pendingCount() == 0) {
                engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
                if (HttpClient::getInstance()->pendingCount() == 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Sends one request and says whether its answer came.
    bool answered(const char* category) {
        const int before = listener_->answers;
        return GameDataManager::GetInstance()->AsyncOrmData(category, {listener_.get(), &Listener::onAnswer}, {}) &&
               settle() && listener_->answers == before + 1;
    }
    void ask(const char* category) { ASSERT_TRUE(answered(category)) << category; }
    // Registers the player unless this data folder already holds one, then starts the session.
    void login() {
        ASSERT_TRUE(testing_support::signIn([this](const char* category) { return answered(category); }));
        listen();
    }
    std::int64_t paidJewels() {
        SQLite::Database database((root_ / "server" / "server.sqlite3").string());
        SQLite::Statement query(database, "SELECT paid_jewel FROM player");
        EXPECT_TRUE(query.executeStep());
        return query.getColumn(0).getInt64();
    }
    // Past the tutorial, where answers are checked for new content.
    void passTutorial() {
        SQLite::Database database((root_ / "server" / "server.sqlite3").string(), SQLite::OPEN_READWRITE);
        database.exec("UPDATE player SET tutorial_scene = 10");
    }
    std::int64_t jewelsShown() { return GameDataManager::GetInstance()->GetVPlayerMain()->getJewel(); }

    testing_support::TempFolder folder_;
    std::filesystem::path root_;
    server::LocalServer server_;
    engine::RefPtr<Listener> listener_;
    bool buys_ = true;
};

} // namespace purchase_test
