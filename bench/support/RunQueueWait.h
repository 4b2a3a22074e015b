#pragma once
// How long the calling thread has waited for a processor while ready to run, as the kernel's scheduler
// counts it. Subtracted from a frame's wall time, it leaves what the frame itself took, waiting on the disk
// or a lock included, on a machine whose other processes take turns on the cores.
#include <cstdint>
#include <fstream>

namespace bench_support {

// Nanoseconds, from /proc/thread-self/schedstat ("run time, wait time, time slices"); 0 when unreadable.
inline uint64_t runQueueWaitNanoseconds() {
    std::ifstream stat("/proc/thread-self/schedstat");
    uint64_t running = 0;
    uint64_t waiting = 0;
    stat >> running >> waiting;
    return waiting;
}

} // namespace bench_support
