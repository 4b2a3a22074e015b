/*
 * Resolves a font name to a path, then opens that path once for each size and outline and hands
 * out the same pointer from then on. font() and fallback() both end in open(), which records how a
 * font was opened so that a fallback can match it. Failures are stored like successes, so a
 * repeated request is answered from the maps without a new search. The cache owns the fonts: a
 * pointer it returned must not be used after reset().
 */
#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/text/FontLocator.h"

namespace engine {

namespace {
// Holds the one owner that getInstance() fills and reset() empties; the next getInstance() after a
// reset builds a new cache.
std::unique_ptr<FontCache>& slot() {
    static std::unique_ptr<FontCache> instance;
    return instance;
}
} // namespace

FontCache& FontCache::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new FontCache());
    return *instance;
}

void FontCache::reset() { slot().reset(); }

FontCache::FontCache() {
    // Counted by SDL_ttf, so other users of it keep theirs when this cache goes.
    ready_ = TTF_Init() == 0;
    if (!ready_) log::error("FontCache: TrueType unavailable: {}", TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit. Null entries are remembered failures, and the pointers
    // in `fallbacks_` also stand in `fonts_`, so closing from this map alone closes each font
    // once.
    for (auto& entry : fonts_)
        if (entry.second) TTF_CloseFont(entry.second);
    if (ready_) TTF_Quit();
    releaseFontLookups();
}

const std::string& FontCache::pathFor(const std::string& name) {
    auto found = paths_.find(name);
    if (found == paths_.end()) found = paths_.emplace(name, locateFont(name)).first;
    return found->second;
}

TTF_Font* FontCache::font(const std::string& name, int size, int outline) {
    if (!ready_) return nullptr;
    if (size <= 0) {
        log::error("FontCache: no font of size {} for \"{}\"", size, name);
        return nullptr;
    }
    const std::string& path = pathFor(name);
    // locateFont() logged the miss when the name was first resolved.
    if (path.empty()) return nullptr;
    return open(path, size, outline);
}

TTF_Font* FontCache::open(const std::string& path, int size, int outline) {
    const auto key = std::make_tuple(path, size, outline);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), size);
    if (!opened)
        log::error("FontCache: cannot open {}: {}", path, TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(opened, outline);
    // A failure is remembered too, so that it is logged once.
    fonts_.emplace(key, opened);
    if (opened) opened_.emplace(opened, Opened{size, outline});
    return opened;
}

const std::string& FontCache::fallbackPathFor(char32_t character) {
    auto found = fallbackPaths_.find(character);
    if (found != fallbackPaths_.end()) return found->second;
    std::string path = locateFontForCharacter(character);
    if (path.empty())
        log::warning("FontCache: no installed font draws U+{:04X}; it shows as a box",
                     static_cast<uint32_t>(character));
    return fallbackPaths_.emplace(character, std::move(path)).first->second;
}

TTF_Font* FontCache::fallback(TTF_Font* font, char32_t character) {
    // The font is part of the key because 24 pixels plain and 24 pixels outlined need different
    // fallback fonts, though both share the one path found for the character.
    const auto key = std::make_pair(static_cast<const TTF_Font*>(font), character);
    if (auto found = fallbacks_.find(key); found != fallbacks_.end()) return found->second;
    TTF_Font* chosen = nullptr;
    if (auto opened = opened_.find(font); opened != opened_.end()) {
        const std::string& path = fallbackPathFor(character);
        if (!path.empty()) chosen = open(path, opened->second.size, opened->second.outline);
        // fontconfig and FreeType may read a font's table differently; trust the one that draws.
        if (chosen && !TTF_GlyphIsProvided32(chosen, character)) chosen = nullptr;
    }
    fallbacks_.emplace(key, chosen);
    return chosen;
}

} // namespace engine
