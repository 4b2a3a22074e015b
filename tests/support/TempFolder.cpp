/*
 * Picks the folder in the constructor and decides its fate in the destructor: an inherited one is
 * left alone, one of its own is deleted unless the test has failed.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {
// Names the folder of a child process's test; see ChildTest.
constexpr const char* INHERITED_FOLDER = "MQ_TEST_FOLDER";
} // namespace

TempFolder::TempFolder() {
    // A variable set to an empty string counts as not set.
    if (const char* parent = std::getenv(INHERITED_FOLDER); parent && *parent) {
        path_ = parent;
        if (path_.back() != '/') path_ += '/';
        std::filesystem::create_directories(path_);
        inherited_ = true;
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "morvenquil-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = std::string(buffer.data()) + "/";
}

TempFolder::~TempFolder() {
    if (inherited_) return;
    if (::testing::Test::HasFailure()) {
        std::cerr << "kept the test's data folder " << path_ << "\n";
        return;
    }
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace testing_support
