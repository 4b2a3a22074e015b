/*
 * Reads bitmap font descriptions in text form and serves glyphs, kerning amounts and page textures
 * from them. Each line is split into a tag and fields, which a parser checks and writes into the
 * configuration until a problem stops it. A font loaded by file name also gets its page textures
 * and a place in a shared cache; one built straight from text gets neither. The common line must
 * precede page and char lines, because it sets the page list and size they are checked against.
 */
#include "engine/text/BMFontConfiguration.h"

#include <charconv>
#include <optional>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Built on first use. Its references keep loaded fonts alive until the cache is purged.
std::map<std::string, RefPtr<BMFontConfiguration>>& cache() {
    static std::map<std::string, RefPtr<BMFontConfiguration>> fonts;
    return fonts;
}

// One line of the file: its tag and its key=value fields, values unquoted.
struct Line {
    std::string tag;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> fields;
};

// Splits a line into tag and fields; false when a quote is left open.
bool splitLine(std::string_view text, Line& line) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skipBlanks();
    const std::size_t tagStart = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    line.tag = std::string(text.substr(tagStart, i - tagStart));
    // Each pass consumes at least one character, so the loop ends even on a stray '='. A key
    // without '=' gets an empty value, and a repeated key keeps its last value.
    for (skipBlanks(); i < text.size(); skipBlanks()) {
        const std::size_t keyStart = i;
        while (i < text.size() && text[i] != '=' && text[i] != ' ' && text[i] != '\t') ++i;
        std::string key(text.substr(keyStart, i - keyStart));
        std::string value;
        if (i < text.size() && text[i] == '=') {
            ++i;
            if (i < text.size() && text[i] == '"') {
                // Quoted values may hold blanks: file="my font.png" yields my font.png, where an
                // unquoted value would end at the first blank.
                const std::size_t close = text.find('"', i + 1);
                if (close == std::string_view::npos) return false;
                value = std::string(text.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
                value = std::string(text.substr(valueStart, i - valueStart));
            }
        }
        line.fields[std::move(key)] = std::move(value);
    }
    return true;
}

} // namespace

// Far more pages than any font packs (each is a picture of its own); a larger count is a damaged file, whose
// page list would otherwise take gigabytes.
constexpr int MAX_PAGES = 256;

// Reads the text format into a configuration; the first problem ends the reading with its reason.
class BMFontParser {
public:
    explicit BMFontParser(BMFontConfiguration& font) : font_(font) {}

    // Empty when the text is a complete font; else what is wrong and on which line.
    std::string parse(std::string_view text) {
        std::size_t lineNumber = 0;
        // Blank lines pass through with an empty tag and are ignored, but still count, so reported
        // line numbers match the file. Empty text skips the loop and fails for want of a common
        // line.
        for (std::size_t start = 0; start < text.size(); ++lineNumber) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view raw = text.substr(start, end - start);
            // Files with Windows line ends leave a carriage return here, which would otherwise
            // stick to the last value and make a number unreadable.
            if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
            start = end + 1;
            Line line;
            if (!splitLine(raw, line)) return at(lineNumber, "an unclosed quote");
            if (std::string problem = readLine(line); !problem.empty()) return at(lineNumber, problem);
        }
        return checkComplete();
    }

