#pragma once
// A line or block of text: TrueType (Japanese included) drawn into one texture, or a bitmap font drawn
// glyph by glyph from its page. The content size is the measured text, or the given dimensions; it is
// known at once, with no renderer, so the window-less mode can lay dialogs out. The picture is painted
// when first drawn and again only after the text or its style changed.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLayout.h"

namespace engine {

class BMFontConfiguration;
class Texture2D;

class Label : public Node {
public:
    // An empty TrueType label in the default font.
    static Label* create();
    // Text in the font `fontName` (a font file or a family, "" for the default) at `fontSize` pixels.
    // With a width, lines wrap to it; with a height, the box has that height and the lines sit in it by
    // `vAlign`. Null, logged, when no font can be opened.
    static Label* createWithTTF(const std::string& text, const std::string& fontName, float fontSize,
                                const Size& dimensions = {}, E_TextHAlignment hAlign = E_TextHAlignment::Left,
                                E_TextVAlignment vAlign = E_TextVAlignment::Top);
    // Text in the bitmap font of `fntFile`; null, logged, when the font cannot be read.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   E_TextHAlignment hAlign = E_TextHAlignment::Left, float maxLineWidth = 0);

    bool init() override;
    bool initWithTTF(const std::string& text, const std::string& fontName, float fontSize, const Size& dimensions,
                     E_TextHAlignment hAlign, E_TextVAlignment vAlign);
    bool initWithBMFont(const std::string& fntFile, const std::string& text, E_TextHAlignment hAlign,
                        float maxLineWidth);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // TrueType only: the font and its size. False, keeping the old font, when the new one cannot be opened.
    bool setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    bool setFontSize(float fontSize);
    float getFontSize() const { return static_cast<float>(fontSize_); }
    const std::string& getBMFontFilePath() const { return fntFile_; }
    bool isBMFont() const { return bmFont_ != nullptr; }

    // A zero width means no wrapping, a zero height the measured height.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions({width, dimensions_.height}); }
    void setHorizontalAlignment(E_TextHAlignment alignment);
    E_TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    void setVerticalAlignment(E_TextVAlignment alignment);
    E_TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // The fill colour of the glyphs; the node's colour and opacity tint the whole label on top of it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // TrueType only: an outline `size` pixels wide around every glyph, as the game's headings use.
    void enableOutline(const Color4B& color, int size);
    void disableOutline() { enableOutline(outlineColor_, 0); }
    int getOutlineSize() const { return outlineSize_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }

    std::size_t getLineCount() const { return block_.lines.size(); }
    // Lines as laid out, for tests and tools.
    const TextBlock& getLayout() const { return block_; }

    // How often this label's text picture has been painted, and how often any label's has.
    unsigned getRasterizeCount() const { return rasterizations_; }
    static uint64_t totalRasterizations();

    // The TrueType picture (painted now if stale) or the bitmap font's first page.
    Texture2D* getTexture();
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const Mat4& transform) override;
    const char* typeName() const override { return "Label"; }

    Label();

protected:
    ~Label() override;

private:
    void relayout();
    void relayoutTrueType();
    void relayoutBMFont();
    void paintTrueType();
    void buildGlyphQuads();
    void drawTrueType(Renderer& renderer, const Mat4& transform);
    void drawBMFont(Renderer& renderer, const Mat4& transform);
    int wrapWidth() const;

    std::string text_;
    std::string fontName_;
    int fontSize_ = 0;
    std::string fntFile_;
    RefPtr<BMFontConfiguration> bmFont_;
    Size dimensions_;
    E_TextHAlignment hAlign_ = E_TextHAlignment::Left;
    E_TextVAlignment vAlign_ = E_TextVAlignment::Top;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;

    TextBlock block_;
    RefPtr<Texture2D> picture_;
    bool pictureStale_ = true;
    unsigned rasterizations_ = 0;
    // Bitmap-font glyphs in node space (four vertices each), sorted by page, with the page of each.
    std::vector<Vertex> glyphQuads_;
    std::vector<int> glyphPages_;
    std::vector<Vertex> scratch_;
};

} // namespace engine
