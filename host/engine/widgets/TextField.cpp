/*
 * Edits a string on behalf of the text input service and shows it through a TextFace. A tap
 * attaches the field as the input's delegate; typed text and deletions then arrive through
 * insertText and deleteBackward, which update the label before they tell the listener. Changes
 * made by code through setText or setMaxLength send no event. Leaving the stage or being destroyed
 * detaches the field.
 */
#include "engine/widgets/TextField.h"

#include "engine/widgets/TextLimit.h"

namespace engine::ui {

namespace {
constexpr const char* PASSWORD_MASK = "*";
}

TextField* TextField::create() { return makeAutoreleased<TextField>(); }

TextField::~TextField() {
    // No event from here on: nothing may take a reference to a dying field.
    destroying_ = true;
    // Detaching can call back into didDetach, which the flag set above keeps silent. An event
    // would put a counted reference on an object already being destroyed.
    if (TextInput::instance().attached() == this) TextInput::instance().detach(this);
}

bool TextField::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    face_.setFont(font_, fontSize_);
    face_.ensure(this, LABEL_Z);
    return true;
}

void TextField::refreshLabel() {
    face_.setText(getDisplayedText());
    if (Label* label = face_.label()) label->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

void TextField::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    refreshLabel();
}

void TextField::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void TextField::setFontName(const std::string& font) {
    font_ = font;
    face_.setFont(font_, fontSize_);
}

void TextField::setFontSize(float size) {
    fontSize_ = size;
    face_.setFont(font_, fontSize_);
}

void TextField::setPasswordEnabled(bool enabled) {
    password_ = enabled;
    refreshLabel();
}

void TextField::setText(const std::string& text) {
    text_.clear();
    utf8::appendLimited(text_, text, maxLength_);
    refreshLabel();
}

std::string TextField::getDisplayedText() const {
    // The empty check comes before the password check, so an empty password field shows its
    // placeholder. Otherwise the mask has one sign per character, not per byte: "né" is three
    // bytes and shows "**".
    if (text_.empty()) return placeholder_;
    if (!password_) return text_;
    std::string mask;
    for (std::size_t i = 0, n = utf8::length(text_); i < n; ++i) mask += PASSWORD_MASK;
    return mask;
}

void TextField::setMaxLength(std::size_t length) {
    maxLength_ = length;
    // The prefix is a view into text_ itself, so it is copied into a new string before text_ is
    // assigned.
    if (length > 0) text_ = std::string(utf8::prefix(text_, length));
    refreshLabel();
}

void TextField::attachWithIME() {
    const Vec2 origin = convertToWorldSpace({0, 0});
    TextInput::instance().attach(this, Rect{origin, contentSize_});
    // The event is sent only if the field really is the attached one after the call.
    if (isAttached()) sendFieldEvent(E_TextFieldEventType::AttachWithIME);
}

void TextField::detachWithIME() { TextInput::instance().detach(this); }

void TextField::insertText(const std::string& utf8) {
    // Text that is too long is cut, not refused: with a limit of 5, "abc" plus "wxyz" becomes
    // "abcwx" and sends one event. A full field changes nothing and sends none.
    if (!utf8::appendLimited(text_, utf8, maxLength_)) return;
    refreshLabel();
    sendFieldEvent(E_TextFieldEventType::InsertText);
}

void TextField::deleteBackward() {
    if (text_.empty()) return;
    text_ = utf8::dropLast(text_);
    refreshLabel();
    sendFieldEvent(E_TextFieldEventType::DeleteBackward);
}

void TextField::didDetach() {
    if (!destroying_) sendFieldEvent(E_TextFieldEventType::DetachWithIME);
}

void TextField::onExit() {
    // Typing ends before the base class leaves the stage, so a detach event still finds the field
    // on it.
    detachWithIME();
    Widget::onExit();
}

void TextField::onTouchEnded(Touch& touch) {
    RefPtr<TextField> keep(this);
    // Decided before the base class handles the touch, because that handling runs first and may
    // change the highlight or move the field.
    const bool tapped = isHighlighted() && hitTest(touch.getLocation());
    Widget::onTouchEnded(touch);
    if (tapped) attachWithIME();
}

void TextField::sendFieldEvent(E_TextFieldEventType type) {
    // The listener may drop the last other reference to the field or set a new listener. The
    // counted reference and the local copy keep both alive until the call returns.
    RefPtr<TextField> keep(this);
    TextFieldEventListener listener = fieldListener_;
    listener(this, type);
}

Widget* TextField::createCloneInstance() const { return TextField::create(); }

void TextField::copySpecialProperties(const Widget* model) {
    const auto* field = dynamic_cast<const TextField*>(model);
    if (!field) return;
    // The limit is set first, so that setText below already applies it.
    maxLength_ = field->maxLength_;
    setText(field->text_);
    setPlaceHolder(field->placeholder_);
    setFontName(field->font_);
    setFontSize(field->fontSize_);
    setPasswordEnabled(field->password_);
    fieldListener_ = field->fieldListener_;
}

} // namespace engine::ui
