/*
 * Runs one WebSocket connection with a background thread that connects and reads, and a main
 * thread that sends and informs the listener. The background thread never calls the listener: it
 * queues signals, which updateForDelegate hands on from the scheduler, and messages, which the
 * game fetches through the queue methods. A second scheduled tick sends pings and gives the
 * connection up when pongs stay away. The order of calls is init, connect, send, close; after a
 * close or a failed connect, connect does nothing until init has run again.
 */
#include "lib/extension/socket/WebSocketManager.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/NetException.h>
#include <Poco/Net/WebSocket.h>
#include <Poco/Timespan.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"

namespace lib::extension::socket {

namespace {

constexpr int DEFAULT_PORT = 3000;
// The largest payload one frame may have. Poco throws for a bigger one, and standBy then ends the
// connection with RECEIVE_NETWORK.
constexpr std::size_t RECEIVE_BUFFER = 1024;
constexpr int RECEIVE_TIMEOUT_SECONDS = 600;
constexpr int CONNECT_TIMEOUT_SECONDS = 10;
constexpr float DELEGATE_INTERVAL = 0.1f;
constexpr float PING_INTERVAL = 5.0f;
constexpr unsigned MAX_UNANSWERED_PINGS = 9;
constexpr int NORMAL_CLOSURE = 1000;
// How long `close` waits for the peer to answer the close frame before it shuts the socket itself.
constexpr auto CLOSE_ANSWER_WAIT = std::chrono::seconds(2);

// The scheduler finds a tick by target and name, so scheduling and unscheduling must use the same
// constant.
constexpr const char* DELEGATE_PUMP = "updateForDelegate";
constexpr const char* PING_PUMP = "updateForPing";

enum E_Error {
    CONNECT_REFUSED = 3001,
    CONNECT_HANDSHAKE = 3002,
    CONNECT_STANDARD = 3003,
    CONNECT_OTHER = 3004,
    SEND_WEBSOCKET = 3011,
    SEND_STANDARD = 3012,
    SEND_OTHER = 3013,
    RECEIVE_TIMEOUT = 3022,
    RECEIVE_STANDARD = 3023,
    RECEIVE_OTHER = 3024,
    RECEIVE_NETWORK = 3025,
};

// Frame types without the FIN bit that Poco's flags also carry: a final text frame arrives as 0x81
// and is matched here as 1.
enum E_Opcode { OPCODE_TEXT = 1, OPCODE_CLOSE = 8, OPCODE_PING = 9, OPCODE_PONG = 10 };

// The player's identifier as every request sends it, "0" before there is one.
std::string currentUiid() {
    return engine::UserDefault::getInstance().getStringForKey(lib::extension::http::HttpRequest::KEY_UIID, "0");
}

// The player's id cut to signed 32 bits, as the room server reads it; 0 without a player record.
int currentPlayerId() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    return player ? static_cast<int>(player->getTPlayerMainId()) : 0;
}

engine::Scheduler& scheduler() { return engine::Director::instance().getScheduler(); }

} // namespace

const std::string WebSocketManager::SIGNAL_WEBSOCKET_ON_CONNECT_SUCCESS = "onConnectSuccess";
const std::string WebSocketManager::SIGNAL_WEBSOCKET_ON_CONNECT_FAILD = "onConnectFaild";
const std::string WebSocketManager::SIGNAL_WEBSOCKET_ON_CLOSE = "onClose";
const std::string WebSocketManager::SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE = "onUnexpectedClose";
const std::string WebSocketManager::SIGNAL_WEBSOCKET_ON_MESSAGE = "onMessage";
const std::string WebSocketManager::WEBSOCKT_PROTCOL = "ws";

WebSocketManager* WebSocketManager::GetInstance() {
    // Kept until the process ends: the one reference is never released.
    static WebSocketManager* _instance = new WebSocketManager();
    return _instance;
}

// Copies a static string defined in this file, so GetInstance must not be called from another
// file's static initialisers, which may run before that string exists.
WebSocketManager::WebSocketManager() : pathSegment(WEBSOCKT_PROTCOL) {}

// Destroying a std::thread that is still joinable terminates the process, so the thread is joined
// first.
WebSocketManager::~WebSocketManager() { endReceiveThread(); }

// ---- set-up and connection ----

