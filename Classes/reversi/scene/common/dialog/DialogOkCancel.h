#pragma once
// The two-button dialog. A press calls its button's callback first and then closes the dialog (unless the
// close-on-press flag is cleared); from the press on the dialog takes neither touches nor the back key, so
// it gives one answer, and it stays alive through the callback. The back key acts as cancel.
#include <string>

#include "engine/core/Callback.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine::ui {
class Widget;
}

namespace reversi::scene::common::dialog {

class DialogOkCancel : public ModalBase {
public:
    using Answer = engine::Callback<void()>;

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_ok_cancel.json";
    static constexpr const char* UNSET_TITLE = "タイトル未設定";
    static constexpr float CLOSE_SECONDS = 0.1f;
    static constexpr uint8_t DIMMED_OPACITY = 128;

    static DialogOkCancel* create();
    bool init() override;

    virtual void show(const std::string& title, const std::string& okLabel, const std::string& cancelLabel);
    void show(const std::string& okLabel, const std::string& cancelLabel);
    void setContentText(const std::string& text, int alignment);
    void setContent(engine::ui::Widget* content);
    engine::ui::Widget* getContent() const;
    void setOkCallback(Answer callback) { okCallback_ = std::move(callback); }
    void setCancelCallback(Answer callback) { cancelCallback_ = std::move(callback); }
    template <class T, class Base>
    void setOkCallback(T* target, void (Base::*method)()) {
        setOkCallback(Answer(target, method));
    }
    template <class T, class Base>
    void setCancelCallback(T* target, void (Base::*method)()) {
        setCancelCallback(Answer(target, method));
    }
    void setCloseOnPress(bool close) { closeOnPress_ = close; }
    void setCancelButtonTouchEnabled(bool enabled);
    void setAnimationEventListener(InterfaceDialogAnimationEventListener* listener) { listener_ = listener; }
    engine::ui::Widget* getPanel() const { return panel_; }

    void okButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void cancelButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    // Scale to 0 without bounce, then `onEndCloseAnimation`.
    void runCloseAnimation();

    bool onTouchBegan(engine::Touch& touch) override;
    void keyBackClicked() override;
    void onEndCloseAnimation() override;
    const char* typeName() const override { return "DialogOkCancel"; }

    DialogOkCancel() = default;

protected:
    ~DialogOkCancel() override = default;

    // The layout the window is cloned from.
    virtual const char* layoutPath() const { return LAYOUT; }
    engine::ui::Widget* widget(const std::string& name) const;
    void wireButtons(const std::string& title, const std::string& okLabel, const std::string& cancelLabel);
    // Stops touches, runs `callback`, then closes when the flag says so.
    void press(Answer& callback, bool tellListener);

    engine::ui::Widget* panel_ = nullptr;
    Answer okCallback_;
    Answer cancelCallback_;
    InterfaceDialogAnimationEventListener* listener_ = nullptr;
    bool closeOnPress_ = true;
};

} // namespace reversi::scene::common::dialog
