#pragma once
// A TrueType text widget. Game code tells it from other widgets by its exact type.
#include <string>

#include "engine/text/TextAlignment.h"
#include "engine/widgets/TextFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 10;

    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;
    bool init(const std::string& text, const std::string& font, float size);

    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }
    // Characters, not bytes, of the text.
    std::size_t getStringLength() const;
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextHorizontalAlignment(E_TextHAlignment alignment);
    E_TextHAlignment getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(E_TextVAlignment alignment);
    E_TextVAlignment getTextVerticalAlignment() const { return vAlign_; }
    // A width of 0 does not wrap; without an area the widget is as large as its measured text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return areaSize_; }
    // A text's colour is that of its glyphs, not a tint over the outline too; read it back with
    // getTextColor (getColor stays white).
    void setColor(const Color3B& color) override;
    const Color3B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size);
    bool hasOutline() const { return outlineSize_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }

    // The label that draws the text, for tint and blend; null only when no font at all opened.
    Node* getVirtualRenderer() override { return face_.label(); }
    const char* typeName() const override { return "Text"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    static constexpr int LABEL_Z = -1;
    void layoutLabel();

    TextFace face_;
    std::string text_;
    std::string font_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    E_TextHAlignment hAlign_ = E_TextHAlignment::Left;
    E_TextVAlignment vAlign_ = E_TextVAlignment::Top;
    Size areaSize_;
    Color3B textColor_ = colors::White;
    Color4B outlineColor_;
    int outlineSize_ = 0;
};

} // namespace engine::ui
