#pragma once
#include <string>

namespace lib::extension::util {

// True only when the file and its ".key" sidecar both open and the sidecar holds exactly the file's
// lowercase hex MD5 (no line end). Never throws, writes nothing.
bool CheckFileMD5(const std::string& path);

} // namespace lib::extension::util
