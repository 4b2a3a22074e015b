#pragma once
// A one-line text entry. A tap focuses it for typed text; typing and pasting stop at the maximum length,
// counted in characters. Password fields show a mask instead of their text.
#include <string>

#include "engine/input/TextInput.h"
#include "engine/widgets/TextFace.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

// The numbers are what game code compares against.
enum class E_TextFieldEventType { AttachWithIME = 0, DetachWithIME = 1, InsertText = 2, DeleteBackward = 3 };

class TextField : public Widget, public TextInputDelegate {
public:
    using TextFieldEventListener = Callback<void(Ref*, E_TextFieldEventType)>;
    static constexpr float DEFAULT_FONT_SIZE = 20;

    static TextField* create();
    bool init() override;

    void setText(const std::string& text);
    const std::string& getStringValue() const { return text_; }
    // What the field shows: the text, its mask, or the placeholder when empty.
    std::string getDisplayedText() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // 0 is no limit. Text already longer is cut.
    void setMaxLength(std::size_t length);
    std::size_t getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return password_; }
    void addEventListenerTextField(TextFieldEventListener listener) { fieldListener_ = std::move(listener); }

    // Takes typed text until detached.
    void attachWithIME();
    void detachWithIME();
    bool isAttached() const { return TextInput::instance().attached() == this; }

    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void didDetach() override;

    void onTouchEnded(Touch& touch) override;
    // Leaving the stage ends typing.
    void onExit() override;
    Node* getVirtualRenderer() override { return face_.label(); }
    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "TextField"; }

protected:
    ~TextField() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    static constexpr int LABEL_Z = -1;
    void sendFieldEvent(E_TextFieldEventType type);
    // Shows the text, its mask or the placeholder.
    void refreshLabel();

    TextFace face_;
    std::string text_;
    std::string placeholder_;
    std::string font_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    std::size_t maxLength_ = 0;
    bool password_ = false;
    bool destroying_ = false;
    TextFieldEventListener fieldListener_;
};

} // namespace engine::ui
