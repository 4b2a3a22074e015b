#pragma once
// Measuring and drawing laid-out text with TrueType fonts, one font per style. The picture is
// premultiplied RGBA, rows from the top, as textures want it.
#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"

struct _TTF_Font;

namespace engine {

class FontMeasure : public TextMeasure {
public:
    // One font per style; none of them null.
    explicit FontMeasure(std::vector<_TTF_Font*> fonts);
    int advance(std::size_t style, std::string_view text) const override;
    int lineHeight(std::size_t style) const override;
    int ascent(std::size_t style) const override;

private:
    std::vector<_TTF_Font*> fonts_;
};

// How one style is painted: its fill, and an outline drawn beneath when `outlineFont` is set.
struct PaintStyle {
    _TTF_Font* font = nullptr;
    Color4B color;
    _TTF_Font* outlineFont = nullptr;
    Color4B outlineColor{0, 0, 0, 255};
    int outlineSize = 0;
};

// The picture and where its text starts inside it.
struct TextPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Paints `block` into a picture `width` x `height`, lines aligned inside a margin of `margin` pixels
// (the room an outline needs).
TextPicture paintText(const TextBlock& block, const std::vector<PaintStyle>& styles, int width, int height, int margin,
                      E_TextHAlignment hAlign, E_TextVAlignment vAlign);

} // namespace engine
