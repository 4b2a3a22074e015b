/*
 * Asks whether to go to the shop and, on yes, puts the age confirmation under the same parent,
 * passing on the callbacks it was given.
 */
#include "reversi/scene/frame/contents/shop/modal/JewelConfirm.h"

namespace reversi::scene::frame::contents::shop::modal {

namespace {
constexpr int CENTRED = 1;
}

JewelConfirm* JewelConfirm::create() { return engine::makeAutoreleased<JewelConfirm>(); }

void JewelConfirm::show(const std::string& title) {
    DialogOkCancel::show(title, "はい", "いいえ");
    setContentText(TEXT, CENTRED);
    setOkCallback(Answer::weak(this, &JewelConfirm::openConfirm));
}

void JewelConfirm::openConfirm() {
    engine::Node* parent = getParent();
    if (!parent) return;
    Confirm* confirm = Confirm::create();
    // Moved and not copied: from here the new dialog alone holds the callbacks.
    confirm->setCallback(std::move(choice_));
    confirm->setCloseCallback(std::move(close_));
    confirm->show();
    parent->addChild(confirm);
}

} // namespace reversi::scene::frame::contents::shop::modal
