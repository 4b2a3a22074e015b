#pragma once
// The packaged assets that the content target builds. Tests that show the game's own layouts, timelines
// and sounds need them: in a build without them those tests skip, rather than fail on what is missing.
#include <gtest/gtest.h>

#include <filesystem>

namespace testing_support {

// Skips the running test when the content is not built. GTEST_SKIP returns only from here: the caller
// returns too once IsSkipped() says so, unless it is a SetUp with nothing after the call.
inline void SkipWithoutAssets() {
    if (!std::filesystem::is_directory(MQ_ASSETS_DIR)) GTEST_SKIP() << "no assets built";
}

} // namespace testing_support
