#pragma once
// The TrueType fonts in use, opened once per file, size and outline width and kept until reset. Names
// are resolved through FontLocator and remembered, so a label that changes its text never asks
// fontconfig again. Characters a font lacks are drawn from a fallback font found for each character
// (once) and opened at the same size and outline. Main thread only.
#include <map>
#include <string>
#include <tuple>
#include <utility>

struct _TTF_Font;

namespace engine {

class FontCache {
public:
    static FontCache& getInstance();
    // Closes every font; labels look fonts up again when they next need one.
    static void reset();

    // The font for a layout's font name at `size` pixels, drawn `outline` pixels thicker; null when no
    // font can be opened (logged once per name).
    _TTF_Font* font(const std::string& name, int size, int outline = 0);
    // A font with a glyph for `character`, which `font` (one of this cache's) lacks, at the same size
    // and outline; null when no installed font has one (logged once per character), so the character
    // shows as `font`'s box.
    _TTF_Font* fallback(_TTF_Font* font, char32_t character);
    // Fonts opened so far.
    std::size_t size() const { return fonts_.size(); }
    // Characters looked up in the installed fonts so far.
    std::size_t fallbackLookups() const { return fallbackPaths_.size(); }

    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

private:
    FontCache();
    struct Opened {
        int size = 0;
        int outline = 0;
    };

    const std::string& pathFor(const std::string& name);
    const std::string& fallbackPathFor(char32_t character);
    _TTF_Font* open(const std::string& path, int size, int outline);

    std::map<std::string, std::string> paths_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
    // What each open font was opened as, so that its fallbacks match it.
    std::map<const _TTF_Font*, Opened> opened_;
    std::map<char32_t, std::string> fallbackPaths_;
    std::map<std::pair<const _TTF_Font*, char32_t>, _TTF_Font*> fallbacks_;
    bool ready_ = false;
};

} // namespace engine
