// The bitmap-font side of Label: layout by the font's advances, one quad per glyph, one draw call per page.
#include <algorithm>

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Full scale of an 8-bit channel: the product of two channels is divided by it to come back into 0
// to 255.
constexpr int OPAQUE = 255;

// Gives layoutText the bitmap font's measures. A bitmap label has a single font, so the style
// index is ignored. The font is held by reference and must outlive the measure.
class BMFontMeasure : public TextMeasure {
public:
    explicit BMFontMeasure(const BMFontConfiguration& font) : font_(font) {}

    int advance(std::size_t, std::string_view text) const override {
        int width = 0;
        char32_t previous = 0;
        // This walk must match the pen's in buildGlyphQuads: kerning before the advance, and
        // `previous` updated even for a code without a glyph. If they differed, quads would drift
        // from the widths used to wrap and align.
        for (char32_t code : utf8::decodeAll(text)) {
            if (previous) width += font_.kerning(previous, code);
            if (const BMFontGlyph* glyph = font_.glyph(code)) width += glyph->xAdvance;
            previous = code;
        }
        return width;
    }
    int lineHeight(std::size_t) const override { return font_.getLineHeight(); }
    int ascent(std::size_t) const override { return font_.getBase(); }

private:
    const BMFontConfiguration& font_;
};

// Page and corners travel together, so that sorting by page cannot separate them.
struct GlyphQuad {
    int page = 0;
    Vertex corners[QUAD_CORNERS];
};

// A glyph's quad in node space (y up) with its place `left`, `top` in the text box (y down).
GlyphQuad makeQuad(const BMFontGlyph& glyph, float left, float top, float boxHeight, Size pageSize) {
    const float x0 = left + static_cast<float>(glyph.xOffset);
    const float x1 = x0 + glyph.rect.size.width;
    // Flips y: with a box 40 high, top 0, yOffset 4 and a glyph 20 high, the upper edge y0 is 36
    // and the lower edge y1 is 16.
    const float y0 = boxHeight - (top + static_cast<float>(glyph.yOffset));
    const float y1 = y0 - glyph.rect.size.height;
    const float u0 = glyph.rect.minX() / pageSize.width;
    const float u1 = glyph.rect.maxX() / pageSize.width;
    const float v0 = glyph.rect.minY() / pageSize.height;
    const float v1 = glyph.rect.maxY() / pageSize.height;
    // Corners run bottom left, bottom right, top left, top right, with v1 at the lower edge
    // because v grows downwards. The colour stays at its default here; drawBMFont supplies it.
    return {glyph.page,
            {{{x0, y1}, {u0, v1}, {}}, {{x1, y1}, {u1, v1}, {}}, {{x0, y0}, {u0, v0}, {}}, {{x1, y0}, {u1, v0}, {}}}};
}

} // namespace

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, E_TextHAlignment hAlign,
                           float maxLineWidth) {
    BMFontConfiguration* font = BMFontConfiguration::getOrLoad(fntFile);
    // Returns before any field is touched, so a failed load leaves the label as it was.
    if (!font) return false;
    bmFont_ = font;
    fntFile_ = fntFile;
    text_ = text;
    hAlign_ = hAlign;
    // A height of 0 makes relayoutBMFont use the measured height.
    dimensions_ = {std::max(0.0f, maxLineWidth), 0};
    picture_ = nullptr;
    relayout();
    return true;
}

void Label::relayoutBMFont() {
    block_ = layoutText({{0, text_}}, BMFontMeasure(*bmFont_), wrapWidth());
    const float width = dimensions_.width > 0 ? dimensions_.width : static_cast<float>(block_.width);
    const float height = dimensions_.height > 0 ? dimensions_.height : static_cast<float>(block_.height);
    // The size must be set before buildGlyphQuads, which aligns within contentSize_. Empty text
    // with dimensions {200, 0} still gives a box 200 wide and 0 high.
    setContentSize(block_.lines.empty() && dimensions_ == Size{} ? Size{} : Size{width, height});
    buildGlyphQuads();
}

void Label::buildGlyphQuads() {
    std::vector<GlyphQuad> quads;
    const Texture2D* firstPage = bmFont_->pageTexture(0);
    // Page 0's size serves as the divisor for glyphs of every page.
    const Size pageSize = firstPage ? firstPage->getContentSize() : bmFont_->getPageSize();
    const int boxWidth = static_cast<int>(contentSize_.width);
    // Negative when the text is taller than its box: 60 in a box of 40, aligned to the bottom,
    // starts at -20.
    int top = alignedOffset(vAlign_, static_cast<int>(contentSize_.height), block_.height);
    for (const TextLine& line : block_.lines) {
        const int left = alignedOffset(hAlign_, boxWidth, line.width);
        for (const TextRun& run : line.runs) {
            int pen = left + run.x;
            char32_t previous = 0;
            for (char32_t code : utf8::decodeAll(run.text)) {
                if (previous) pen += bmFont_->kerning(previous, code);
                previous = code;
                const BMFontGlyph* glyph = bmFont_->glyph(code);
                if (!glyph) continue;
                // Glyphs without an area get no quad but still move the pen.
                if (glyph->rect.size.width > 0 && glyph->rect.size.height > 0)
                    quads.push_back(makeQuad(*glyph, static_cast<float>(pen), static_cast<float>(top),
                                             contentSize_.height, pageSize));
                pen += glyph->xAdvance;
            }
        }
        top += line.height;
    }
    // Brings each page's quads together for one draw call, keeping reading order within a page.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const GlyphQuad& a, const GlyphQuad& b) { return a.page < b.page; });
    glyphQuads_.clear();
    glyphPages_.clear();
    for (const GlyphQuad& quad : quads) {
        // Each entry of glyphPages_ stands for QUAD_CORNERS vertices here; drawBMFont relies on
        // that ratio to index them.
        glyphQuads_.insert(glyphQuads_.end(), std::begin(quad.corners), std::end(quad.corners));
        glyphPages_.push_back(quad.page);
    }
}

void Label::drawBMFont(Renderer& renderer, const Mat4& transform) {
    if (glyphPages_.empty()) return;
    // The text colour's alpha scales the premultiplied colour as much as the alpha.
    const Color4B tint = vertexColor(drawnColor(), drawnOpacity(), true);
    auto channel = [&](uint8_t node, uint8_t text) {
        // Integer division truncates at each step: node 255, text 128 and alpha 128 give 128, then
        // 64.
        return static_cast<uint8_t>(node * text / OPAQUE * textColor_.a / OPAQUE);
    };
    const Color4B color{channel(tint.r, textColor_.r), channel(tint.g, textColor_.g), channel(tint.b, textColor_.b),
                        static_cast<uint8_t>(tint.a * textColor_.a / OPAQUE)};
    scratch_.resize(glyphQuads_.size());
    // The stored quads stay in node space, so a new transform or colour needs no new layout.
    for (std::size_t i = 0; i < glyphQuads_.size(); ++i) {
        scratch_[i] = {transformPoint(transform, glyphQuads_[i].position), glyphQuads_[i].uv, color};
    }
    // For pages {0, 0, 1} the first pass draws two quads and the second draws one, starting at
    // vertex 2 * QUAD_CORNERS.
    for (std::size_t first = 0; first < glyphPages_.size();) {
        std::size_t end = first;
        while (end < glyphPages_.size() && glyphPages_[end] == glyphPages_[first]) ++end;
        renderer.drawQuads(bmFont_->pageTexture(glyphPages_[first]), &scratch_[first * QUAD_CORNERS], end - first,
                           blend_);
        first = end;
    }
}

} // namespace engine
