#pragma once
// The one source of random numbers of a battle. Single player draws `lrand48` through a look-ahead queue
// after a time seed; multiplayer draws a shared xorshift128 sequence. Every operation takes one lock: the
// computer opponent's search thread draws too.
#include <deque>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "lib/Noncopyable.h"
#include "lib/XOR128.h"

namespace lib {

class RandomSingleton : public Noncopyable {
public:
    static RandomSingleton* GetInstance();
    // Deletes the instance; the next GetInstance starts in queue mode with an empty queue.
    static void Destroy();

    // Resets the pop count and seeds `lrand48`; the queue and the mode stay.
    void SetSeed(unsigned seed);
    // Appends n `lrand48` values to the queue.
    void Init(unsigned n);
    // Resets the pop count and switches to xorshift mode with this state.
    void SetXorSeed(int x, int y, int z, int w);
    // The draw of every caller: counted, from the mode's generator.
    int Pop();
    int PopRand();
    int PopXor();
    // 1 ... n from the xorshift generator, not counted as a pop.
    int PopXor1ToMax(int n);
    // What the next Pop would give, without drawing or counting (a board's rotation is chosen by it).
    int Peek();
    int GetPopCount();
    int GetLastPopValue();

    // Everything a draw changes: the queue, the counters and both generators.
    struct State {
        std::deque<int> queue;
        int popCount = 0;
        int lastPopValue = 0;
        XOR128 xorshift{0, 0, 0, 0};
        bool xorMode = false;
        unsigned short lrand[3] = {0, 0, 0};
    };
    State SaveState();
    void RestoreState(const State& state);
    // While one lives, draws come from a copy of the source: when it goes, the source is as it was, so that a
    // preview that only one peer runs leaves the shared sequence alone.
    class ScopedPreview {
    public:
        ScopedPreview() : saved(GetInstance()->SaveState()) {}
        ~ScopedPreview() { GetInstance()->RestoreState(saved); }
        ScopedPreview(const ScopedPreview&) = delete;
        ScopedPreview& operator=(const ScopedPreview&) = delete;

    private:
        State saved;
    };

    // For std::shuffle-style callers: Pop() modulo n.
    static int RandomShuffleGenerator(int n);
    // The classic in-place shuffle: for each place after the first, one draw picks the place it swaps with.
    // Written out by hand because every peer must draw the same values in the same order.
    template <class T>
    static void RandomShuffle(std::vector<T>& items) {
        for (std::size_t i = 1; i < items.size(); ++i) {
            const auto j = static_cast<std::size_t>(RandomShuffleGenerator(static_cast<int>(i + 1)));
            if (i != j) std::swap(items[i], items[j]);
        }
    }

private:
    RandomSingleton() = default;
    int popRandLocked();
    int popXorLocked();

    static std::unique_ptr<RandomSingleton> p_instance;
    static std::mutex instanceMutex;

    std::mutex mutex;
    std::deque<int> queue;
    int popCount = 0;
    int lastPopValue = 0;
    XOR128 xorshift{0, 0, 0, 0};
    bool xorMode = false;
};

} // namespace lib