void WebSocketManager::init(WebSocketDelegate* delegate, std::string newDsn) {
    delegate_ = delegate;
    // The new listener is already set at this point; `false` keeps it from hearing the onClose of
    // the connection before it.
    if (readyState != CONNECTING || receiveThread.joinable()) close(false);
    // Nothing of an earlier connection may reach the new one: signals, unsent entries, ping count.
    endReceiveThread();
    unscheduleDelegate();
    unschedulePing();
    clearAllQueue();
    entries.clear();
    resetPingCount();
    setDsn(std::move(newDsn));
    // Set last, once the old thread has been joined: startUp opens a socket only in this state, so
    // an old thread could otherwise install its connection as the new one.
    readyState = CONNECTING;
}

void WebSocketManager::setDsn(std::string newDsn) {
    dsn = std::move(newDsn);
    const std::size_t colon = dsn.find(':');
    host = dsn.substr(0, colon);
    port = colon == std::string::npos ? DEFAULT_PORT : std::atoi(dsn.c_str() + colon + 1);
}

void WebSocketManager::connect() {
    // The joinable test matters even after a thread has run to its end, because assigning over a
    // joinable std::thread terminates the process.
    if (!delegate_ || readyState != CONNECTING || host.empty() || receiveThread.joinable()) return;
    {
        std::lock_guard lock(finishedMutex);
        // Cleared before the thread starts; a leftover true would let endReceiveThread skip its
        // wait and the socket shutdown, and block in join.
        receiveFinished = false;
    }
    scheduleDelegate();
    receiveThread = std::thread(&WebSocketManager::startUp, this);
}

void WebSocketManager::scheduleDelegate() {
    scheduler().schedule(this, DELEGATE_PUMP, engine::Scheduler::Tick(this, &WebSocketManager::updateForDelegate),
                         DELEGATE_INTERVAL);
}

void WebSocketManager::unscheduleDelegate() { scheduler().unschedule(this, DELEGATE_PUMP); }

void WebSocketManager::schedulePing() {
    scheduler().schedule(this, PING_PUMP, engine::Scheduler::Tick(this, &WebSocketManager::updateForPing),
                         PING_INTERVAL);
}

void WebSocketManager::unschedulePing() { scheduler().unschedule(this, PING_PUMP); }

void WebSocketManager::startUp() {
    try {
        Poco::Net::HTTPClientSession session(host, static_cast<Poco::UInt16>(port));
        // Covers connecting and the handshake; once the socket is open, the much longer receive
        // time-out takes over.
        session.setTimeout(Poco::Timespan(CONNECT_TIMEOUT_SECONDS, 0));
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, "/" + pathSegment,
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        Poco::Net::HTTPResponse response;
        auto opened = std::make_unique<Poco::Net::WebSocket>(session, request, response);
        opened->setReceiveTimeout(Poco::Timespan(RECEIVE_TIMEOUT_SECONDS, 0));
        {
            std::lock_guard lock(stateMutex);
            // close may have set CLOSING during the handshake. The new socket is then not stored
            // and is destroyed at the end of the block, and no signal is sent.
            if (readyState == CONNECTING) {
                socket = std::move(opened);
                readyState = OPEN;
            }
        }
        if (socket) {
            pushSignal(SIGNAL_WEBSOCKET_ON_CONNECT_SUCCESS);
            standBy();
        }
    } catch (const Poco::Net::ConnectionRefusedException&) {
        lastErrorCode = CONNECT_REFUSED;
        pushSignal(SIGNAL_WEBSOCKET_ON_CONNECT_FAILD);
    } catch (const Poco::Net::WebSocketException&) {
        lastErrorCode = CONNECT_HANDSHAKE;
        pushSignal(SIGNAL_WEBSOCKET_ON_CONNECT_FAILD);
    } catch (const std::exception&) {
        lastErrorCode = CONNECT_STANDARD;
        pushSignal(SIGNAL_WEBSOCKET_ON_CONNECT_FAILD);
    } catch (...) {
        lastErrorCode = CONNECT_OTHER;
        pushSignal(SIGNAL_WEBSOCKET_ON_CONNECT_FAILD);
    }
    // Reached on success and after each handler, since endReceiveThread waits for this flag before
    // it joins.
    std::lock_guard lock(finishedMutex);
    receiveFinished = true;
    finishedSignal.notify_all();
}

