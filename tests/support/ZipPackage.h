#pragma once
// Writes zip packages for the download tests, entries in the order given.
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// One entry: a name ending in "/" is a directory (its bytes are ignored).
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// Deflated entries; fails the running test when the package cannot be written.
void writeZip(const std::string& path, const ZipEntries& entries);

} // namespace testing_support
