#pragma once
// Unguessable text from the system's random source: session keys, player identifiers, the local key.
#include <cstddef>
#include <string>

namespace server {

// `length` letters and digits, each drawn uniformly (about 5.95 bits apiece).
std::string randomText(std::size_t length);

} // namespace server
