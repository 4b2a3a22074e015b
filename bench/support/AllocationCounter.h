#pragma once
// Counts every allocation through the global operator new of the bench program, so a benchmark can
// show that a steady frame allocates nothing.
#include <cstdint>

namespace bench_support {

uint64_t allocationCount();

} // namespace bench_support
