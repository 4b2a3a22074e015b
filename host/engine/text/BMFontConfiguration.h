#pragma once
// A bitmap font in the BMFont text format: its line metrics, its glyphs by code point, kerning pairs
// and page pictures. Read once per file and shared by every label that uses it.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace engine {

class Texture2D;

struct BMFontGlyph {
    Rect rect;       // in the page, pixels, y down from the top
    int xOffset = 0; // from the pen to the glyph's left edge
    int yOffset = 0; // from the line's top to the glyph's top edge
    int xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration : public Ref {
public:
    // The font of a .fnt file found through FileUtils, read at the first request and cached. Null, with one
    // log line, when the file is missing, malformed or truncated, or a page picture cannot be read.
    static BMFontConfiguration* getOrLoad(const std::string& fntFile);
    // Reads `text` as a .fnt file; `pageDirectory` is where its page files lie ("" or ending in "/").
    // `name` is the file named in log lines. Pages are not loaded.
    static BMFontConfiguration* createWithText(const std::string& text, const std::string& name,
                                               const std::string& pageDirectory);
    // Forgets every cached font; live labels keep theirs.
    static void purgeCache();

    bool init() { return true; }

    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    Size getPageSize() const { return pageSize_; }
    const std::vector<std::string>& getPageFiles() const { return pageFiles_; }
    // The glyph of `code`, or null when the font lacks it.
    const BMFontGlyph* glyph(char32_t code) const;
    // The advance adjustment between two characters, 0 for most pairs.
    int kerning(char32_t first, char32_t second) const;
    std::size_t glyphCount() const { return glyphs_.size(); }
    // The picture of `page`, or null before the pages are loaded.
    Texture2D* pageTexture(int page) const;

    BMFontConfiguration();

protected:
    ~BMFontConfiguration() override;

private:
    friend class BMFontParser;
    bool loadPages();

    int lineHeight_ = 0;
    int base_ = 0;
    Size pageSize_;
    std::vector<std::string> pageFiles_;
    std::unordered_map<char32_t, BMFontGlyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
    std::vector<RefPtr<Texture2D>> pages_;
};

} // namespace engine
