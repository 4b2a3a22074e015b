#pragma once
// Sends HTTP requests on one worker thread and hands each response to its request's callback on the
// main thread, from a system-priority scheduler update: never inside `send`, always in a later frame.
// The client keeps every request alive until its callback has run. Time-outs belong to the whole
// client and apply to the requests sent after they are set.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/RefPtr.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine::network {

class HttpClient {
public:
    static constexpr int DEFAULT_CONNECT_TIMEOUT_SECONDS = 30;
    static constexpr int DEFAULT_READ_TIMEOUT_SECONDS = 60;

    static HttpClient* getInstance();
    // Stops the worker (aborting a running transfer) and drops every pending request uncalled.
    static void destroyInstance();

    // Queues `request`. Main thread only.
    void send(HttpRequest* request);

    void setTimeoutForConnect(int seconds) { connectTimeout_ = seconds; }
    int getTimeoutForConnect() const { return connectTimeout_; }
    // The longest a whole exchange may take once sent.
    void setTimeoutForRead(int seconds) { readTimeout_ = seconds; }
    int getTimeoutForRead() const { return readTimeout_; }

    // Requests sent whose callbacks have not run yet.
    std::size_t pendingCount() const { return pending_; }

    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Job;
    class Pump;

    HttpClient();
    void work();
    void dispatchResponses();
    void keepPumping();

    std::mutex mutex_;
    std::condition_variable wake_;
    // Jobs waiting for the worker, and jobs done waiting for the main thread. Only the main thread creates
    // and destroys jobs, since they hold references.
    std::deque<std::unique_ptr<Job>> queued_;
    std::deque<std::unique_ptr<Job>> done_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
    RefPtr<Pump> pump_;
    std::size_t pending_ = 0;
    int connectTimeout_ = DEFAULT_CONNECT_TIMEOUT_SECONDS;
    int readTimeout_ = DEFAULT_READ_TIMEOUT_SECONDS;
};

} // namespace engine::network
