#pragma once
// A small HTTP server on the loopback interface for the web view's tests: every request gets the same
// page (or the status it is told), and each request's first line and body are kept.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackPages {
public:
    explicit LoopbackPages(std::string page);
    ~LoopbackPages();
    LoopbackPages(const LoopbackPages&) = delete;
    LoopbackPages& operator=(const LoopbackPages&) = delete;

    // "http://127.0.0.1:<port>/".
    std::string base() const;
    void setStatus(int status) { status_ = status; }
    void setPage(std::string page) {
        std::lock_guard lock(mutex_);
        page_ = std::move(page);
    }
    // "POST /path HTTP/1.1 | body", one per request served.
    std::vector<std::string> requests() const;

private:
    void serve();
    void answer(int client);

    std::string page_;
    std::atomic<int> status_{200};
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

} // namespace testing_support