private:
    static std::string at(std::size_t lineNumber, const std::string& problem) {
        return fmt::format("{} on line {}", problem, lineNumber + 1);
    }

    // The integer field `key`, or nothing when it is absent or not a number.
    static std::optional<int> number(const Line& line, std::string_view key) {
        const auto found = line.fields.find(key);
        if (found == line.fields.end()) return std::nullopt;
        int value = 0;
        const std::string& text = found->second;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole value must be used up, so "12" and "-3" are accepted, while "12px", "1.5" and
        // an empty value give nothing.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }

    std::string readLine(const Line& line) {
        if (line.tag == "common") return readCommon(line);
        if (line.tag == "page") return readPage(line);
        if (line.tag == "char") return readChar(line);
        if (line.tag == "kerning") return readKerning(line);
        if (line.tag == "chars") return readCount(line, expectedGlyphs_);
        if (line.tag == "kernings") return readCount(line, expectedKernings_);
        return ""; // "info" and anything newer carry nothing that labels use
    }

    std::string readCommon(const Line& line) {
        const auto lineHeight = number(line, "lineHeight");
        const auto base = number(line, "base");
        const auto width = number(line, "scaleW");
        const auto height = number(line, "scaleH");
        const auto pages = number(line, "pages");
        if (!lineHeight || !base || !width || !height || !pages) return "an incomplete common line";
        if (*lineHeight <= 0 || *width <= 0 || *height <= 0 || *pages < 1 || *pages > MAX_PAGES)
            return "impossible metrics";
        font_.lineHeight_ = *lineHeight;
        font_.base_ = *base;
        font_.pageSize_ = {static_cast<float>(*width), static_cast<float>(*height)};
        // One empty name per announced page; a name still empty at the end marks a page that no
        // page line filled in.
        font_.pageFiles_.assign(static_cast<std::size_t>(*pages), "");
        return "";
    }

    std::string readPage(const Line& line) {
        const auto id = number(line, "id");
        const auto file = line.fields.find("file");
        if (!id || file == line.fields.end() || file->second.empty()) return "an incomplete page line";
        // Ids run from 0 to one less than the page count. Before the common line the list is
        // empty, so a page line there fails here too.
        if (*id < 0 || static_cast<std::size_t>(*id) >= font_.pageFiles_.size()) return "a page out of range";
        font_.pageFiles_[static_cast<std::size_t>(*id)] = file->second;
        return "";
    }

    std::string readChar(const Line& line) {
        const auto id = number(line, "id");
        const auto x = number(line, "x");
        const auto y = number(line, "y");
        const auto width = number(line, "width");
        const auto height = number(line, "height");
        const auto xOffset = number(line, "xoffset");
        const auto yOffset = number(line, "yoffset");
        const auto xAdvance = number(line, "xadvance");
        // Unlike the other fields, the page may be left out and then means page 0.
        const int page = number(line, "page").value_or(0);
        if (!id || !x || !y || !width || !height || !xOffset || !yOffset || !xAdvance) return "an incomplete char line";
        if (font_.pageFiles_.empty()) return "a char before the common line";
        // Edges may touch: on a page 256 wide, x=250 with width=6 fits and width=7 does not. Zero
        // sizes are allowed, as for a space. Offsets and advance are not limited here.
        const bool inside = *id >= 0 && *x >= 0 && *y >= 0 && *width >= 0 && *height >= 0 &&
                            *x + *width <= font_.pageSize_.width && *y + *height <= font_.pageSize_.height;
        if (!inside || page < 0 || static_cast<std::size_t>(page) >= font_.pageFiles_.size())
            return "a char outside its page";
        BMFontGlyph glyph;
        glyph.rect = {{static_cast<float>(*x), static_cast<float>(*y)},
                      {static_cast<float>(*width), static_cast<float>(*height)}};
        glyph.xOffset = *xOffset;
        glyph.yOffset = *yOffset;
        glyph.xAdvance = *xAdvance;
        glyph.page = page;
        // A repeated id replaces the earlier glyph, yet both lines count, because the announced
        // total is compared with lines read, not with table entries.
        font_.glyphs_[static_cast<char32_t>(*id)] = glyph;
        ++glyphLines_;
        return "";
    }

    std::string readKerning(const Line& line) {
        const auto first = number(line, "first");
        const auto second = number(line, "second");
        const auto amount = number(line, "amount");
        // Only the two character codes must not be negative; the amount may be, which draws the
        // pair closer together.
        if (!first || !second || !amount || *first < 0 || *second < 0) return "an incomplete kerning line";
        font_.kernings_[{static_cast<char32_t>(*first), static_cast<char32_t>(*second)}] = *amount;
        ++kerningLines_;
        return "";
    }

    static std::string readCount(const Line& line, std::optional<int>& count) {
        // Stored for the final check, since the lines it announces usually follow. A count that is
        // absent or unreadable is an error, not zero.
        count = number(line, "count");
        return count && *count >= 0 ? "" : "a bad count";
    }

    // A file cut short shows as fewer glyphs or kernings than it announced.
    std::string checkComplete() const {
        if (font_.pageFiles_.empty()) return "no common line";
        for (const std::string& file : font_.pageFiles_)
            if (file.empty()) return "a page without a file";
        // Checked only if the file announced a total. With count=95 and 90 char lines read, the
        // problem is "90 of 95 chars".
        if (expectedGlyphs_ && *expectedGlyphs_ != glyphLines_)
            return fmt::format("{} of {} chars", glyphLines_, *expectedGlyphs_);
        if (expectedKernings_ && *expectedKernings_ != kerningLines_)
            return fmt::format("{} of {} kernings", kerningLines_, *expectedKernings_);
        return "";
    }

    // Filled in place, so after a failed parse it holds whatever was read before the problem and
    // must be discarded.
    BMFontConfiguration& font_;
    std::optional<int> expectedGlyphs_;
    std::optional<int> expectedKernings_;
    int glyphLines_ = 0;
    int kerningLines_ = 0;
};