void WebSocketManager::standBy() {
    char buffer[RECEIVE_BUFFER];
    // The state is tested again after each frame, so once close has set CLOSING the next frame of
    // whatever kind ends the loop.
    while (socket && readyState == OPEN) {
        try {
            if (!receiveOneFrame(buffer, sizeof buffer)) return;
        } catch (const Poco::TimeoutException&) {
            return failReceive(RECEIVE_TIMEOUT);
        } catch (const Poco::Exception&) {
            return failReceive(RECEIVE_NETWORK);
        } catch (const std::exception&) {
            return failReceive(RECEIVE_STANDARD);
        } catch (...) {
            return failReceive(RECEIVE_OTHER);
        }
    }
}

bool WebSocketManager::receiveOneFrame(char* buffer, std::size_t size) {
    int flags = 0;
    std::memset(buffer, 0, size);
    // Blocks without holding stateMutex; otherwise no frame could be sent while the thread waits
    // for the peer.
    const int length = socket->receiveFrame(buffer, static_cast<int>(size), flags);
    const std::string message(buffer, static_cast<std::size_t>(std::max(length, 0)));
    switch (getFrameOpcodes(flags)) {
    // A pong has to carry the payload of its ping. sendFrame drops it when the connection is no
    // longer OPEN.
    case OPCODE_PING: sendFrame(message.data(), static_cast<int>(message.size()), FRAME_PONG); return true;
    case OPCODE_PONG: {
        std::lock_guard lock(queueMutex);
        serverPongQueue.push_back(true);
        return true;
    }
    case OPCODE_CLOSE:
        // In state CLOSING this is the answer to our own close frame; in another state the peer
        // began the closing.
        pushSignal(readyState == CLOSING ? SIGNAL_WEBSOCKET_ON_CLOSE : SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE);
        return false;
    case OPCODE_TEXT:
        if (length > 0) {
            std::lock_guard lock(queueMutex);
            messageQueue.push_back(message);
        }
        return true;
    default:
        // A frame with no flags at all: the peer closed the connection.
        if (flags != 0) return true;
        pushSignal(SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE);
        return false;
    }
}

void WebSocketManager::failReceive(int errorCode) {
    lastErrorCode = errorCode;
    pushSignal(SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE);
}

// Joins the receive thread, giving it up to CLOSE_ANSWER_WAIT to end by itself. Callers must not
// hold stateMutex or finishedMutex, since both this method and the ending thread need them.
void WebSocketManager::endReceiveThread() {
    if (!receiveThread.joinable()) return;
    {
        std::unique_lock lock(finishedMutex);
        if (!finishedSignal.wait_for(lock, CLOSE_ANSWER_WAIT, [this] { return receiveFinished; })) {
            // The peer never answered: shutting the socket down ends the blocked receive.
            std::lock_guard state(stateMutex);
            // Without a socket the thread is still connecting; there is nothing to shut down, and
            // join waits until that attempt ends by itself.
            if (socket) {
                try {
                    socket->shutdown();
                } catch (const Poco::Exception&) {
                }
            }
        }
    }
    receiveThread.join();
}

// Ends the connection in a fixed order: send the close frame, wait for the thread, destroy the
// socket, empty the queues. Messages not yet fetched are lost. `notify` decides whether the
// listener hears onClose, and it does so only if a socket had been open.
void WebSocketManager::close(bool notify) {
    std::lock_guard closing(closeMutex);
    const bool running = receiveThread.joinable();
    if ((readyState == CONNECTING || readyState == CLOSED) && !running) return;
    unschedulePing();
    {
        // Released before endReceiveThread, because the thread may need stateMutex to store its
        // socket or answer a ping before it can finish.
        std::lock_guard state(stateMutex);
        if (socket) {
            readyState = CLOSING;
            try {
                socket->shutdown(NORMAL_CLOSURE);
            } catch (const Poco::Exception&) {
            }
        } else if (readyState == CONNECTING) {
            // A connection still being made is cancelled: the thread drops it when the handshake ends.
            readyState = CLOSING;
        }
    }
    endReceiveThread();
    const bool hadSocket = socket != nullptr;
    if (hadSocket) {
        // Only now, with the thread joined, can nobody be reading from the socket any more.
        socket->close();
        socket.reset();
    }
    unscheduleDelegate();
    clearAllQueue();
    // A connection that was never opened stays in CLOSING here, and the listener is not told.
    if (!hadSocket) return;
    readyState = CLOSED;
    if (notify && delegate_) delegate_->onClose();
}

