#include "engine/widgets/Text.h"

#include "engine/widgets/Utf8.h"

namespace engine::ui {

Text* Text::create() { return makeAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float size) {
    return makeAutoreleased<Text>(text, font, size);
}

bool Text::init() { return Widget::init(); }

bool Text::init(const std::string& text, const std::string& font, float size) {
    if (!init()) return false;
    setFontName(font);
    setFontSize(size);
    setText(text);
    return true;
}

void Text::setText(const std::string& text) { text_ = text; }

std::size_t Text::getStringLength() const { return utf8::length(text_); }

void Text::setFontName(const std::string& font) { font_ = font; }

void Text::setFontSize(float size) { fontSize_ = size; }

void Text::setTextAreaSize(const Size& size) {
    if (size == areaSize_) return;
    areaSize_ = size;
    if (size.width > 0 && size.height > 0) setContentSize(size);
}

void Text::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size;
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const Text*>(model);
    if (!text) return;
    setFontName(text->font_);
    setFontSize(text->fontSize_);
    setText(text->text_);
    hAlign_ = text->hAlign_;
    vAlign_ = text->vAlign_;
    setTextAreaSize(text->areaSize_);
    outlineColor_ = text->outlineColor_;
    outlineSize_ = text->outlineSize_;
}

} // namespace engine::ui
