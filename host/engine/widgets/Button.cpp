#include "engine/widgets/Button.h"

namespace engine::ui {

Button* Button::create() { return makeAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return makeAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init() {
    if (!Widget::init()) return false;
    normal_.attach(this, FACE_Z);
    pressed_.attach(this, FACE_Z);
    disabled_.attach(this, FACE_Z);
    setTouchEnabled(true);
    show(normal_);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& reference) {
    if (!normal_.load(reference)) return;
    if (contentSize_ == Size{}) Widget::setContentSize(normal_.imageSize());
    fitFaces();
}

void Button::loadTexturePressed(const std::string& reference) {
    if (pressed_.load(reference)) fitFaces();
}

void Button::loadTextureDisabled(const std::string& reference) {
    if (disabled_.load(reference)) fitFaces();
}

void Button::setScale9Enabled(bool enabled) {
    if (enabled == scale9_) return;
    scale9_ = enabled;
    for (ImageFace* face : {&normal_, &pressed_, &disabled_}) face->setScale9Enabled(enabled);
    fitFaces();
}

void Button::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    for (ImageFace* face : {&normal_, &pressed_, &disabled_}) face->setCapInsets(insets);
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    fitFaces();
}

void Button::fitFaces() {
    normalScale_ = normal_.fitTo(contentSize_);
    pressedScale_ = pressed_.fitTo(contentSize_);
    disabledScale_ = disabled_.fitTo(contentSize_);
    for (ImageFace* face : {&normal_, &pressed_, &disabled_}) face->centreIn(contentSize_);
    if (Node* title = titleFace_.label()) title->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

Node* Button::getVirtualRenderer() {
    if (!bright_) return disabled_.node();
    return highlighted_ ? pressed_.node() : normal_.node();
}

void Button::setTitleText(const std::string& text) {
    if (text == title_) return;
    title_ = text;
    applyTitle();
}

void Button::setTitleFontName(const std::string& font) {
    if (font == titleFont_) return;
    titleFont_ = font;
    applyTitle();
}

void Button::setTitleFontSize(float size) {
    if (size == titleFontSize_) return;
    titleFontSize_ = size;
    applyTitle();
}

void Button::setTitleColor(const Color3B& color) {
    if (color == titleColor_) return;
    titleColor_ = color;
    applyTitle();
}

void Button::enableTitleOutline(const Color4B& color, int size) {
    titleOutlineColor_ = color;
    titleOutlineSize_ = size;
    applyTitle();
}

// Pushes the title's settings to its label, making the label for the first title.
void Button::applyTitle() {
    titleFace_.setFont(titleFont_, titleFontSize_);
    titleFace_.setText(title_);
    if (title_.empty() && !titleFace_.label()) return;
    Label* label = titleFace_.ensure(this, TITLE_Z);
    if (!label) return;
    titleFace_.setTextColor(titleColor_);
    titleFace_.enableOutline(titleOutlineColor_, titleOutlineSize_);
    label->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

void Button::show(const ImageFace& face) {
    normal_.setVisible(&face == &normal_);
    pressed_.setVisible(&face == &pressed_);
    disabled_.setVisible(&face == &disabled_);
}

void Button::onPressStateChangedToNormal() {
    show(normal_);
    if (pressedAction_) {
        normal_.node()->setScaleX(normalScale_.x);
        normal_.node()->setScaleY(normalScale_.y);
    }
}

void Button::onPressStateChangedToPressed() {
    if (!pressed_.reference().empty()) {
        show(pressed_);
        return;
    }
    // No pressed face: the normal one stands in, zoomed when asked.
    show(normal_);
    if (pressedAction_) {
        normal_.node()->setScaleX(normalScale_.x * PRESSED_ZOOM);
        normal_.node()->setScaleY(normalScale_.y * PRESSED_ZOOM);
    }
}

void Button::onPressStateChangedToDisabled() { show(disabled_.reference().empty() ? normal_ : disabled_); }

Widget* Button::createCloneInstance() const { return Button::create(); }

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) return;
    setScale9Enabled(button->scale9_);
    setCapInsets(button->capInsets_);
    loadTextures(button->normal_.reference(), button->pressed_.reference(), button->disabled_.reference());
    setPressedActionEnabled(button->pressedAction_);
    setTitleText(button->title_);
    setTitleFontName(button->titleFont_);
    setTitleFontSize(button->titleFontSize_);
    setTitleColor(button->titleColor_);
    enableTitleOutline(button->titleOutlineColor_, button->titleOutlineSize_);
    fitFaces();
}

} // namespace engine::ui
