#include "engine/widgets/EditBox.h"

#include "engine/scene/Director.h"
#include "engine/widgets/TextLimit.h"

namespace engine {

namespace {
constexpr const char* PASSWORD_MASK = "*";

TouchDispatcher& dispatcher() { return Director::instance().getTouchDispatcher(); }

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isNewLine(unsigned char c) { return c == '\n' || c == '\r'; }
} // namespace

EditBox* EditBox::create(const Size& size, const std::string& background) {
    return makeAutoreleased<EditBox>(size, background);
}

EditBox::~EditBox() {
    destroying_ = true;
    if (TextInput::instance().attached() == this) TextInput::instance().detach(this);
}

bool EditBox::init() { return init({}, ""); }

bool EditBox::init(const Size& size, const std::string& background) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    background_.setScale9Enabled(true);
    background_.load(background);
    background_.attach(this, BACKGROUND_Z);
    face_.setFont(font_, fontSize_);
    if (Label* label = face_.ensure(this, LABEL_Z)) label->setAnchorPoint({0, 0.5f});
    setContentSize(size);
    listener_ = TouchListener::create();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    return true;
}

void EditBox::onEnter() {
    Node::onEnter();
    dispatcher().addListener(listener_, priority_, this);
}

void EditBox::onExit() {
    dispatcher().removeListener(listener_);
    closeKeyboard();
    Node::onExit();
}

void EditBox::setContentSize(const Size& size) {
    Node::setContentSize(size);
    background_.fitTo(size);
    background_.centreIn(size);
    refreshLabel();
}

void EditBox::refreshLabel() {
    face_.setText(getDisplayedText());
    if (Label* label = face_.label()) label->setPosition(TEXT_INSET, contentSize_.height / 2);
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setInputFlag(E_EditBoxInputFlag flag) {
    flag_ = flag;
    refreshLabel();
}

void EditBox::setFont(const std::string& font, float size) {
    font_ = font;
    fontSize_ = size;
    face_.setFont(font, size);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    face_.setTextColor(color);
}

void EditBox::setTouchPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    dispatcher().setPriority(listener_, priority);
}

void EditBox::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) closeKeyboard();
}

// ---- text ----

std::string EditBox::filtered(const std::string& utf8) const {
    if (mode_ == E_EditBoxInputMode::Any) return utf8;
    std::string kept;
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        switch (mode_) {
        case E_EditBoxInputMode::Numeric:
            if (isDigit(c)) kept += byte;
            break;
        case E_EditBoxInputMode::Alphanumeric:
            if (isDigit(c) || isLetter(c)) kept += byte;
            break;
        case E_EditBoxInputMode::SingleLine:
            if (!isNewLine(c)) kept += byte;
            break;
        case E_EditBoxInputMode::Any: kept += byte; break;
        }
    }
    return kept;
}

bool EditBox::append(const std::string& utf8) {
    const std::size_t limit = maxLength_ > 0 ? static_cast<std::size_t>(maxLength_) : 0;
    if (!utf8::appendLimited(text_, filtered(utf8), limit)) return false;
    refreshLabel();
    return true;
}

void EditBox::setText(const std::string& text) {
    text_.clear();
    append(text);
    refreshLabel();
}

std::string EditBox::getDisplayedText() const {
    if (text_.empty()) return placeholder_;
    if (flag_ != E_EditBoxInputFlag::Password) return text_;
    std::string mask;
    for (std::size_t i = 0, n = utf8::length(text_); i < n; ++i) mask += PASSWORD_MASK;
    return mask;
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    if (length > 0) text_ = std::string(utf8::prefix(text_, static_cast<std::size_t>(length)));
    refreshLabel();
}

void EditBox::insertText(const std::string& utf8) {
    RefPtr<EditBox> keep(this);
    if (utf8 == "\n" && mode_ != E_EditBoxInputMode::Any) {
        // Enter on a one-line box ends the editing.
        closeKeyboard();
        return;
    }
    if (append(utf8) && delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    RefPtr<EditBox> keep(this);
    text_ = utf8::dropLast(text_);
    refreshLabel();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::didDetach() {
    if (destroying_ || !delegate_) return;
    RefPtr<EditBox> keep(this);
    delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    TextInput::instance().attach(this, Rect{convertToWorldSpace({0, 0}), contentSize_});
    if (isEditing() && delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() { TextInput::instance().detach(this); }

// ---- touches ----

bool EditBox::contains(const Vec2& world) const {
    return Rect{{0, 0}, contentSize_}.contains(convertToNodeSpace(world));
}

bool EditBox::onTouchBegan(Touch& touch) {
    if (!enabled_) return false;
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return contains(touch.getLocation());
}

void EditBox::onTouchEnded(Touch& touch) {
    if (contains(touch.getLocation())) openKeyboard();
}

} // namespace engine