// ---- main-thread pumps ----

void WebSocketManager::pushSignal(const std::string& signal) {
    std::lock_guard lock(queueMutex);
    signalQueue.push_back(signal);
}

// Handles one signal per tick, so two signals queued together reach the listener about 0.1 seconds
// apart. A queued onClose has no branch, because close informs the listener directly.
void WebSocketManager::updateForDelegate(float) {
    std::string signal;
    {
        std::lock_guard lock(queueMutex);
        if (signalQueue.empty()) return;
        // The signal is copied and the lock released before it is handled: close calls
        // clearAllQueue, which locks queueMutex again, and a std::mutex cannot be locked twice by
        // one thread.
        signal = signalQueue.front();
        signalQueue.pop_front();
    }
    if (signal == SIGNAL_WEBSOCKET_ON_CONNECT_SUCCESS) {
        {
            std::lock_guard lock(stateMutex);
            readyState = OPEN;
        }
        schedulePing();
        if (delegate_) delegate_->onConnectSuccess();
    } else if (signal == SIGNAL_WEBSOCKET_ON_CONNECT_FAILD) {
        // Leaves CONNECTING, so connect refuses to run again; the finished thread is joined by the
        // next init or close.
        readyState = CLOSING;
        unscheduleDelegate();
        if (delegate_) delegate_->onConnectFaild();
    } else if (signal == SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE) {
        unschedulePing();
        unscheduleDelegate();
        // close returns before the listener is told, so closeMutex is free and onUnexpectedClose
        // may call init to start over.
        close(false);
        if (delegate_) delegate_->onUnexpectedClose();
    }
}

// One pong resets the whole count. Without any, and counting from 0, ten ticks send pings and
// raise it to 10; the eleventh finds 10 > 9 and reports the loss, some 50 seconds after the first
// ping.
void WebSocketManager::updateForPing(float) {
    if (consumeServerPongQueue()) resetPingCount();
    if (pingCount > MAX_UNANSWERED_PINGS) {
        pushSignal(SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE);
    } else if (readyState == OPEN) {
        try {
            sendFrame(nullptr, 0, FRAME_PING);
        } catch (const std::exception&) {
        }
        incrementPingCount();
    }
}

bool WebSocketManager::consumeServerPongQueue() {
    std::lock_guard lock(queueMutex);
    if (serverPongQueue.empty()) return false;
    serverPongQueue.pop_front();
    return true;
}

// ---- sending ----

void WebSocketManager::appendValue(const std::string& key, picojson::value value) {
    // A key that duplicateEntryData reports is dropped silently, so the value added first stays.
    if (duplicateEntryData(key)) return;
    entries.emplace(key, std::move(value));
}

void WebSocketManager::appendSendData(const std::string& key, const std::string& value) {
    appendValue(key, picojson::value(value));
}

void WebSocketManager::appendSendData(const std::string& key, int value) {
    appendValue(key, picojson::value(static_cast<double>(value)));
}

void WebSocketManager::appendSendData(const std::string& key, unsigned int value) {
    appendValue(key, picojson::value(static_cast<double>(value)));
}

void WebSocketManager::appendSendData(const std::string& key, long long value) {
    // JSON numbers are kept as doubles, which hold whole numbers exactly up to 2^53 =
    // 9007199254740992.
    appendValue(key, picojson::value(static_cast<double>(value)));
}

void WebSocketManager::appendSendData(const std::string& key, float value) {
    // Widening shows the float's true value: 0.1f is sent as 0.10000000149011612.
    appendValue(key, picojson::value(static_cast<double>(value)));
}

void WebSocketManager::appendSendData(const std::string& key, bool value) {
    // Booleans travel as the numbers 1 and 0, not as JSON true and false.
    appendValue(key, picojson::value(value ? 1.0 : 0.0));
}

void WebSocketManager::appendSendData(const std::string& key, const std::vector<int>& values) {
    picojson::array array;
    for (int value : values) array.emplace_back(static_cast<double>(value));
    appendValue(key, picojson::value(array));
}

