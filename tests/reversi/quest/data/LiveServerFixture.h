#pragma once
// The game's request road against a real local server on loopback, logged in as a new player: for data
// services whose requests must reach the server and whose answers must fill them.
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "GameConstants.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "server/LocalServer.h"
#include "server/store/Database.h"
#include "support/LocalServerStage.h"
#include "support/TempFolder.h"

namespace quest_test {

// A screen that counts its answers.
class Screen : public engine::Ref {
public:
    static Screen* create() { return engine::makeAutoreleased<Screen>(); }
    bool init() { return true; }
    void onAnswer(engine::network::HttpClient*, engine::network::HttpResponse* response) {
        ++answers;
        last = lib::orm::GameDataManager::GetInstance()->validRequest(response).kind();
    }
    lib::orm::GameDataManager::Handler handler() { return {this, &Screen::onAnswer}; }
    int answers = 0;
    lib::orm::E_ResponseType last = lib::orm::E_ResponseType::Usable;
};

class LiveServerFixture : public ::testing::Test {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;
    static constexpr int MAX_FRAMES = 1000;

    void SetUp() override {
        const std::filesystem::path root = folder_.path();
        testing_support::prepareDataFolder(root);
        ASSERT_TRUE(testing_support::startLocalServer(server_, root));
        engine::Director::reset();
        lib::orm::GameDataManager::resetInstance();
        manager_ = lib::orm::GameDataManager::GetInstance();
        screen_ = Screen::create();
        database_ = server::store::openDatabase(root / "server");
        login();
    }
    void TearDown() override {
        screen_ = nullptr;
        database_.reset();
        testing_support::endRequestRoad(server_);
    }

    // Steps frames, as the game does, until the screen has had `answers` answers and nothing is pending.
    bool waitForAnswers(int answers) {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            engine::Director::instance().mainLoop(static_cast<float>(FRAME_SECONDS));
            if (screen_->answers >= answers && engine::network::HttpClient::getInstance()->pendingCount() == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Whatever was sent last: waits for its answer and gives its classification.
    lib::orm::E_ResponseType answerOfSent() {
        EXPECT_TRUE(waitForAnswers(sent_ + 1));
        sent_ = screen_->answers;
        return screen_->last;
    }
    lib::orm::E_ResponseType askAndWait(const char* category,
                                        const std::vector<lib::orm::GameDataManager::RequestData>& params = {}) {
        EXPECT_TRUE(manager_->AsyncOrmData(category, screen_->handler(), params)) << category;
        return answerOfSent();
    }
    std::int64_t playerId() const { return manager_->GetVPlayerMain()->getTPlayerMainId(); }

    testing_support::TempFolder folder_;
    server::LocalServer server_;
    lib::orm::GameDataManager* manager_ = nullptr;
    engine::RefPtr<Screen> screen_;
    // The server's database, for the masters a test needs.
    std::unique_ptr<SQLite::Database> database_;

private:
    void login() {
        ASSERT_TRUE(testing_support::signIn(
            [this](const char* category) { return askAndWait(category) == lib::orm::E_ResponseType::Usable; }));
    }

    int sent_ = 0;
};

} // namespace quest_test
