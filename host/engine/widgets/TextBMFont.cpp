#include "engine/widgets/TextBMFont.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() { return makeAutoreleased<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return makeAutoreleased<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() { return Widget::init(); }

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    if (!init()) return false;
    setFntFile(fntFile);
    setText(text);
    return true;
}

void TextBMFont::setFntFile(const std::string& fntFile) { fntFile_ = fntFile; }

void TextBMFont::setText(const std::string& text) { text_ = text; }

Widget* TextBMFont::createCloneInstance() const { return TextBMFont::create(); }

void TextBMFont::copySpecialProperties(const Widget* model) {
    const auto* label = dynamic_cast<const TextBMFont*>(model);
    if (!label) return;
    setFntFile(label->fntFile_);
    setText(label->text_);
}

} // namespace engine::ui
