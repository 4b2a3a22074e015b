#pragma once
// A dialog around a list of custom items (or a widget swapped in for the list) with a close button. The
// back key closes it only while its close button shows.
#include <string>

#include "engine/core/Callback.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/common/dialog/InterfaceDialogAnimationEventListener.h"

namespace engine::ui {
class ListView;
class Widget;
} // namespace engine::ui

namespace reversi::scene::common::dialog {

class DialogList : public ModalBase {
public:
    using Answer = engine::Callback<void()>;

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_list.json";
    static constexpr float CLOSE_SECONDS = 0.1f;

    static DialogList* create();

    void show(const std::string& title, bool animate);
    void setUIListitem(engine::ui::Widget* item);
    void setUIListitemMargin(float margin);
    // Resizes the list and grows the window around it.
    void setContentSize(const engine::Size& size) override;
    using ModalBase::getContentSize;
    // The widget takes the place of the list.
    void swapContent(engine::ui::Widget* content);
    engine::ui::Widget* getContent() const { return content_.get(); }
    void setWindowPosition(const engine::Vec2& position);
    engine::Vec2 getWindowPosition() const;
    engine::Size getWindowContentSize() const;
    void setCloseButtonEnable(bool enabled);
    // The close button calls `callback`; setting it gives up the previous one.
    void setCallback(Answer callback) { callback_ = std::move(callback); }
    template <class T, class Base>
    void setCallback(T* target, void (Base::*method)()) {
        setCallback(Answer(target, method));
    }
    void setAnimationEventListener(InterfaceDialogAnimationEventListener* listener) { listener_ = listener; }
    engine::ui::Widget* getPanel() const { return panel_; }

    void closeButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void runCloseAnimation();
    void keyBackClicked() override;
    void onEndCloseAnimation() override;
    const char* typeName() const override { return "DialogList"; }

    DialogList() = default;

protected:
    ~DialogList() override = default;

private:
    engine::ui::Widget* widget(const std::string& name) const;
    engine::ui::ListView* listView() const;

    engine::ui::Widget* panel_ = nullptr;
    Answer callback_;
    InterfaceDialogAnimationEventListener* listener_ = nullptr;
    engine::RefPtr<engine::ui::Widget> content_;
    bool closing_ = false;
};

} // namespace reversi::scene::common::dialog
