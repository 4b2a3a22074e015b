/*
 * Keeps posted calls in one mutex-guarded list that a drain takes whole.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine::mainthread {

namespace {
std::mutex gMutex;
std::vector<Callback<void()>> gPosted;
} // namespace

void post(Callback<void()> call) {
    std::lock_guard lock(gMutex);
    gPosted.push_back(std::move(call));
}

void drain() {
    std::vector<Callback<void()>> calls;
    {
        std::lock_guard lock(gMutex);
        if (gPosted.empty()) return;
        calls.swap(gPosted);
    }
    // Run with the mutex free, so a call may post again; that one waits for the next drain.
    for (auto& call : calls) call();
}

std::size_t pending() {
    std::lock_guard lock(gMutex);
    return gPosted.size();
}

} // namespace engine::mainthread
