#pragma once
// The file operations of the save sets. A write goes to a temporary name beside the file and is renamed
// over it only once every byte is written and closed, so the file is always either the old one or the new
// one whole.
#include <string>

namespace reversi::battle::save::savefile {

// The name a file is written under before it takes its place.
std::string temporaryPath(const std::string& path);

bool exists(const std::string& path);
// The whole file; false when it cannot be opened or read.
bool read(const std::string& path, std::string& bytes);
// False, with the old file untouched, when a byte cannot be written (a full disk) or the file cannot be
// closed or put in place.
bool write(const std::string& path, const std::string& bytes);
// Removes the file and any temporary one left by a write that was cut short; a file already gone counts
// as removed.
bool remove(const std::string& path);

} // namespace reversi::battle::save::savefile
