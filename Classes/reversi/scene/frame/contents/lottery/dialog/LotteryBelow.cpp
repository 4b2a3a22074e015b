/*
 * Tells the player which currency is short and, for jewels alone, leads on to the age
 * confirmation. The show overloads fill the text and connect the OK button; openAgeConfirm then
 * passes the stored choice to the shop's dialog. The caller sets that choice before OK is pressed,
 * because it is copied at that moment.
 */
#include "reversi/scene/frame/contents/lottery/dialog/LotteryBelow.h"

#include <optional>

#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"
#include "reversi/scene/frame/contents/shop/Confirm.h"

namespace reversi::scene::frame::contents::lottery::dialog {

namespace {
constexpr int CENTRED = 1;
}

LotteryBelow* LotteryBelow::create() { return engine::makeAutoreleased<LotteryBelow>(); }

std::string LotteryBelow::ContentText(uint32_t currencyType) {
    const std::string name = LotteryConfirm::CurrencyName(currencyType);
    return name + (static_cast<E_Currency>(currencyType) == E_Currency::Jewel ? JEWEL_TEXT : SHORT_TEXT);
}

void LotteryBelow::show(uint32_t lotteryId) {
    const std::optional<lib::orm::VPlayerLottery> lottery = LotteryConfirm::FindLottery(lotteryId);
    if (lottery) {
        show(*lottery);
        return;
    }
    // With no record there is no currency to name, so the OK button gets no shop callback either.
    DialogOkCancel::show(TITLE, OK_LABEL, CANCEL_LABEL);
}

void LotteryBelow::show(const lib::orm::VPlayerLottery& lottery) {
    DialogOkCancel::show(TITLE, OK_LABEL, CANCEL_LABEL);
    setContentText(ContentText(lottery.getCurrencyType()), CENTRED);
    if (static_cast<E_Currency>(lottery.getCurrencyType()) == E_Currency::Jewel)
        setOkCallback(Answer::weak(this, &LotteryBelow::openAgeConfirm));
}

// The confirmation goes where this dialog stood: the dialog itself is closing.
void LotteryBelow::openAgeConfirm() {
    engine::Node* parent = getParent();
    if (!parent) return;
    shop::Confirm* confirm = shop::Confirm::create();
    // The lambda holds a copy of the choice and not this, since the dialog may be gone before an
    // age section is picked.
    confirm->setCallback([choice = choice_](int32_t section) {
        if (choice) choice(section);
    });
    confirm->show();
    showDialog(confirm, parent);
}

} // namespace reversi::scene::frame::contents::lottery::dialog
