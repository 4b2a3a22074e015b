#pragma once
// The TrueType label that draws a widget's text, made on first use under its owner. A font that cannot
// be opened is logged once and the default font stands in, so that text always shows.
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace engine::ui {

class TextFace {
public:
    // The label under `owner` at `zOrder`, made with the font given so far; null only without any font.
    Label* ensure(Node* owner, int zOrder);
    Label* label() const { return label_.get(); }

    void setText(const std::string& text);
    void setFont(const std::string& font, float size);
    void setTextColor(const Color3B& color);
    void enableOutline(const Color4B& color, int size);

private:
    RefPtr<Label> label_;
    std::string text_;
    std::string font_;
    float size_ = 0;
};

} // namespace engine::ui
