/*
 * Serves random draws from one of two generators and can save and restore the whole source. Queue
 * mode needs SetSeed and then Init, in that order, because seeding leaves values already queued in
 * place; SetXorSeed switches to xorshift mode. Pop draws from whichever mode is active, and
 * ScopedPreview relies on SaveState and RestoreState.
 */
#include "lib/RandomSingleton.h"

#include <algorithm>

#include <cstdlib>

namespace lib {

namespace {
// The largest value XOR128::random may give in xorshift mode: 2^31 - 1.
constexpr int XOR_POP_MAX = 2147483647;
} // namespace

std::unique_ptr<RandomSingleton> RandomSingleton::p_instance;
std::mutex RandomSingleton::instanceMutex;

RandomSingleton* RandomSingleton::GetInstance() {
    std::lock_guard lock(instanceMutex);
    if (!p_instance) p_instance.reset(new RandomSingleton());
    return p_instance.get();
}

void RandomSingleton::Destroy() {
    std::lock_guard lock(instanceMutex);
    // Pointers obtained from GetInstance earlier are invalid after this, so callers must fetch the
    // instance again.
    p_instance.reset();
}

void RandomSingleton::SetSeed(unsigned seed) {
    std::lock_guard lock(mutex);
    popCount = 0;
    srand48(seed);
}

void RandomSingleton::Init(unsigned n) {
    std::lock_guard lock(mutex);
    for (unsigned i = 0; i < n; ++i) queue.push_back(static_cast<int>(lrand48()));
}

void RandomSingleton::SetXorSeed(int x, int y, int z, int w) {
    std::lock_guard lock(mutex);
    popCount = 0;
    xorshift =
        XOR128(static_cast<unsigned>(x), static_cast<unsigned>(y), static_cast<unsigned>(z), static_cast<unsigned>(w));
    // Nothing but RestoreState, or a fresh instance after Destroy, leads back to queue mode.
    xorMode = true;
}

RandomSingleton::State RandomSingleton::SaveState() {
    std::lock_guard lock(mutex);
    State state{queue, popCount, lastPopValue, xorshift, xorMode, {}};
    // seed48 hands back the state it replaces; the same state is put back at once.
    unsigned short probe[3] = {0, 0, 0};
    const unsigned short* previous = seed48(probe);
    // seed48 returns a pointer to its own buffer, which the next call overwrites, so the three
    // words are copied out first.
    std::copy(previous, previous + 3, state.lrand);
    seed48(state.lrand);
    return state;
}

void RandomSingleton::RestoreState(const State& state) {
    std::lock_guard lock(mutex);
    queue = state.queue;
    popCount = state.popCount;
    lastPopValue = state.lastPopValue;
    xorshift = state.xorshift;
    xorMode = state.xorMode;
    // seed48 takes a writable array, hence the copy of the const state.
    unsigned short lrand[3] = {state.lrand[0], state.lrand[1], state.lrand[2]};
    seed48(lrand);
}

int RandomSingleton::Pop() {
    std::lock_guard lock(mutex);
    ++popCount;
    lastPopValue = xorMode ? popXorLocked() : popRandLocked();
    return lastPopValue;
}

int RandomSingleton::PopRand() {
    std::lock_guard lock(mutex);
    return popRandLocked();
}

// The caller must hold the mutex: it is not recursive, so locking again here would deadlock.
int RandomSingleton::popRandLocked() {
    // The battle fills the queue before its first draw; an empty queue draws straight from the generator.
    if (queue.empty()) return static_cast<int>(lrand48());
    const int front = queue.front();
    queue.pop_front();
    // The refill keeps the length constant: with a, b, c queued, a draw returns a and leaves b, c,
    // d.
    queue.push_back(static_cast<int>(lrand48()));
    return front;
}

int RandomSingleton::PopXor() {
    std::lock_guard lock(mutex);
    return popXorLocked();
}

int RandomSingleton::popXorLocked() { return xorshift.random(XOR_POP_MAX); }

int RandomSingleton::PopXor1ToMax(int n) {
    std::lock_guard lock(mutex);
    return xorshift.random(n);
}

int RandomSingleton::Peek() {
    std::lock_guard lock(mutex);
    if (xorMode) {
        // Drawing from a copy leaves the real sequence where it was.
        XOR128 copy = xorshift;
        return copy.random(XOR_POP_MAX);
    }
    return queue.empty() ? 0 : queue.front();
}

int RandomSingleton::GetPopCount() {
    std::lock_guard lock(mutex);
    return popCount;
}

int RandomSingleton::GetLastPopValue() {
    std::lock_guard lock(mutex);
    return lastPopValue;
}

// A draw of 17 with n = 5 gives 2; n must not be 0. Each call counts as a pop.
int RandomSingleton::RandomShuffleGenerator(int n) { return GetInstance()->Pop() % n; }

} // namespace lib
