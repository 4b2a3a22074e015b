#include "server/rooms/SocketPeer.h"

#include <exception>

namespace server::rooms {

bool SocketPeer::bind(std::int64_t playerId) {
    std::int64_t unbound = 0;
    return playerId_.compare_exchange_strong(unbound, playerId) || unbound == playerId;
}

bool SocketPeer::send(const std::string& text, int flags) {
    std::lock_guard lock(sending_);
    if (!open_.load()) return false;
    try {
        sender_(text, flags);
        return true;
    } catch (const std::exception&) {
        // A peer that went away mid-send is told of by its own thread as it ends.
        return false;
    }
}

void SocketPeer::end() {
    std::lock_guard lock(sending_);
    open_.store(false);
}

} // namespace server::rooms
