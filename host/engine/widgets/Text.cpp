/*
 * Mirrors a text's properties in the widget and passes each change to the label inside a TextFace.
 * Setters that can alter the measured size end in layoutLabel, which resizes the widget and
 * centres the label again. The label is made in init, so the setters have something to act on from
 * then on. Cloning replays the model's values through the same setters.
 */
#include "engine/widgets/Text.h"

#include "engine/widgets/TextLimit.h"
#include "engine/text/Label.h"

namespace engine::ui {

Text* Text::create() { return makeAutoreleased<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float size) {
    return makeAutoreleased<Text>(text, font, size);
}

bool Text::init() {
    if (!Widget::init()) return false;
    face_.setFont(font_, fontSize_);
    face_.ensure(this, LABEL_Z);
    layoutLabel();
    return true;
}

// Fits the widget to its label. Only an area with both sides above 0 fixes the size: 200 x 50
// gives that size with the label at (100, 25), while 200 x 0 takes whatever size the label
// measures.
void Text::layoutLabel() {
    Label* label = face_.label();
    if (!label) return;
    const bool boxed = areaSize_.width > 0 && areaSize_.height > 0;
    setContentSize(boxed ? areaSize_ : label->getContentSize());
    label->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

bool Text::init(const std::string& text, const std::string& font, float size) {
    // The plain init comes first because it makes the label; the setters below then change it in
    // place.
    if (!init()) return false;
    setFontName(font);
    setFontSize(size);
    setText(text);
    return true;
}

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    face_.setText(text);
    layoutLabel();
}

std::size_t Text::getStringLength() const { return utf8::length(text_); }

void Text::setFontName(const std::string& font) {
    if (font == font_) return;
    font_ = font;
    face_.setFont(font_, fontSize_);
    layoutLabel();
}

void Text::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    face_.setFont(font_, fontSize_);
    layoutLabel();
}

void Text::setTextHorizontalAlignment(E_TextHAlignment alignment) {
    hAlign_ = alignment;
    if (Label* label = face_.label()) label->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(E_TextVAlignment alignment) {
    vAlign_ = alignment;
    if (Label* label = face_.label()) label->setVerticalAlignment(alignment);
}

void Text::setTextAreaSize(const Size& size) {
    if (size == areaSize_) return;
    areaSize_ = size;
    if (Label* label = face_.label()) label->setDimensions(size);
    layoutLabel();
}

// Widget::setColor is not called here, so the colour goes to the label's text alone.
void Text::setColor(const Color3B& color) {
    // The node itself stays white, so that a tint from above still reaches the glyphs and the outline.
    textColor_ = color;
    face_.setTextColor(color);
}

void Text::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size;
    face_.enableOutline(color, size);
    // The label is measured again, since an outline can change its size.
    layoutLabel();
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    const auto* text = dynamic_cast<const Text*>(model);
    // A model of another type leaves the clone with its defaults.
    if (!text) return;
    setColor(text->textColor_);
    setFontName(text->font_);
    setFontSize(text->fontSize_);
    setText(text->text_);
    setTextHorizontalAlignment(text->hAlign_);
    setTextVerticalAlignment(text->vAlign_);
    setTextAreaSize(text->areaSize_);
    enableOutline(text->outlineColor_, text->outlineSize_);
}

} // namespace engine::ui
