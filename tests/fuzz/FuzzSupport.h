#pragma once
// What every fuzz target shares: a silent log, and the bytes as text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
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

} // namespace fuzz
