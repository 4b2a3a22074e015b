#pragma once
// Download passes against the real local server on loopback, in one data folder: the game's writable
// folder, the device's and the server's below it, and the content the server serves, with zip packages
// made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameConstants.h"
#include "device/Desktop.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/WallClock.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/RandomSingleton.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MBeatProbability.h"
#include "lib/orm/MGimmickMain.h"
#include "lib/orm/MStageMain.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/battle/board/Board.h"
#include "reversi/cdn/CdnDelegate.h"
#include "reversi/scene/common/dialog/DialogOK.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "server/LocalServer.h"
#include "support/InProcessDevice.h"
#include "support/LocalServerStage.h"
#include "support/TempFolder.h"
#include "support/ZipPackage.h"

namespace contents_download {

namespace fs = std::filesystem;
using engine::network::HttpClient;
using engine::network::HttpResponse;
using lib::orm::GameDataManager;
using reversi::cdn::CdnDelegate;
using reversi::cdn::CdnError;
using reversi::cdn::ContentsDownloadSingleton;
using reversi::scene::common::dialog::DialogOkCancel;
using testing_support::writeZip;

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr int MAX_FRAMES = 3000;
constexpr int PACKAGES = 10;
constexpr std::size_t FILLER_BYTES = 3000;

// Notes what it hears, in order.
struct Listener : CdnDelegate {
    std::vector<std::string> heard;
    int successes = 0;
    int runningAtError = -1;
    void OnStartDownload() override { heard.push_back("start"); }
    void OnFinishedDownload() override { heard.push_back("finished"); }
    void OnErrorDownload(int code, int value) override {
        heard.push_back("error " + std::to_string(code) + " " + std::to_string(value));
        runningAtError = ContentsDownloadSingleton::getInstance()->getRunningCount();
    }
    void OnSuccessDownload() override { ++successes; }
    bool ended() const {
        return std::any_of(heard.begin(), heard.end(), [](const std::string& event) { return event != "start"; });
    }
};

// A session answered once, as the title screen does before it downloads.
class Session : public engine::Ref {
public:
    static Session* create() { return engine::makeAutoreleased<Session>(); }
    bool init() { return true; }
    void onAnswer(HttpClient*, HttpResponse*) { ++answers; }
    int answers = 0;
};

class ContentsDownload : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        const fs::path root = folder_.path();
        testing_support::prepareDataFolder(root, {"content/download/tutorial"});
        device::Desktop::install({"1.0.0", "jp.co.quillbern.morvenquil", (root / "device").string()});
        engine::Director::reset();
    }
    void TearDown() override {
        // Downloads left running by a reset end before their folders go.
        EXPECT_TRUE(stepUntil([] { return ContentsDownloadSingleton::getRetiredDownloadCount() == 0; }));
        ContentsDownloadSingleton::Destroy();
        testing_support::endRequestRoad(server_);
        session_ = nullptr;
        engine::wallclock::reset();
        InProcessDeviceTest::TearDown();
    }

    std::string client() const { return folder_.path() + "client/"; }
    fs::path content() const { return fs::path(folder_.path()) / "content"; }
    // Packages "download/[tutorial/]<prefix><n>.zip", each holding "data/<prefix><n>.txt" and a few KiB that
    // do not compress.
    void makePackages(int count, const std::string& prefix = "pack_", const std::string& below = "") {
        std::mt19937 noise(static_cast<unsigned>(count));
        std::string filler(FILLER_BYTES, ' ');
        for (char& byte : filler) byte = static_cast<char>(noise());
        for (int n = 0; n < count; ++n) {
            const std::string name = prefix + std::to_string(n);
            writeZip((content() / "download" / below / (name + ".zip")).string(),
                     {{"data/", ""}, {"data/" + name + ".txt", name}, {"data/" + name + ".bin", filler}});
        }
    }
    // Starts the server on the packages made so far (or on `served`) and opens a session.
    void startServer(const fs::path& served = {}) {
        ASSERT_TRUE(testing_support::startLocalServer(server_, folder_.path(), served.empty() ? content() : served));
        session_ = Session::create();
        GameDataManager* manager = GameDataManager::GetInstance();
        ASSERT_TRUE(testing_support::signIn([&](const char* category) {
            const int before = session_->answers;
            return manager->AsyncOrmData(category, {session_.get(), &Session::onAnswer}, {}) &&
                   stepUntil([&] { return session_->answers == before + 1; });
        }));
    }
    // Steps frames with a little real time for the network threads; notes the most downloads at once.
    bool stepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < MAX_FRAMES; ++frame) {
            if (done()) return true;
            engine::Director::instance().mainLoop(FRAME_SECONDS);
            mostAtOnce_ = std::max(mostAtOnce_, ContentsDownloadSingleton::getInstance()->getRunningCount());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // One pass to its end, as a screen runs it: reset, listen, request.
    void runPass(Listener& listener, int situation, int channels, engine::Node* scene = nullptr) {
        ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
        client->reset();
        mostAtOnce_ = 0;
        // A later request than the last: the server takes the same bytes for a resend.
        engine::wallclock::advance(1);
        ASSERT_TRUE(client->addCdnDelegate(situation, &listener));
        client->requestServiceContents(situation, channels, scene);
        ASSERT_TRUE(stepUntil([&] { return listener.ended(); })) << "the pass never ended";
    }
    int storedVersion(int situation) const {
        return engine::UserDefault::getInstance().getIntegerForKey("cdn_version_" + std::to_string(situation), 0);
    }
    bool unpacked(int n, const std::string& prefix = "pack_") const {
        return fs::exists(client() + "data/" + prefix + std::to_string(n) + ".txt");
    }
    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(entry.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::TempFolder folder_;
    server::LocalServer server_;
    engine::RefPtr<Session> session_;
    int mostAtOnce_ = 0;
};

} // namespace contents_download
