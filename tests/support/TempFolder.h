#pragma once
// A fresh folder below the system's temporary directory, removed with everything in it at the end,
// unless the test failed: then it stays for a look and its path is printed. A test's child process
// (support/ChildTest.h) works in the folder its parent names instead, and leaves it to the parent.
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Absolute and ending in "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool inherited_ = false;
};

} // namespace testing_support