// Sends the collected entries as one JSON object in a text frame and calls `done` on success. When
// the connection is not open it returns before touching the entries, so they wait for the next
// send; after an attempt they are cleared whether it succeeded or not.
bool WebSocketManager::send(const engine::Callback<void()>& done) {
    if (readyState != OPEN) return false;
    appendSendData("uiid", currentUiid());
    appendSendData("t_player_main_id", currentPlayerId());
    const picojson::object object(entries.begin(), entries.end());
    const std::string text = picojson::value(object).serialize();
    int failure = 0;
    try {
        sendFrame(text.data(), static_cast<int>(text.size()), FRAME_TEXT);
    } catch (const Poco::Net::WebSocketException&) {
        failure = SEND_WEBSOCKET;
    } catch (const std::exception&) {
        failure = SEND_STANDARD;
    } catch (...) {
        failure = SEND_OTHER;
    }
    entries.clear();
    if (failure) {
        lastErrorCode = failure;
        // Only queued, so the connection is closed and the listener told on a later tick, after
        // send has returned false.
        pushSignal(SIGNAL_WEBSOCKET_ON_UNEXPECTED_CLOSE);
        return false;
    }
    done();
    return true;
}

int WebSocketManager::sendFrame(const void* data, int length, int flags) {
    // Both threads send, the main one texts and pings and the receive thread pongs; the lock keeps
    // their frames apart and the socket alive during the call.
    std::lock_guard lock(stateMutex);
    if (readyState != OPEN || !socket) return 0;
    return socket->sendFrame(data, length, flags);
}

// ---- queues ----

std::string WebSocketManager::getFrontQueue() {
    std::lock_guard lock(queueMutex);
    return messageQueue.empty() ? "" : messageQueue.front();
}

void WebSocketManager::removeFrontQueue() {
    std::lock_guard lock(queueMutex);
    if (!messageQueue.empty()) messageQueue.pop_front();
}

// Puts fetched messages back in their order: a, b returned to a queue holding c gives a, b, c.
void WebSocketManager::returnToFrontQueue(const std::vector<std::string>& texts) {
    std::lock_guard lock(queueMutex);
    messageQueue.insert(messageQueue.begin(), texts.begin(), texts.end());
}

std::size_t WebSocketManager::getQueueSize() {
    std::lock_guard lock(queueMutex);
    return messageQueue.size();
}

bool WebSocketManager::existsQueue() { return getQueueSize() != 0; }

std::deque<std::string> WebSocketManager::getQueue() {
    // Returns a copy, so the caller can walk through it while the receive thread goes on adding
    // messages.
    std::lock_guard lock(queueMutex);
    return messageQueue;
}

std::deque<std::string> WebSocketManager::getDelegateQueue() {
    std::lock_guard lock(queueMutex);
    return signalQueue;
}

bool WebSocketManager::existsDelegateQueue() {
    std::lock_guard lock(queueMutex);
    return !signalQueue.empty();
}

void WebSocketManager::clearAllQueue() {
    std::lock_guard lock(queueMutex);
    messageQueue.clear();
    signalQueue.clear();
    serverPongQueue.clear();
}

// Gives null for a value outside the enumeration, and lock and unlock then do nothing.
std::mutex* WebSocketManager::mutexOf(E_MUTEX_TYPE_e type) {
    switch (type) {
    case MUTEX_STATE_AND_SEND: return &stateMutex;
    case MUTEX_QUEUE: return &queueMutex;
    case MUTEX_CLOSE: return &closeMutex;
    case MUTEX_RECEIVE_PAUSE: return &pauseMutex;
    }
    return nullptr;
}

// The mutexes are not recursive: a thread that holds MUTEX_QUEUE must not call the queue methods,
// nor send while it holds MUTEX_STATE_AND_SEND. Each lock needs an unlock from the same thread.
void WebSocketManager::lock(E_MUTEX_TYPE_e type) {
    if (std::mutex* mutex = mutexOf(type)) mutex->lock();
}

void WebSocketManager::unlock(E_MUTEX_TYPE_e type) {
    if (std::mutex* mutex = mutexOf(type)) mutex->unlock();
}

} // namespace lib::extension::socket
