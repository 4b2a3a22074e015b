#pragma once
// A loopback WebSocket peer for tests of the game's one connection: it notes every text it gets and acts on
// a few commands carried as keys of a sent entry ("text:N" answers N bytes of text, "ping:P" a ping with
// payload P). Tests can also push texts of their own to the connected client.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class SocketPeer {
public:
    SocketPeer();
    // Waits for the connection threads to end: they read this peer.
    ~SocketPeer();
    SocketPeer(const SocketPeer&) = delete;
    SocketPeer& operator=(const SocketPeer&) = delete;

    int port() const;
    std::vector<std::string> received();
    // Sends `text` as one text frame to the connected client; false while none is connected.
    bool push(const std::string& text);
    // Whether the peer answers a close frame (a silent peer lets the client's close time out).
    std::atomic<bool> answersClose{true};

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Steps frames of 0.1 s, with real time passing too for the connection's threads, until `done` holds or three
// seconds have gone by; whether it held.
bool stepFramesUntil(const std::function<bool()>& done);

} // namespace testing_support
