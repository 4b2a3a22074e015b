#pragma once
// What every fuzz target shares: a silent log, the bytes as text, a folder of its own and the desktop's
// device side.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/text/FontCache.h"

namespace fuzz {

inline void silenceLog() {
    static const bool silenced = [] {
        engine::log::setSink([](engine::log::E_Level, std::string_view) {});
        return true;
    }();
    (void)silenced;
}

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Objects made while reading die here, as at the end of a frame; the fonts an input opened are closed
// with their library's caches, so that they are not taken for that input's leaks.
inline void endFrame() {
    engine::AutoreleasePool::current().clear();
    engine::FontCache::reset();
}

// A fresh folder of the running program below the temporary directory, ending in "/"; the same one for
// every input.
inline const std::string& folder() {
    static const std::string path = [] {
        const std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("mq-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        return made.string() + "/";
    }();
    return path;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A silent log and the fuzzer's folder as the writable one, where the readers find their files.
inline void startInFolder() {
    silenceLog();
    engine::FileUtils::getInstance().setWritablePath(folder());
}

// Splits off the first byte: it picks among the reader's forms, the rest is what that form reads.
struct Picked {
    unsigned choice = 0;
    std::string rest;
};
inline Picked pick(const uint8_t* data, size_t size) {
    if (size == 0) return {};
    return {data[0], text(data + 1, size - 1)};
}

} // namespace fuzz
