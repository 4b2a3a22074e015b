#include "server/LocalServer.h"

#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/ThreadPool.h>
#include <SQLiteCpp/Database.h>
#include <fmt/format.h>

#include <system_error>

#include "engine/core/Log.h"
#include "server/ApiEndpoint.h"
#include "server/ApiKeyFile.h"
#include "server/RequestHandler.h"
#include "server/rooms/BattleState.h"
#include "server/rooms/RoomRegistry.h"
#include "server/store/Database.h"
#include "server/content/QuestSeed.h"

namespace server {

namespace {

// Enough for a game, its downloads and a test poking at it at once; each multiplayer socket holds one thread
// for as long as it is open, and four players with their calls fit.
constexpr int MAX_THREADS = 16;
constexpr int MIN_THREADS = 2;
constexpr std::filesystem::perms DATA_DIR_PERMS = std::filesystem::perms::owner_all;

bool makeDataDir(const std::filesystem::path& dataDir) {
    std::error_code error;
    if (std::filesystem::create_directories(dataDir, error))
        std::filesystem::permissions(dataDir, DATA_DIR_PERMS, error);
    if (error || !std::filesystem::is_directory(dataDir)) {
        engine::log::error("server: cannot use the data folder {}", dataDir.string());
        return false;
    }
    return true;
}

} // namespace

// Members in the order they are needed; destroyed the other way round, the HTTP server first.
struct LocalServer::Running {
    std::string apiKey;
    std::string listen;
    std::unique_ptr<SQLite::Database> database;
    std::unique_ptr<content::ContentFolder> content;
    std::unique_ptr<ApiEndpoint> api;
    std::unique_ptr<rooms::RoomRegistry> rooms;
    std::unique_ptr<rooms::SocketEndpoint> socket;
    // The server's own threads, so that stopping can wait for the calls still being carried out: they use
    // the database and the endpoints, which go right after.
    std::unique_ptr<Poco::ThreadPool> threads;
    std::unique_ptr<Poco::Net::HTTPServer> http;

    ~Running() {
        if (http) http->stopAll(true);
        if (threads) threads->joinAll();
    }
};

LocalServer::LocalServer() = default;

LocalServer::~LocalServer() { stop(); }

bool LocalServer::start(const Settings& settings) {
    stop();
    if (!makeDataDir(settings.dataDir)) return false;
    auto running = std::make_unique<Running>();
    running->listen = settings.listen;
    if (!settings.apiKey.empty()) {
        running->apiKey = settings.apiKey;
    } else if (auto stored = loadOrMakeApiKey(settings.dataDir)) {
        running->apiKey = std::move(*stored);
    } else {
        return false;
    }
    try {
        running->database = store::openDatabase(settings.dataDir);
        running->content = std::make_unique<content::ContentFolder>(settings.contentDir);
        content::seedQuests(*running->database, *running->content);
        running->api = std::make_unique<ApiEndpoint>(*running->database, *running->content, control_, running->apiKey);
        ApiEndpoint& api = *running->api;
        running->socket = std::make_unique<rooms::SocketEndpoint>(
            [&api](const std::string& uiid, std::int64_t playerId) { return api.identifies(uiid, playerId); });
        running->rooms = std::make_unique<rooms::RoomRegistry>();
        rooms::registerRoomHandlers(*running->socket, *running->rooms);
        rooms::registerBattleHandlers(*running->socket, *running->rooms);
        api.setRooms(running->rooms.get());
        Poco::Net::ServerSocket socket(
            Poco::Net::SocketAddress(settings.listen, static_cast<Poco::UInt16>(settings.port)));
        running->rooms->setAddress(fmt::format("{}:{}", settings.listen, socket.address().port()));
        auto* params = new Poco::Net::HTTPServerParams; // the HTTP server takes ownership
        params->setMaxThreads(MAX_THREADS);
        running->threads = std::make_unique<Poco::ThreadPool>(MIN_THREADS, MAX_THREADS);
        running->http = std::make_unique<Poco::Net::HTTPServer>(
            new RequestHandlerFactory(*running->api, *running->content, control_, *running->socket), *running->threads,
            socket, params);
        running->http->start();
    } catch (const std::exception& error) {
        engine::log::error("server: cannot start on {}:{}: {}", settings.listen, settings.port, error.what());
        return false;
    }
    running_ = std::move(running);
    return true;
}

void LocalServer::stop() { running_.reset(); }

int LocalServer::port() const { return running_ ? running_->http->port() : 0; }

const std::string& LocalServer::apiKey() const {
    static const std::string none;
    return running_ ? running_->apiKey : none;
}

std::string LocalServer::address() const {
    return running_ ? fmt::format("http://{}:{}", running_->listen, port()) : std::string();
}

} // namespace server
