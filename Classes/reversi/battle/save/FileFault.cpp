/*
 * Counts the steps that callers report through take() and, at the one step armed, returns the
 * chosen fault or ends the process.
 */
#include "reversi/battle/save/FileFault.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace reversi::battle::save::savefile::fault {

namespace {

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
    // After arm(2, Fail), the first two calls return None, the third returns Fail and later ones
    // None again.
    const int step = counted++;
    if (step != armedStep) return E_Fault::None;
    const E_Fault fault = armedFault;
    if (fault == E_Fault::Kill && !writing) kill();
    return fault;
}

void kill() {
    ::kill(::getpid(), SIGKILL);
    // SIGKILL cannot be caught; this is never reached.
    ::_exit(1);
}

} // namespace reversi::battle::save::savefile::fault
