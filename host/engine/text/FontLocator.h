#pragma once
// Finds the file of a font named by a layout or by the game: a name that is a font file on the search
// path is used as it stands, anything else is a family for fontconfig ("M+ 1p", "DejaVu Sans:bold"), which
// may end in a style word as the content tools write it ("M PLUS 1 Bold").
// A family that the system lacks falls back to the Japanese-capable family, keeping the asked style,
// because the game's own texts are Japanese.
#include <string>

namespace engine {

// The family of the game's texts; an empty font name means this one.
inline constexpr const char* DEFAULT_FONT_FAMILY = "M+ 1p";
// What the default stands for on systems whose M+ fonts carry their newer family names.
inline constexpr const char* FALLBACK_FONT_FAMILY = "M PLUS 1";

// The font file for `name`, or "" when there is none at all (logged as missing).
std::string locateFont(const std::string& name);

// The file of an installed scalable font with a glyph for `character`, Japanese fonts first, for text
// the chosen font cannot draw; "" when no installed font has one.
std::string locateFontForCharacter(char32_t character);

// Lets fontconfig free its tables; the next lookup reads them again. Leak checks want it at the end.
void releaseFontLookups();

} // namespace engine
