#pragma once
// The local server the program plays on: the same user's running one when the rendezvous file names a
// live server, else one of its own, started in this process and announced in the file until it stops.
#include <filesystem>
#include <memory>

#include "app/ServerRendezvous.h"
#include "server/LocalServer.h"

namespace app {

class EmbeddedServer {
public:
    explicit EmbeddedServer(std::filesystem::path rendezvous);
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Joins the live server of the rendezvous file or starts one with `settings` and announces it. False
    // (logged) when neither works. An announcement that cannot be written leaves the server running alone.
    bool start(const server::Settings& settings);
    // Stops the own server and withdraws its announcement; a joined server runs on.
    void stop();

    // Whether start found another program's server.
    bool joined() const { return joined_; }
    // The address and key to use; empty before start.
    const ServerAccess& access() const { return access_; }
    // The own server's controls for tests; null when joined.
    server::LocalServer* ownServer() { return own_.get(); }

private:
    std::filesystem::path rendezvous_;
    std::unique_ptr<server::LocalServer> own_;
    ServerAccess access_;
    bool joined_ = false;
};

} // namespace app
