#pragma once
// Counts the allocations of the benchmark program, so that a benchmark can show that the search allocates
// nothing per node.
#include <cstdint>

namespace reversi::bench {

uint64_t AllocationCount();

} // namespace reversi::bench
