#pragma once
// The pieces of a rich text: a stretch of text in its own colour, opacity, font and size, or a line break.
#include <cstdint>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace engine {

class RichElement : public Ref {
public:
    enum class E_Kind { Text, NewLine };

    E_Kind getKind() const { return kind_; }
    int getTag() const { return tag_; }
    const Color3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }

protected:
    RichElement() = default;
    ~RichElement() override = default;
    void set(E_Kind kind, int tag, const Color3B& color, uint8_t opacity) {
        kind_ = kind;
        tag_ = tag;
        color_ = color;
        opacity_ = opacity;
    }

private:
    E_Kind kind_ = E_Kind::Text;
    int tag_ = TAG_INVALID;
    Color3B color_;
    uint8_t opacity_ = 255;
};

class RichElementText : public RichElement {
public:
    // `fontName` as for labels: a font file or a family, "" for the default.
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);
    bool init(int tag, const Color3B& color, uint8_t opacity, const std::string& text, const std::string& fontName,
              float fontSize);

    const std::string& getText() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }

    RichElementText() = default;

protected:
    ~RichElementText() override = default;

private:
    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
};

class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag);
    bool init(int tag) {
        set(E_Kind::NewLine, tag, colors::White, 255);
        return true;
    }

    RichElementNewLine() = default;

protected:
    ~RichElementNewLine() override = default;
};

} // namespace engine
