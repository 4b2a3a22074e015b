#pragma once
#include <string>

namespace lib::extension::util {

// "package;Android model;release;version", read from the device once for the life of the process.
std::string getUserAgent();

} // namespace lib::extension::util
