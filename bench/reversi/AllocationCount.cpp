// Replaces the program's allocation functions with counting ones over malloc.
#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic, since several threads may allocate at once; relaxed order is enough for a plain tally.
std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a zero size with null, while operator new must return a real pointer, so 0
    // becomes 1.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
} // namespace

namespace reversi::bench {
uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
} // namespace reversi::bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// Memory comes from malloc, so each form of delete ends in free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
