/*
 * Numbers disk steps from 0 with one counter and compares each with the armed step, which then
 * fails or kills the process. Callers ask with `take` or `fails` before they act, while `write`
 * does its step itself.
 */
#include "engine/files/FileFault.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace engine::filefault {

namespace {

// Counting starts at 0, so no step matches this.
constexpr int NONE_ARMED = -1;

std::atomic<int> counted{0};
std::atomic<int> armedStep{NONE_ARMED};
std::atomic<E_Fault> armedFault{E_Fault::None};

} // namespace

void arm(int step, E_Fault fault) {
    armedFault = fault;
    armedStep = step;
    counted = 0;
}

void disarm() { arm(NONE_ARMED, E_Fault::None); }

int steps() { return counted; }

E_Fault take(bool writing) {
    // After step 2 is armed, the third call is the one that matches.
    const int step = counted++;
    if (step != armedStep) return E_Fault::None;
    const E_Fault fault = armedFault;
    if (fault == E_Fault::Kill && !writing) kill();
    return fault;
}

bool fails() { return failed(take()); }

bool failed(E_Fault fault) {
    if (fault != E_Fault::Fail) return false;
    errno = ENOSPC;
    return true;
}

bool write(std::FILE* file, const char* bytes, std::size_t length) {
    const E_Fault fault = take(true);
    if (fault == E_Fault::None) return std::fwrite(bytes, 1, length, file) == length;
    if (fault == E_Fault::Kill) {
        std::fwrite(bytes, 1, length / 2, file);
        // Without the flush, `kill` would lose what is still in the stdio buffer.
        std::fflush(file);
        kill();
    }
    return false;
}

void kill() {
    ::kill(::getpid(), SIGKILL);
    // SIGKILL cannot be caught; this is never reached.
    ::_exit(1);
}

} // namespace engine::filefault
