#include "engine/text/TrueTypeText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr int CHANNELS = 4;
constexpr int OPAQUE = 255;

// Puts the coverage of `glyphs` (white, blended) over `picture` at (x, y) in `color`, premultiplied.
void composite(TextPicture& picture, SDL_Surface* glyphs, int x, int y, Color4B color) {
    assert(glyphs->format->format == SDL_PIXELFORMAT_ARGB8888);
    SDL_LockSurface(glyphs);
    for (int row = 0; row < glyphs->h; ++row) {
        const int py = y + row;
        if (py < 0 || py >= picture.height) continue;
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs->pixels) +
                                                               static_cast<std::ptrdiff_t>(row) * glyphs->pitch);
        for (int column = 0; column < glyphs->w; ++column) {
            const int px = x + column;
            if (px < 0 || px >= picture.width) continue;
            const int coverage = static_cast<int>(source[column] >> 24) * color.a / OPAQUE;
            if (coverage == 0) continue;
            uint8_t* target = &picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * CHANNELS];
            const int keep = OPAQUE - coverage;
            target[0] = static_cast<uint8_t>(color.r * coverage / OPAQUE + target[0] * keep / OPAQUE);
            target[1] = static_cast<uint8_t>(color.g * coverage / OPAQUE + target[1] * keep / OPAQUE);
            target[2] = static_cast<uint8_t>(color.b * coverage / OPAQUE + target[2] * keep / OPAQUE);
            target[3] = static_cast<uint8_t>(coverage + target[3] * keep / OPAQUE);
        }
    }
    SDL_UnlockSurface(glyphs);
}

void paintPiece(TextPicture& picture, _TTF_Font* font, const std::string& text, int x, int y, Color4B color) {
    const SDL_Color white{OPAQUE, OPAQUE, OPAQUE, OPAQUE};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!glyphs) return;
    composite(picture, glyphs, x, y, color);
    SDL_FreeSurface(glyphs);
}

int measured(_TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
}

// Whether `font` has every character of `text`: such text is measured and drawn whole, as one piece.
bool covers(_TTF_Font* font, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = utf8::characterAt(text, i);
        if (!TTF_GlyphIsProvided32(font, utf8::decode(character))) return false;
        i += character.size();
    }
    return true;
}

// A stretch of text drawn by one font, `x` pixels into its run.
struct Piece {
    _TTF_Font* font = nullptr;
    std::string text;
    char32_t first = 0;
    int x = 0;
};

// `text` cut where the drawing font changes: what `font` lacks comes from a fallback font, or stays
// with `font` (as its box) when no installed font has it. Pieces sit side by side at their advances.
std::vector<Piece> piecesOf(_TTF_Font* font, std::string_view text) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = utf8::characterAt(text, i);
        const char32_t code = utf8::decode(character);
        _TTF_Font* drawing = font;
        if (!TTF_GlyphIsProvided32(font, code))
            if (_TTF_Font* fallback = FontCache::getInstance().fallback(font, code)) drawing = fallback;
        if (pieces.empty() || pieces.back().font != drawing) pieces.push_back({drawing, std::string(), code, 0});
        pieces.back().text += character;
        i += character.size();
    }
    int x = 0;
    for (Piece& piece : pieces) {
        piece.x = x;
        x += measured(piece.font, piece.text);
    }
    return pieces;
}

// Baselines line up: a fallback font's glyphs sit lower by the difference of the ascents.
int baselineShift(_TTF_Font* font, _TTF_Font* piece) { return TTF_FontAscent(font) - TTF_FontAscent(piece); }

// The run painted in `font`, or in `outlineFont` (its outlined twin) at the places `font` gives.
void paintRun(TextPicture& picture, _TTF_Font* font, _TTF_Font* outlineFont, const std::string& text, int x, int y,
              Color4B color) {
    _TTF_Font* painting = outlineFont ? outlineFont : font;
    if (covers(font, text)) {
        paintPiece(picture, painting, text, x, y, color);
        return;
    }
    for (const Piece& piece : piecesOf(font, text)) {
        _TTF_Font* pieceFont = piece.font;
        if (outlineFont) {
            _TTF_Font* twin =
                piece.font == font ? nullptr : FontCache::getInstance().fallback(outlineFont, piece.first);
            pieceFont = twin ? twin : outlineFont;
        }
        paintPiece(picture, pieceFont, piece.text, x + piece.x, y + baselineShift(font, piece.font), color);
    }
}

} // namespace

FontMeasure::FontMeasure(std::vector<_TTF_Font*> fonts) : fonts_(std::move(fonts)) {
    assert(std::none_of(fonts_.begin(), fonts_.end(), [](_TTF_Font* font) { return font == nullptr; }));
}

int FontMeasure::advance(std::size_t style, std::string_view text) const {
    if (text.empty()) return 0;
    _TTF_Font* font = fonts_.at(style);
    if (covers(font, text)) return measured(font, std::string(text));
    const std::vector<Piece> pieces = piecesOf(font, text);
    return pieces.back().x + measured(pieces.back().font, pieces.back().text);
}

int FontMeasure::lineHeight(std::size_t style) const { return TTF_FontLineSkip(fonts_.at(style)); }

int FontMeasure::ascent(std::size_t style) const { return TTF_FontAscent(fonts_.at(style)); }

TextPicture paintText(const TextBlock& block, const std::vector<PaintStyle>& styles, int width, int height, int margin,
                      E_TextHAlignment hAlign, E_TextVAlignment vAlign) {
    TextPicture picture;
    picture.width = std::max(width, 1);
    picture.height = std::max(height, 1);
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * CHANNELS, 0);
    const int innerWidth = picture.width - 2 * margin;
    int top = margin + alignedOffset(vAlign, picture.height - 2 * margin, block.height);
    for (const TextLine& line : block.lines) {
        const int left = margin + alignedOffset(hAlign, innerWidth, line.width);
        for (const TextRun& run : line.runs) {
            const PaintStyle& style = styles.at(run.style);
            const int y = top + line.ascent - TTF_FontAscent(style.font);
            // The outlined glyphs are `outlineSize` larger on every side, so they start that much earlier.
            if (style.outlineFont)
                paintRun(picture, style.font, style.outlineFont, run.text, left + run.x - style.outlineSize,
                         y - style.outlineSize, style.outlineColor);
            paintRun(picture, style.font, nullptr, run.text, left + run.x, y, style.color);
        }
        top += line.height;
    }
    return picture;
}

} // namespace engine
