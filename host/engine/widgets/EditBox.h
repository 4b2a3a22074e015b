#pragma once
// A text entry box with a touch priority of its own. A tap inside opens typing; typed and pasted text is
// filtered by the input mode and cut at the maximum length, counted in characters, so that no path lets a
// longer or foreign text in.
#include <string>

#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageFace.h"
#include "engine/widgets/TextFace.h"

namespace engine {

class EditBox;

// Told of the box's editing. Not retained.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

enum class E_EditBoxInputMode {
    Any,          // every character, new lines too
    SingleLine,   // every character but new lines
    Numeric,      // the digits 0-9
    Alphanumeric, // the letters A-Z, a-z and the digits
};

enum class E_EditBoxInputFlag { None, Password };

class EditBox : public Node, public TextInputDelegate {
public:
    static constexpr int DEFAULT_TOUCH_PRIORITY = 0;
    static constexpr float DEFAULT_FONT_SIZE = 20;

    static EditBox* create(const Size& size, const std::string& background = "");
    bool init() override;
    bool init(const Size& size, const std::string& background);

    // Text set by code is held to the mode and the length as typing is.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // What the box shows: the text, its mask, or the placeholder when empty.
    std::string getDisplayedText() const;
    // 0 (or less) is no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(E_EditBoxInputMode mode) { mode_ = mode; }
    E_EditBoxInputMode getInputMode() const { return mode_; }
    void setInputFlag(E_EditBoxInputFlag flag);
    void setFont(const std::string& font, float size);
    void setFontColor(const Color3B& color);
    // The label showing the text, for tests and tint.
    Node* getTextRenderer() const { return face_.label(); }
    const std::string& getBackground() const { return background_.reference(); }
    // The nine-slice picture behind the text.
    Node* getBackgroundRenderer() const { return background_.node(); }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    void setTouchPriority(int priority);
    int getTouchPriority() const { return priority_; }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Opens and closes typing, as a tap inside and Enter do.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return TextInput::instance().attached() == this; }

    void insertText(const std::string& utf8) override;
    void deleteBackward() override;
    void didDetach() override;

    // The background stretches with the box.
    void setContentSize(const Size& size) override;
    void onEnter() override;
    void onExit() override;
    const char* typeName() const override { return "EditBox"; }

protected:
    ~EditBox() override;

private:
    bool onTouchBegan(Touch& touch);
    void onTouchEnded(Touch& touch);
    bool contains(const Vec2& world) const;
    // `utf8` without what the input mode refuses.
    std::string filtered(const std::string& utf8) const;
    bool append(const std::string& utf8);

    RefPtr<TouchListener> listener_;
    EditBoxDelegate* delegate_ = nullptr;
    static constexpr int BACKGROUND_Z = -1;
    ui::ImageFace background_;
    static constexpr int LABEL_Z = 0;
    // The text starts this far in from the box's left edge.
    static constexpr float TEXT_INSET = 8;
    void refreshLabel();
    ui::TextFace face_;
    std::string text_;
    std::string placeholder_;
    std::string font_;
    float fontSize_ = DEFAULT_FONT_SIZE;
    Color3B fontColor_ = colors::White;
    E_EditBoxInputMode mode_ = E_EditBoxInputMode::SingleLine;
    E_EditBoxInputFlag flag_ = E_EditBoxInputFlag::None;
    int maxLength_ = 0;
    int priority_ = DEFAULT_TOUCH_PRIORITY;
    bool enabled_ = true;
    bool destroying_ = false;
};

} // namespace engine
