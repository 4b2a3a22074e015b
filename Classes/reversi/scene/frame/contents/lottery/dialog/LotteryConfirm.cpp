/*
 * Looks up a draw's record and turns it, with the player's holding, into the confirmation text.
 * The static helpers also serve the other lottery dialogs, so a change of wording or currency
 * handling here shows there too. show opens the window first and fills it only when both records
 * are found.
 */
#include "reversi/scene/frame/contents/lottery/dialog/LotteryConfirm.h"

#include <algorithm>

#include "GameConstants.h"
#include "engine/core/RefPtr.h"
#include "lib/orm/GameDataManager.h"

namespace reversi::scene::frame::contents::lottery::dialog {

namespace {
constexpr const char* LOTTERY_TABLE = "v_player_lottery";
constexpr const char* JEWEL_UNIT = "個";
constexpr int CENTRED = 1;

// The enum has a fixed underlying type, so a record may carry a value outside the three names; it
// falls through the switch to the empty string.
std::string unitOf(uint32_t currencyType) {
    switch (static_cast<E_Currency>(currencyType)) {
    case E_Currency::Jewel: return JEWEL_UNIT;
    case E_Currency::Gold: return MONEY_NAME;
    case E_Currency::PartnerPoint: return "";
    }
    return "";
}
} // namespace

LotteryConfirm* LotteryConfirm::create() { return engine::makeAutoreleased<LotteryConfirm>(); }

// The first record with a matching id wins. The cast skips null entries and records of another
// type.
std::optional<lib::orm::VPlayerLottery> LotteryConfirm::FindLottery(uint32_t lotteryId) {
    for (lib::orm::BaseOrm* record : lib::orm::GameDataManager::GetInstance()->GetTempOrmData(LOTTERY_TABLE))
        if (const auto* lottery = dynamic_cast<const lib::orm::VPlayerLottery*>(record);
            lottery && lottery->getMLotteryMainId() == lotteryId)
            return *lottery;
    return std::nullopt;
}

std::string LotteryConfirm::CurrencyName(uint32_t currencyType) {
    switch (static_cast<E_Currency>(currencyType)) {
    case E_Currency::Gold: return MONEY_NAME;
    case E_Currency::Jewel: return JEWEL_NAME;
    case E_Currency::PartnerPoint: return FRIEND_POINT_NAME;
    }
    return "";
}

uint32_t LotteryConfirm::Holding(const lib::orm::VPlayerMain& player, uint32_t currencyType) {
    switch (static_cast<E_Currency>(currencyType)) {
    case E_Currency::Gold: return player.getGold();
    case E_Currency::Jewel: return player.getJewel();
    case E_Currency::PartnerPoint: return player.getPartnerPoint();
    }
    // An unknown currency counts as nothing held, so a priced draw in it shows 0 tries.
    return 0;
}

std::string LotteryConfirm::ContentText(const lib::orm::VPlayerLottery& lottery, const lib::orm::VPlayerMain& player,
                                        uint32_t freeSlots) {
    const uint32_t type = lottery.getCurrencyType();
    const std::string name = CurrencyName(type);
    const std::string unit = unitOf(type);
    const uint32_t price = lottery.getCurrencyNum();
    const uint32_t holding = Holding(player, type);
    // The division rounds down: a holding of 23 at price 5 gives 4 tries. At price 0 the box
    // decides, up to ten: 3 free slots give 3 and 25 give 10. For a priced draw freeSlots plays no
    // part.
    const uint32_t times = price == 0 ? std::min(MAX_FREE_TRIES, freeSlots) : holding / price;
    return lottery.getDescription() + "\r\n１回：" + name + std::to_string(price) + unit + "\r\n所持" + name + "：" +
           std::to_string(holding) + unit + "\r\n\r\nあと" + std::to_string(times) + "回まわせます";
}

void LotteryConfirm::show(uint32_t lotteryId, uint32_t) {
    DialogOkCancel::show(TITLE, OK_LABEL, CANCEL_LABEL);
    const std::optional<lib::orm::VPlayerLottery> lottery = FindLottery(lotteryId);
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    if (!lottery || !player) return;
    const size_t owned = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_player_unit").size();
    const uint32_t capacity = player->getUnitCapacity();
    // A box at or over its capacity counts as 0 free slots; without the test the unsigned
    // subtraction would wrap.
    const uint32_t freeSlots = owned < capacity ? static_cast<uint32_t>(capacity - owned) : 0;
    setContentText(ContentText(*lottery, *player, freeSlots), CENTRED);
}

} // namespace reversi::scene::frame::contents::lottery::dialog
