/*
 * Passes host text to the one attached delegate and tells the host when to open or close its input
 * method.
 */
#include "engine/input/TextInput.h"

namespace engine {

TextInput& TextInput::instance() {
    static TextInput input;
    return input;
}

void TextInput::attach(TextInputDelegate* delegate, const Rect& area) {
    if (attached_ == delegate) return;
    if (attached_) {
        TextInputDelegate* previous = attached_;
        // Cleared before the callback, so that a detach or finish called from didDetach finds
        // nothing attached and cannot notify twice.
        attached_ = nullptr;
        previous->didDetach();
    }
    attached_ = delegate;
    ime_(delegate != nullptr, area);
}

void TextInput::detach(TextInputDelegate* delegate) {
    if (!delegate || attached_ != delegate) return;
    attached_ = nullptr;
    ime_(false, Rect{});
    delegate->didDetach();
}

void TextInput::insertText(const std::string& utf8) {
    if (attached_ && !utf8.empty()) attached_->insertText(utf8);
}

void TextInput::deleteBackward() {
    if (attached_) attached_->deleteBackward();
}

void TextInput::finish() { detach(attached_); }

} // namespace engine
