#pragma once
// Paths of files that other files name: maps, tile sets and particles name pictures beside themselves.
#include <string>

namespace engine::paths {

// The folder part of `path` with its closing "/", or "" for a bare name.
inline std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace engine::paths
