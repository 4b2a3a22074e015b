/*
 * Stores text, font and size until a label is needed, then forwards changes to that label. Colour
 * and outline are not stored, so they take effect only once ensure has made the label.
 */
#include "engine/widgets/TextFace.h"

namespace engine::ui {

namespace {
constexpr uint8_t OPAQUE = 255;
}

Label* TextFace::ensure(Node* owner, int zOrder) {
    if (!label_) {
        Label* label = Label::createWithTTF(text_, font_, size_);
        // The failed font was logged; the default one keeps the text readable.
        if (!label && !font_.empty()) label = Label::createWithTTF(text_, "", size_);
        // Nothing is stored on failure, so the next call tries to open a font again.
        if (!label) return nullptr;
        label_ = label;
    }
    // A label that was taken out of the tree is put back, under the owner given now.
    if (!label_->getParent()) owner->addChild(label_, zOrder);
    return label_.get();
}

void TextFace::setText(const std::string& text) {
    text_ = text;
    if (label_) label_->setString(text);
}

void TextFace::setFont(const std::string& font, float size) {
    font_ = font;
    size_ = size;
    if (!label_) return;
    label_->setFontName(font);
    label_->setFontSize(size);
}

void TextFace::setTextColor(const Color3B& color) {
    if (label_) label_->setTextColor(toColor4B(color, OPAQUE));
}

void TextFace::enableOutline(const Color4B& color, int size) {
    if (label_) label_->enableOutline(color, size);
}

} // namespace engine::ui
