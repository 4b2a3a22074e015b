#pragma once
// The local game server on one port: API calls by POST at "/" + category and content files below
// "/contents/". The desktop program embeds it; `morvenquil-server` runs it alone.
#include <filesystem>
#include <memory>
#include <string>

#include "server/Control.h"

namespace server {

struct Settings {
    // 0 picks a free port.
    int port = 0;
    std::filesystem::path dataDir;
    // Empty: the local key kept in the data folder (made on the first start).
    std::string apiKey;
    std::string listen = "127.0.0.1";
    // The packaged assets; their "download/" packages make the content list.
    std::filesystem::path contentDir;
};

class LocalServer {
public:
    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Opens the data folder and starts serving; false (and one log line) when the folder, the key or the
    // port cannot be had. A running server is stopped first.
    bool start(const Settings& settings);
    // Stops accepting, ends the calls in progress and closes the database. Nothing when not running.
    void stop();
    bool running() const { return running_ != nullptr; }

    int port() const;
    // The pre-session key the client must use. Empty when not running.
    const std::string& apiKey() const;
    // "http://ADDRESS:PORT", the API base and the parent of "/contents/".
    std::string address() const;
    Control& control() { return control_; }

private:
    struct Running;
    std::unique_ptr<Running> running_;
    Control control_;
};

} // namespace server
