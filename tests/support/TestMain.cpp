// The main of every test program. Leaks are checked right after the tests, while the GL driver's
// worker threads are still alive: checked at exit, as the driver winds them down, the leak checker
// can crash on a thread that is half gone. What only a library's own shutdown frees is freed first.
#include <gtest/gtest.h>

#include "engine/text/FontCache.h"

#if defined(__SANITIZE_ADDRESS__)
#define MQ_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MQ_LEAK_CHECK 1
#endif
#endif

#ifdef MQ_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#ifdef MQ_LEAK_CHECK
// The leak checker reads the threads' dynamic thread-local blocks through its own record of them, which the
// GL driver's loaded modules can leave stale; following a stale record crashes the checker. Without that
// record it scans what the threads themselves report.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef MQ_LEAK_CHECK
    // Font lookups keep caches that only their library's own shutdown frees.
    engine::FontCache::reset();
    __lsan_do_leak_check();
#endif
    return result;
}
