/*
 * Turns a font name or a single character into the path of a font file. locateFont() sends names
 * with a font extension to FileUtils and others to matchFamily(), which starts with a strict match
 * and loosens it step by step. locateFontForCharacter() walks fontconfig's sorted list and takes
 * the first font that can draw the character. Strings read from a pattern belong to that pattern,
 * so they are copied before it is changed or destroyed.
 */
#include "engine/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct CharSetDeleter {
    void operator()(FcCharSet* characters) const { FcCharSetDestroy(characters); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};

// Compares byte by byte, ignoring case; names of different length are never equal. The casts
// matter because tolower() is undefined for negative values, which the bytes of a Japanese name
// can be where char is signed.
bool sameFamily(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Only what follows the last dot counts: "a.b.TTF" is a font file, while "M+ 1p" has no dot and is
// taken as a family.
bool isFontFileName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "ttf" || extension == "otf" || extension == "ttc";
}

// Whether any family name of the matched font is `family`.
bool hasFamily(FcPattern* font, const char* family) {
    FcChar8* name = nullptr;
    // A font may list several family names, for instance one per language; the call stops matching
    // past the last one, which ends the loop.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (sameFamily(reinterpret_cast<const char*>(name), family)) return true;
    return false;
}

// The file of the best match for `pattern`; with `exactFamily` only a font of the asked family counts.
std::string matchFile(FcPattern* pattern, bool exactFamily) {
    FcChar8* asked = nullptr;
    FcPatternGetString(pattern, FC_FAMILY, 0, &asked);
    const std::string family = asked ? reinterpret_cast<const char*>(asked) : "";
    // Substitution adds to the pattern it is given, so it works on a copy: matchFamily() uses the
    // same pattern again for its next attempt, and `family` must stay the name that was asked for.
    Pattern query(FcPatternDuplicate(pattern));
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(nullptr, query.get(), &result));
    if (!font) return "";
    // FcFontMatch returns the nearest installed font even when the family is absent, so only
    // comparing names tells a real hit from a substitute.
    if (exactFamily && !hasFamily(font.get(), family.c_str())) return "";
    FcChar8* file = nullptr;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return "";
    return reinterpret_cast<const char*>(file);
}

void setFamily(FcPattern* pattern, const std::string& family) {
    // Adding a value to a pattern appends it, so the old family has to go first or it would still
    // be preferred.
    FcPatternDel(pattern, FC_FAMILY);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
}

// Names written "Family Style" ("M PLUS 1 Bold"), as the content tools write them: the family without
// its last word, with that word as the style; false when the name has no such word.
bool splitStyle(FcPattern* pattern) {
    static constexpr std::string_view STYLES[] = {"Thin",     "ExtraLight", "Light",     "Regular",  "Medium",
                                                  "SemiBold", "Bold",       "ExtraBold", "Black",    "Heavy",
                                                  "Italic",   "Oblique",    "Book",      "DemiBold", "UltraLight"};
    FcChar8* asked = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &asked) != FcResultMatch) return false;
    // Copied because setFamily() below deletes the value that `asked` points to.
    const std::string family = reinterpret_cast<const char*>(asked);
    const std::size_t space = family.rfind(' ');
    if (space == std::string::npos) return false;
    const std::string style = family.substr(space + 1);
    const bool known = std::any_of(std::begin(STYLES), std::end(STYLES),
                                   [&](std::string_view candidate) { return sameFamily(candidate, style); });
    // An unknown last word leaves the pattern untouched: "DejaVu Sans" ends in "Sans", which is no
    // style here, so the name stays whole.
    if (!known) return false;
    setFamily(pattern, family.substr(0, space));
    FcPatternDel(pattern, FC_STYLE);
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    return true;
}

// Tries the name as written, then with its style word split off, then FALLBACK_FONT_FAMILY, and
// last whatever fontconfig finds nearest. The pattern is carried along, so a style survives the
// change of family: if "Foo Bold" is not installed, the fallback family is asked for in Bold.
std::string matchFamily(const std::string& name) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    // A name that fontconfig cannot parse starts as an empty pattern and can still reach the
    // fallback family.
    if (!pattern) pattern.reset(FcPatternCreate());
    if (std::string file = matchFile(pattern.get(), true); !file.empty()) return file;
    if (splitStyle(pattern.get()))
        if (std::string file = matchFile(pattern.get(), true); !file.empty()) return file;
    setFamily(pattern.get(), FALLBACK_FONT_FAMILY);
    if (std::string file = matchFile(pattern.get(), true); !file.empty()) return file;
    return matchFile(pattern.get(), false);
}

} // namespace

std::string locateFont(const std::string& name) {
    if (isFontFileName(name)) {
        if (std::string path = FileUtils::getInstance().fullPathForFilename(name); !path.empty()) return path;
        log::missing("font", name);
        // A missing font file is logged but does not leave the text without a font; the default
        // family takes its place.
        return matchFamily(DEFAULT_FONT_FAMILY);
    }
    std::string file = matchFamily(name.empty() ? DEFAULT_FONT_FAMILY : name);
    if (file.empty()) log::missing("font", name);
    return file;
}

namespace {

// A property that the font does not state counts as false.
bool flagged(FcPattern* font, const char* property) {
    FcBool value = FcFalse;
    return FcPatternGetBool(font, property, 0, &value) == FcResultMatch && value;
}

// Whether `font` can stand in for `character`: it has the glyph, and is an outline font that draws at
// any size in one colour, as the text renderer needs (colour emoji fonts are bitmaps).
bool drawsCharacter(FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) return false;
    if (!FcCharSetHasChar(characters, character)) return false;
    FcBool scalable = FcFalse;
    // Only an explicit "not scalable" rules a font out; one that says nothing is kept.
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) return false;
    return !flagged(font, FC_COLOR);
}

} // namespace

std::string locateFontForCharacter(char32_t character) {
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    if (!wanted || !FcCharSetAddChar(wanted.get(), character)) return "";
    Pattern query(FcPatternCreate());
    // The family and the language "ja" only steer the order of the sorted list; neither excludes
    // other fonts.
    setFamily(query.get(), FALLBACK_FONT_FAMILY);
    FcPatternAddCharSet(query.get(), FC_CHARSET, wanted.get());
    FcPatternAddString(query.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    // Sorted best first; the sort ranks coverage but keeps fonts without the glyph, so each is checked.
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontSort(nullptr, query.get(), FcFalse, nullptr, &result));
    if (!fonts) return "";
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        if (drawsCharacter(font, character) && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch)
            return reinterpret_cast<const char*>(file);
    }
    return "";
}

// No fontconfig object is kept between calls here, so nothing is left pointing into the freed
// tables. The FontCache destructor calls this after closing its fonts.
void releaseFontLookups() { FcFini(); }

} // namespace engine
