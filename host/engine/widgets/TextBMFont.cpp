/*
 * Shows a string through a bitmap-font label that exists only while a readable font file is set.
 * Text and file name are stored in the widget, so either may be set first: a new label starts with
 * the stored text. Each change ends in layoutLabel, which gives the widget its label's size.
 */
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

void TextBMFont::setFntFile(const std::string& fntFile) {
    if (fntFile == fntFile_) return;
    fntFile_ = fntFile;
    // The label cannot be reused for another file: the old one leaves the tree before its
    // replacement is added.
    if (label_) label_->removeFromParent();
    // A font that cannot be read is logged by the label; the widget then shows nothing.
    label_ = fntFile.empty() ? nullptr : Label::createWithBMFont(fntFile, text_);
    if (label_) addChild(label_, LABEL_Z);
    layoutLabel();
}

void TextBMFont::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    if (label_) label_->setString(text);
    layoutLabel();
}

void TextBMFont::layoutLabel() {
    // Without a label the widget keeps the size it had before.
    if (!label_) return;
    setContentSize(label_->getContentSize());
    label_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

Widget* TextBMFont::createCloneInstance() const { return TextBMFont::create(); }

void TextBMFont::copySpecialProperties(const Widget* model) {
    const auto* label = dynamic_cast<const TextBMFont*>(model);
    if (!label) return;
    setFntFile(label->fntFile_);
    setText(label->text_);
}

} // namespace engine::ui
