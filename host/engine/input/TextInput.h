#pragma once
// Typed text for the one focused text field: keys, composed (IME) text and pastes arrive here from the
// host and go to the attached delegate.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Types.h"

namespace engine {

class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    // Typed, composed or pasted text, in UTF-8; the delegate enforces its own limits.
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    // Enter or a tap elsewhere ended the input.
    virtual void didDetach() {}
};

class TextInput {
public:
    static TextInput& instance();

    // Focuses `delegate` (detaching the previous one) and asks the host to show its input method over
    // `area` (design coordinates).
    void attach(TextInputDelegate* delegate, const Rect& area);
    void detach(TextInputDelegate* delegate);
    TextInputDelegate* attached() const { return attached_; }

    // From the host.
    void insertText(const std::string& utf8);
    void deleteBackward();
    void finish();

    // The host's hook for showing and hiding its input method.
    void setImeHandler(Callback<void(bool open, const Rect& area)> handler) { ime_ = std::move(handler); }

private:
    TextInputDelegate* attached_ = nullptr;
    Callback<void(bool, const Rect&)> ime_;
};

} // namespace engine