BMFontConfiguration::BMFontConfiguration() = default;
BMFontConfiguration::~BMFontConfiguration() = default;

// Returns an autoreleased font, or null after logging the problem under the given name. The
// textures are not loaded, so page lookups give null on such a font.
BMFontConfiguration* BMFontConfiguration::createWithText(const std::string& text, const std::string& name,
                                                         const std::string& pageDirectory) {
    BMFontConfiguration* font = makeAutoreleased<BMFontConfiguration>();
    if (const std::string problem = BMFontParser(*font).parse(text); !problem.empty()) {
        log::error("BMFont {}: {}", name, problem);
        return nullptr;
    }
    // Plain joining, so the directory must end with a slash or be empty.
    for (std::string& file : font->pageFiles_) file = pageDirectory + file;
    return font;
}

// Returns the cached font or loads it; the cache is keyed by the name as passed, not by the
// resolved path. Failures are not stored, so the next request tries again.
BMFontConfiguration* BMFontConfiguration::getOrLoad(const std::string& fntFile) {
    if (auto found = cache().find(fntFile); found != cache().end()) return found->second;
    const std::string path = FileUtils::getInstance().fullPathForFilename(fntFile);
    if (path.empty()) {
        log::missing("font", fntFile);
        return nullptr;
    }
    // Pages are looked for beside the font file: "fonts/a.fnt" gives "fonts/". Without a slash,
    // rfind returns npos, adding 1 wraps to 0, and the prefix is empty.
    BMFontConfiguration* font =
        createWithText(FileUtils::getInstance().getStringFromFile(path), fntFile, path.substr(0, path.rfind('/') + 1));
    if (!font || !font->loadPages()) return nullptr;
    cache()[fntFile] = font;
    return font;
}

// Drops only the cache's references; a font still referenced elsewhere lives on, and a later
// request loads a new copy.
void BMFontConfiguration::purgeCache() { cache().clear(); }

// Loads in page order, so a texture's index equals its page id. The first failure stops it with
// the list part filled, and the caller then drops the font.
bool BMFontConfiguration::loadPages() {
    for (const std::string& file : pageFiles_) {
        Texture2D* page = TextureCache::getInstance().addImage(file);
        if (!page) return false;
        pages_.emplace_back(page);
    }
    return true;
}

// Null when the font lacks the character. The pointer leads into the font's own table, so it must
// not outlive the font.
const BMFontGlyph* BMFontConfiguration::glyph(char32_t code) const {
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : &found->second;
}

// The order of the pair matters: an amount given for A then V says nothing about V then A.
// Unlisted pairs get 0.
int BMFontConfiguration::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

Texture2D* BMFontConfiguration::pageTexture(int page) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return nullptr;
    return pages_[static_cast<std::size_t>(page)];
}

} // namespace engine
