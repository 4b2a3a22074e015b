/*
 * Picks between joining a server and owning one: start first drops whatever an earlier start left,
 * then fills access_ either way, while own_ is set only for a server started here.
 */
#include "app/EmbeddedServer.h"

#include <unistd.h>

#include "engine/core/Log.h"

namespace app {

EmbeddedServer::EmbeddedServer(std::filesystem::path rendezvous) : rendezvous_(std::move(rendezvous)) {}

EmbeddedServer::~EmbeddedServer() { stop(); }

bool EmbeddedServer::start(const server::Settings& settings) {
    stop();
    if (std::optional<ServerAccess> running = readRendezvous(rendezvous_); running && isServing(*running)) {
        access_ = *running;
        joined_ = true;
        return true;
    }
    auto own = std::make_unique<server::LocalServer>();
    if (!own->start(settings)) return false;
    access_ = ServerAccess{own->address(), own->apiKey(), long(getpid())};
    own_ = std::move(own);
    if (!writeRendezvous(rendezvous_, access_))
        engine::log::warning("other programs of this user will not find the local server");
    return true;
}

void EmbeddedServer::stop() {
    if (own_) {
        // Needs access_.address, so it runs before access_ is cleared, and before the server stops
        // answering at that address.
        removeRendezvous(rendezvous_, access_.address);
        own_->stop();
        own_.reset();
    }
    access_ = {};
    joined_ = false;
}

} // namespace app
