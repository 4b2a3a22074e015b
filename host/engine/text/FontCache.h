#pragma once
// The TrueType fonts in use, opened once per file, size and outline width and kept until reset. Names
// are resolved through FontLocator and remembered, so a label that changes its text never asks
// fontconfig again. Main thread only.
#include <map>
#include <string>
#include <tuple>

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
    // Fonts opened so far.
    std::size_t size() const { return fonts_.size(); }

    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

private:
    FontCache();
    const std::string& pathFor(const std::string& name);

    std::map<std::string, std::string> paths_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
    bool ready_ = false;
};

} // namespace engine
