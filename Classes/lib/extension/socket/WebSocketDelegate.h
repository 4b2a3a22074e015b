#pragma once

namespace lib::extension::socket {

// The listener of the one connection; called on the main thread only.
class WebSocketDelegate {
public:
    virtual void onConnectSuccess() = 0;
    virtual void onConnectFaild() = 0;
    virtual void onClose() = 0;
    virtual void onUnexpectedClose() = 0;

protected:
    ~WebSocketDelegate() = default;
};

} // namespace lib::extension::socket
