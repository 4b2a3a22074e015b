/*
 * Keeps a label's text and style, lays the text out at once and leaves painting until a picture is
 * asked for. Setters that change the text, font, box, alignment or outline width go through
 * relayout(); a change of colour alone only marks the picture stale. For TrueType, getTexture()
 * repaints a stale picture through paintTrueType(), and drawTrueType() submits it as one quad.
 * relayout() and draw() send bitmap-font labels down a separate path.
 */
#include "engine/text/Label.h"

#include <cmath>

#include "engine/render/Quad.h"
#include "engine/render/Texture2D.h"
#include "engine/text/BMFontConfiguration.h"
#include "engine/text/FontCache.h"
#include "engine/text/TrueTypeText.h"

namespace engine {

namespace {
constexpr int DEFAULT_FONT_SIZE = 24;
uint64_t gRasterizations = 0;

// Rounds to the nearest whole pixel, so 23.5 becomes 24. A size of 0.4 becomes 0, which FontCache
// refuses, and the label's init or setter then fails.
int pixelSize(float size) { return static_cast<int>(std::lround(size)); }
} // namespace

Label::Label() = default;
Label::~Label() = default;

Label* Label::create() {
    Label* label = makeAutoreleased<Label>();
    if (label && label->initWithTTF("", "", DEFAULT_FONT_SIZE, {}, E_TextHAlignment::Left, E_TextVAlignment::Top))
        return label;
    return nullptr;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, E_TextHAlignment hAlign, E_TextVAlignment vAlign) {
    Label* label = makeAutoreleased<Label>();
    if (label && label->initWithTTF(text, fontName, fontSize, dimensions, hAlign, vAlign)) return label;
    return nullptr;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, E_TextHAlignment hAlign,
                               float maxLineWidth) {
    Label* label = makeAutoreleased<Label>();
    if (label && label->initWithBMFont(fntFile, text, hAlign, maxLineWidth)) return label;
    return nullptr;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                        E_TextHAlignment hAlign, E_TextVAlignment vAlign) {
    // The font is tried before any member changes, so a failure leaves the label as it was.
    if (!FontCache::getInstance().font(fontName, pixelSize(fontSize))) return false;
    // isBMFont() depends on this pointer, so it must be cleared before relayout() picks its
    // branch.
    bmFont_ = nullptr;
    fntFile_.clear();
    text_ = text;
    fontName_ = fontName;
    fontSize_ = pixelSize(fontSize);
    dimensions_ = dimensions;
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

bool Label::setFontName(const std::string& fontName) {
    if (isBMFont()) return false;
    if (fontName == fontName_) return true;
    if (!FontCache::getInstance().font(fontName, fontSize_)) return false;
    fontName_ = fontName;
    relayout();
    return true;
}

bool Label::setFontSize(float fontSize) {
    const int size = pixelSize(fontSize);
    if (isBMFont()) return false;
    // Rounded sizes are compared: at 24, a request for 24.3 succeeds without a new layout.
    if (size == fontSize_) return true;
    if (!FontCache::getInstance().font(fontName_, size)) return false;
    fontSize_ = size;
    relayout();
    return true;
}

void Label::setDimensions(const Size& dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(E_TextHAlignment alignment) {
    if (alignment == hAlign_) return;
    hAlign_ = alignment;
    relayout();
}

void Label::setVerticalAlignment(E_TextVAlignment alignment) {
    if (alignment == vAlign_) return;
    vAlign_ = alignment;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_) return;
    textColor_ = color;
    // A bitmap font takes the colour at drawing time; a TrueType picture has it painted in.
    pictureStale_ = true;
}

void Label::enableOutline(const Color4B& color, int size) {
    if (isBMFont() || (color == outlineColor_ && size == outlineSize_)) return;
    // True for any change of width, a narrower outline included, because the wrap width and the
    // content size both depend on it.
    const bool grows = size != outlineSize_;
    outlineColor_ = color;
    outlineSize_ = std::max(0, size);
    if (grows)
        relayout();
    else
        pictureStale_ = true;
}

uint64_t Label::totalRasterizations() { return gRasterizations; }

int Label::wrapWidth() const {
    if (dimensions_.width <= 0) return 0;
    // The outline takes room on both sides: width 200 with outline 3 wraps at 194. The lower bound
    // of 1 matters because 0 stands for no wrapping, so a very narrow box must not reach it.
    return std::max(1, pixelSize(dimensions_.width) - 2 * outlineSize_);
}

void Label::relayout() {
    if (isBMFont())
        relayoutBMFont();
    else
        relayoutTrueType();
}

void Label::relayoutTrueType() {
    // Measures with the plain font; the outline is added afterwards as a margin. Text measured at
    // 100 by 30 with outline 2 gives a content size of 104 by 34, while a given width or height is
    // used unchanged.
    FontMeasure measure({FontCache::getInstance().font(fontName_, fontSize_)});
    block_ = layoutText({{0, text_}}, measure, wrapWidth());
    const int margin = 2 * outlineSize_;
    const float width = dimensions_.width > 0 ? dimensions_.width : static_cast<float>(block_.width + margin);
    const float height = dimensions_.height > 0 ? dimensions_.height : static_cast<float>(block_.height + margin);
    // With no lines and no given box the size is zero, so an outline margin alone does not produce
    // a picture.
    setContentSize(block_.lines.empty() && dimensions_ == Size{} ? Size{} : Size{width, height});
    pictureStale_ = true;
}

void Label::paintTrueType() {
    FontCache& fonts = FontCache::getInstance();
    PaintStyle style;
    // Fonts are looked up at each paint and not kept, since FontCache::reset() closes them.
    style.font = fonts.font(fontName_, fontSize_);
    style.color = textColor_;
    if (outlineSize_ > 0) {
        style.outlineFont = fonts.font(fontName_, fontSize_, outlineSize_);
        style.outlineColor = outlineColor_;
        style.outlineSize = outlineSize_;
    }
    const TextPicture picture = paintText(block_, {style}, pixelSize(contentSize_.width),
                                          pixelSize(contentSize_.height), outlineSize_, hAlign_, vAlign_);
    // An existing texture is refilled in place, so a pointer from an earlier getTexture() shows
    // the new text too.
    if (picture_)
        picture_->updatePixels(picture.rgba.data(), picture.width, picture.height);
    else
        picture_ = Texture2D::createWithPixels(picture.rgba.data(), picture.width, picture.height, true);
    pictureStale_ = false;
    ++rasterizations_;
    ++gRasterizations;
}

Texture2D* Label::getTexture() {
    if (isBMFont()) return bmFont_->pageTexture(0);
    if (contentSize_.width <= 0 || contentSize_.height <= 0) return nullptr;
    // `picture_` is tested as well because painting clears the stale flag even if no texture could
    // be made; the next call then tries again.
    if (pictureStale_ || !picture_) paintTrueType();
    return picture_;
}

void Label::draw(Renderer& renderer, const Mat4& transform) {
    // Empty text draws nothing, even when given dimensions make the content size non-zero.
    if (text_.empty()) return;
    if (isBMFont())
        drawBMFont(renderer, transform);
    else
        drawTrueType(renderer, transform);
}

void Label::drawTrueType(Renderer& renderer, const Mat4& transform) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    Vertex quad[QUAD_CORNERS];
    // The text and outline colours are already in the pixels, so the vertices carry only the
    // node's drawn colour and opacity.
    makeQuad(transform, Rect{{0, 0}, contentSize_}, QuadUV{}, vertexColor(drawnColor(), drawnOpacity(), true), quad);
    renderer.drawQuads(texture, quad, 1, blend_);
}

} // namespace engine
