#pragma once
// The one-button dialog: a title, a content text or widget, an OK button and an optional close button.
// OK calls the callback once (the target is forgotten after it) and closes the dialog unless told not to;
// the back key acts as the close button when it shows, else as OK. A closing dialog gives no further answer,
// and the dialog stays alive through its own callback.
#include <string>

#include "engine/widgets/Widget.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine::ui {
class Widget;
}

namespace reversi::scene::common::dialog {

class DialogOK : public ModalBase {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_ok_only.json";
    static constexpr int TAG_OK = 1;
    static constexpr int TAG_CLOSE = 2;
    // A content text counts as at least this high.
    static constexpr float MIN_TEXT_HEIGHT = 100;
    static constexpr float REPLACED_TEXT_HEIGHT = 200;
    static constexpr int REPLACED_TEXT_Z = 1000;

    static DialogOK* create();
    bool init() override;

    // Builds the window: the title, the button's label, and the close button or none.
    virtual void show(const std::string& title, const std::string& buttonLabel, bool withCloseButton);
    // The content as a text of the game font; alignment 0 left, 1 centre, 2 right. The window grows with it.
    virtual void setContentText(const std::string& text, int alignment);
    virtual void closeButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);

    void setContent(engine::ui::Widget* content);
    engine::ui::Widget* getContent() const;
    void replaceContentText(const std::string& text, const std::string& labelName, int alignment);
    // The window becomes the picture at its own size.
    void setWindowImage(const std::string& path);
    void setTitleEnabled(bool enabled);
    // OK calls `callback` with this dialog and `data`; setting it gives up the previous one.
    void setCallback(Selector callback, void* data = nullptr);
    void setDontClose(bool dontClose) { dontClose_ = dontClose; }
    void setAnimationEventListener(InterfaceDialogAnimationEventListener* listener) { listener_ = listener; }
    bool isClosing() const { return closing_; }
    engine::ui::Widget* getPanel() const { return panel_; }

    void keyBackClicked() override;
    void onEndCloseAnimation() override;
    const char* typeName() const override { return "DialogOK"; }

    DialogOK() = default;

protected:
    ~DialogOK() override = default;

    // Loads the layout's panel into the widget layer and takes the touch priority of dialogs.
    bool buildWindow(const std::string& layoutPath);
    engine::ui::Widget* widget(const std::string& name) const;
    // Runs and forgets the callback.
    void answer();
    // The close animation and the listener's `onCloseAnimationBegin`, once.
    void beginClosing();
    // Adds the content label at the panel's centre line, on the left of the content area.
    void placeContentLabel(engine::Node* label, float anchorY);

    engine::ui::Widget* panel_ = nullptr;
    Selector callback_;
    void* data_ = nullptr;
    InterfaceDialogAnimationEventListener* listener_ = nullptr;
    bool dontClose_ = false;
    bool closing_ = false;
};

} // namespace reversi::scene::common::dialog
