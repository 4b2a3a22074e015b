#pragma once
// The draw confirmation: the draw's description, its price and the player's holding in its currency, and how
// many times the holding pays for it. The texts are built from copies of the records, so a later reply that
// replaces the game-data tables cannot change an open dialog.
#include <cstdint>
#include <optional>
#include <string>

#include "lib/orm/VPlayerLottery.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::frame::contents::lottery::dialog {

// The currencies a draw is paid in (the lottery record's currency_type).
enum class E_Currency : uint32_t { Gold = 3, Jewel = 4, PartnerPoint = 5 };

class LotteryConfirm : public common::dialog::DialogOkCancel {
public:
    static constexpr const char* TITLE = "ガチャ確認";
    static constexpr const char* OK_LABEL = "まわす";
    static constexpr const char* CANCEL_LABEL = "まわさない";
    // A draw with no price runs at most this many times at once.
    static constexpr uint32_t MAX_FREE_TRIES = 10;

    static LotteryConfirm* create();

    // The record of the lottery in the game-data manager's "v_player_lottery", copied; nothing when absent.
    static std::optional<lib::orm::VPlayerLottery> FindLottery(uint32_t lotteryId);
    // The name of a currency ("マニー", "ジュエル", "フレンドpt"); empty for another type.
    static std::string CurrencyName(uint32_t currencyType);
    // What the player holds of the currency.
    static uint32_t Holding(const lib::orm::VPlayerMain& player, uint32_t currencyType);
    // The confirmation text. A draw without a price is not divided by: its count is bound by ten and the box.
    static std::string ContentText(const lib::orm::VPlayerLottery& lottery, const lib::orm::VPlayerMain& player,
                                   uint32_t freeSlots);

    // Fills the dialog for the lottery (the second argument is not used); without the lottery or the player
    // record the text stays empty.
    void show(uint32_t lotteryId, uint32_t unused);
    const char* typeName() const override { return "LotteryConfirm"; }

    LotteryConfirm() = default;

protected:
    ~LotteryConfirm() override = default;
};

} // namespace reversi::scene::frame::contents::lottery::dialog
