#pragma once
// One open multiplayer connection as the rest of the server sees it: its number, the player it speaks for
// (fixed by its first verified message) and a way to send it text. Sends after the connection ended do
// nothing, so a room may keep a peer past its departure.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace server::rooms {

class SocketPeer {
public:
    // Sends one frame of `flags` (0: a text frame); may throw when the connection broke.
    using Sender = std::function<void(const std::string&, int flags)>;

    SocketPeer(std::uint64_t number, Sender sender) : number_(number), sender_(std::move(sender)) {}

    std::uint64_t number() const { return number_; }
    // 0 until the connection's first verified message.
    std::int64_t playerId() const { return playerId_.load(); }
    // Binds the connection to `playerId` once; false when it already speaks for another player.
    bool bind(std::int64_t playerId);

    // Sends one text frame (or a frame of `flags`); false when the connection has ended or the frame could
    // not go out.
    bool send(const std::string& text, int flags = 0);
    bool open() const { return open_.load(); }
    // Called by the connection's own thread as it ends: later sends do nothing.
    void end();

private:
    const std::uint64_t number_;
    std::atomic<std::int64_t> playerId_{0};
    std::atomic<bool> open_{true};
    std::mutex sending_;
    Sender sender_;
};

} // namespace server::rooms
