#pragma once
// The one WebSocket connection of multiplayer rooms and battles. A receive thread queues what arrives;
// a pump on the main thread turns connection events into delegate calls every 0.1 s; pings every 5 s
// keep the connection alive; messages go out as JSON objects built from key/value entries.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <picojson.h>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "lib/extension/socket/WebSocketDelegate.h"

namespace Poco::Net {
class WebSocket;
}

namespace lib::extension::socket {

class WebSocketManager : public engine::Ref {
public:
    enum State { CONNECTING = 0, OPEN = 1, CLOSING = 2, CLOSED = 3 };
    enum E_MUTEX_TYPE_e { MUTEX_STATE_AND_SEND = 1, MUTEX_QUEUE = 2, MUTEX_CLOSE = 3, MUTEX_RECEIVE_PAUSE = 4 };

    static const std::string SIGNAL_WEBSOCKET_ON_CONNECT_SUCCESS;
    static const std::string SIGNAL_WEBSOCKET_ON_CONNECT_FAILD;
    static const std::string SIGNAL_WEBSOCKET_ON_CLOSE;
    static const std::string SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE;
    static const std::string SIGNAL_WEBSOCKET_ON_MESSAGE;
    static const std::string WEBSOCKT_PROTCOL;
    // Frame header bytes.
    static constexpr int FRAME_TEXT = 0x81;
    static constexpr int FRAME_PING = 0x89;
    static constexpr int FRAME_PONG = 0x8A;

    static WebSocketManager* GetInstance();

    // Ends any connection or connection attempt, forgets its signals, entries and ping count, and
    // prepares a new connection to `dsn` ("host:port").
    void init(WebSocketDelegate* delegate, std::string dsn);
    void setDsn(std::string dsn);
    const std::string& getDsn() const { return dsn; }
    void setHost(std::string value) { host = std::move(value); }
    void setPort(int value) { port = value; }
    void setDelegate(WebSocketDelegate* value) { delegate_ = value; }
    WebSocketDelegate* getDelegate() const { return delegate_; }
    void setRoomId(std::string value) { roomId = std::move(value); }
    const std::string& getRoomId() const { return roomId; }
    // Starts the receive thread when a delegate and a host are set, the state is 0 and none runs.
    void connect();
    void close(bool notify);
    void scheduleDelegate();
    void unscheduleDelegate();
    void schedulePing();
    void unschedulePing();
    void stopReceive() {}
    void restartReceive() {}

    // The first value given for a key wins until the entries are sent or cleared.
    void appendSendData(const std::string& key, const std::string& value);
    void appendSendData(const std::string& key, const char* value) { appendSendData(key, std::string(value)); }
    void appendSendData(const std::string& key, int value);
    void appendSendData(const std::string& key, unsigned int value);
    void appendSendData(const std::string& key, long long value);
    void appendSendData(const std::string& key, float value);
    void appendSendData(const std::string& key, bool value);
    void appendSendData(const std::string& key, const std::vector<int>& values);
    bool duplicateEntryData(const std::string& key) const { return entries.count(key) != 0; }
    // Sends the entries as one text frame; false (entries kept) when not open.
    bool send(const engine::Callback<void()>& done = nullptr);
    int sendFrame(const void* data, int length, int flags);

    std::string getFrontQueue();
    void removeFrontQueue();
    std::size_t getQueueSize();
    bool existsQueue();
    std::deque<std::string> getQueue();
    // Puts texts taken from the queue but not handled back at its front, in their order, for the next reader.
    void returnToFrontQueue(const std::vector<std::string>& texts);
    std::deque<std::string> getDelegateQueue();
    bool existsDelegateQueue();
    void clearAllQueue();
    static int getFrameOpcodes(int flags) { return flags & 0x0F; }

    unsigned getPingCount() const { return pingCount; }
    void setPingCount(unsigned value) { pingCount = value; }
    void incrementPingCount() { ++pingCount; }
    void decrementPingCount() { --pingCount; }
    void resetPingCount() { pingCount = 0; }
    bool consumeServerPongQueue();

    void setQueConsumeEnable(bool value) { queConsumeEnable = value; }
    bool getQueConsumeEnable() const { return queConsumeEnable; }
    void setErrorState(int value) { errorState = value; }
    int getErrorState() const { return errorState; }
    int getLastErrorCode() const { return lastErrorCode; }
    State getReadyState() const { return readyState; }

    void lock(E_MUTEX_TYPE_e type);
    void unlock(E_MUTEX_TYPE_e type);

    WebSocketManager();

protected:
    ~WebSocketManager() override;

private:
    void startUp();
    void standBy();
    // Handles one frame read into `buffer`; false when it ends the connection.
    bool receiveOneFrame(char* buffer, std::size_t size);
    // Keeps why the connection broke off and tells the delegate.
    void failReceive(int errorCode);
    void updateForDelegate(float dt);
    void updateForPing(float dt);
    void pushSignal(const std::string& signal);
    void appendValue(const std::string& key, picojson::value value);
    void endReceiveThread();
    std::mutex* mutexOf(E_MUTEX_TYPE_e type);

    std::string dsn;
    std::string roomId;
    std::string host;
    int port = 3000;
    std::string pathSegment;
    WebSocketDelegate* delegate_ = nullptr;
    std::thread receiveThread;
    std::unique_ptr<Poco::Net::WebSocket> socket;
    bool queConsumeEnable = true;
    std::deque<std::string> messageQueue;
    std::deque<std::string> signalQueue;
    std::deque<bool> serverPongQueue;
    std::map<std::string, picojson::value> entries;
    std::atomic<int> lastErrorCode{0};
    unsigned pingCount = 0;
    int errorState = 0;
    std::atomic<State> readyState{CONNECTING};
    std::mutex stateMutex, queueMutex, closeMutex, pauseMutex;
    std::mutex finishedMutex;
    std::condition_variable finishedSignal;
    bool receiveFinished = true;
};

} // namespace lib::extension::socket
