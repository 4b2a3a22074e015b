#pragma once
// The shortage dialog of a draw the player cannot pay: for jewels it offers the jewel shop ("はい" opens the
// age confirmation beside the dialog, whose choice goes to the caller), for other currencies it only says
// what is short.
#include <cstdint>

#include "engine/core/Callback.h"
#include "lib/orm/VPlayerLottery.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::frame::contents::lottery::dialog {

class LotteryBelow : public common::dialog::DialogOkCancel {
public:
    using Choice = engine::Callback<void(int32_t ageSection)>;

    static constexpr const char* TITLE = "ジュエル不足";
    static constexpr const char* OK_LABEL = "はい";
    static constexpr const char* CANCEL_LABEL = "いいえ";
    static constexpr const char* JEWEL_TEXT =
        "が不足しています。\r\nジュエル購入でガチャがまわせます！\r\nジュエルショップに移動しますか？";
    static constexpr const char* SHORT_TEXT = "が不足しています。";

    static LotteryBelow* create();
    // The text for the lottery's currency.
    static std::string ContentText(uint32_t currencyType);

    // Fills the dialog for the lottery of the last reply; without it the text stays empty.
    void show(uint32_t lotteryId);
    void show(const lib::orm::VPlayerLottery& lottery);
    using DialogOkCancel::show;
    // The age section chosen in the shop's confirmation.
    void setCallback(Choice callback) { choice_ = std::move(callback); }
    template <class T, class Base>
    void setCallback(T* target, void (Base::*method)(int32_t)) {
        setCallback(Choice::weak(target, method));
    }
    const char* typeName() const override { return "LotteryBelow"; }

    LotteryBelow() = default;

protected:
    ~LotteryBelow() override = default;

private:
    void openAgeConfirm();

    Choice choice_;
};

} // namespace reversi::scene::frame::contents::lottery::dialog
