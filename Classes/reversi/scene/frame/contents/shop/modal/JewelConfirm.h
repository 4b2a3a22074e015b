#pragma once
// The jewel-shortage dialog that leads into the shop: "yes" opens the age confirmation beside it, handing
// on the choice and close callbacks.
#include <string>

#include "reversi/scene/common/dialog/DialogOkCancel.h"
#include "reversi/scene/frame/contents/shop/Confirm.h"

namespace reversi::scene::frame::contents::shop::modal {

class JewelConfirm : public common::dialog::DialogOkCancel {
public:
    static constexpr const char* TEXT = "ジュエルが不足しています。\r\nショップでジュエルを購入しますか？";

    static JewelConfirm* create();
    using DialogOkCancel::show;
    void show(const std::string& title);
    void setCallback(Confirm::Choice callback) { choice_ = std::move(callback); }
    void setCloseCallback(Confirm::Close callback) { close_ = std::move(callback); }
    const char* typeName() const override { return "JewelConfirm"; }

    JewelConfirm() = default;

protected:
    ~JewelConfirm() override = default;

private:
    void openConfirm();

    Confirm::Choice choice_;
    Confirm::Close close_;
};

} // namespace reversi::scene::frame::contents::shop::modal
