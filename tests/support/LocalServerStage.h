#pragma once
// The real local server on loopback in a test's data folder, with the game's request road pointed at it:
// the game writes below "client/", the device side below "device/", the server keeps "server/" and serves
// "content/". Header-only, so that the support library stays free of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>

#include "GameConstants.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "server/LocalServer.h"

namespace testing_support {

// Makes the four folders (and `more`, paths below `root`), makes "client/" the game's writable folder and
// starts the preferences afresh.
inline void prepareDataFolder(const std::filesystem::path& root, std::initializer_list<const char*> more = {}) {
    for (const char* dir : {"client", "device", "server", "content"}) std::filesystem::create_directories(root / dir);
    for (const char* dir : more) std::filesystem::create_directories(root / dir);
    engine::FileUtils::getInstance().setWritablePath((root / "client").string() + "/");
    engine::UserDefault::reset();
}

// Starts `server` on `root`'s "server/" folder, serving `content` (by default `root`'s "content/") under the
// game's pre-session key, and points the game's API and content hosts at it.
inline ::testing::AssertionResult startLocalServer(server::LocalServer& server, const std::filesystem::path& root,
                                                   const std::filesystem::path& content = {}) {
    server::Settings settings;
    settings.dataDir = root / "server";
    settings.contentDir = content.empty() ? root / "content" : content;
    settings.apiKey = lib::orm::PreSessionKey();
    if (!server.start(settings)) return ::testing::AssertionFailure() << "the local server did not start";
    ConfigureProductionHosts(server.address() + "/", server.address() + "/contents/");
    return ::testing::AssertionSuccess();
}

// Ends what the request road left behind, each before what it may still reach: the HTTP client, the data
// manager, the director and the frame's pool, then the server, the preferences and the file search.
inline void endRequestRoad(server::LocalServer& server) {
    engine::network::HttpClient::destroyInstance();
    lib::orm::GameDataManager::resetInstance();
    engine::Director::reset();
    engine::AutoreleasePool::current().clear();
    server.stop();
    engine::UserDefault::reset();
    engine::FileUtils::reset();
}

// Signs the player in as the title screen does: registers one unless the preferences already name one
// (keeping its identifier there), then starts the session. `ask` sends a category and says whether its
// answer came as the caller wants it.
inline ::testing::AssertionResult signIn(const std::function<bool(const char* category)>& ask) {
    engine::UserDefault& stored = engine::UserDefault::getInstance();
    lib::orm::GameDataManager* manager = lib::orm::GameDataManager::GetInstance();
    if (stored.getStringForKey(lib::extension::http::HttpRequest::KEY_UIID).empty()) {
        if (!ask("service/initialize")) return ::testing::AssertionFailure() << "the registration was not answered";
        if (!manager->GetVPlayerMain()) return ::testing::AssertionFailure() << "the registration made no player";
        stored.setStringForKey(lib::extension::http::HttpRequest::KEY_UIID, manager->GetVPlayerMain()->getIdentifier());
        stored.flush();
    }
    if (!ask(lib::orm::GameDataManager::START_CATEGORY))
        return ::testing::AssertionFailure() << "the session start was not answered";
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
