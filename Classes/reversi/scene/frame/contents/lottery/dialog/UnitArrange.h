#pragma once
// The dialog shown when the unit box is full: it offers the three ways to make room (fusion, sale, a larger
// box). A choice closes the dialog first; the caller's callback for it runs when the close animation ends,
// so the next screen never opens under a closing dialog.
#include <string>

#include "engine/core/Callback.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::frame::contents::lottery::dialog {

class UnitArrange : public common::dialog::DialogList {
public:
    using Choice = engine::Callback<void()>;

    static constexpr const char* TITLE = "ユニット所持数が最大!!";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_unit_limit_content.json";
    static constexpr const char* COMPOSITE_BUTTON = "button_composition";
    static constexpr const char* SALE_BUTTON = "button_sale";
    static constexpr const char* EXPANSION_BUTTON = "button_expansion";

    static UnitArrange* create();

    // Pops the dialog in with its three buttons in place of the list.
    void show();
    void setCompositeButtonTouchCallback(Choice callback) { composite_ = std::move(callback); }
    void setSaleButtonTouchCallback(Choice callback) { sale_ = std::move(callback); }
    void setExpansionButtonTouchCallback(Choice callback) { expansion_ = std::move(callback); }
    // Run at the end of every close animation, after the chosen button's callback.
    void setOkCallback(Choice callback) { ok_ = std::move(callback); }
    template <class T, class Base>
    void setCompositeButtonTouchCallback(T* target, void (Base::*method)()) {
        setCompositeButtonTouchCallback(Choice::weak(target, method));
    }
    template <class T, class Base>
    void setSaleButtonTouchCallback(T* target, void (Base::*method)()) {
        setSaleButtonTouchCallback(Choice::weak(target, method));
    }
    template <class T, class Base>
    void setExpansionButtonTouchCallback(T* target, void (Base::*method)()) {
        setExpansionButtonTouchCallback(Choice::weak(target, method));
    }

    void onEndCloseAnimation() override;
    const char* typeName() const override { return "UnitArrange"; }

    UnitArrange() = default;

protected:
    ~UnitArrange() override = default;

private:
    using Handler = void (UnitArrange::*)(engine::Ref*, engine::ui::E_TouchEventType);
    void wire(const char* name, Handler handler);
    void onComposite(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onSale(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onExpansion(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void choose(engine::ui::E_TouchEventType type, Choice& callback);

    Choice composite_;
    Choice sale_;
    Choice expansion_;
    Choice ok_;
    Choice chosen_;
    bool closing_ = false;
};

} // namespace reversi::scene::frame::contents::lottery::dialog
