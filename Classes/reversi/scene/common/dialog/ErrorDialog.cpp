/*
 * Builds one-button DialogOK windows for three cases: too little currency, a free text notice and
 * a failed connection. Each builder creates the dialog, calls show and then sets the text. The
 * currency dialog takes its name and balance from holdingOf and its wording from
 * lackOfCurrencyText.
 */
#include "reversi/scene/common/dialog/ErrorDialog.h"

#include <fmt/format.h>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::common::dialog {

namespace {
constexpr int CENTRE = 1;

struct Holding {
    std::string name;
    int64_t amount = 0;
};

// Without a player record the amount is 0 but the name is still filled in; an unknown type gives
// an empty name and 0.
Holding holdingOf(int currencyType) {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    auto amount = [player](auto get) -> int64_t { return player ? static_cast<int64_t>(get(*player)) : 0; };
    switch (currencyType) {
    case ErrorDialog::GOLD: return {"マニー", amount([](const lib::orm::VPlayerMain& p) { return p.getGold(); })};
    case ErrorDialog::JEWEL: return {"ジュエル", amount([](const lib::orm::VPlayerMain& p) { return p.getJewel(); })};
    case ErrorDialog::FRIEND_POINT:
        return {"フレンドpt", amount([](const lib::orm::VPlayerMain& p) { return p.getPartnerPoint(); })};
    default: return {};
    }
}
} // namespace

std::string ErrorDialog::lackOfCurrencyText(const std::string& currency, int64_t cost, int64_t held) {
    // The currency name fills three places. A cost of 5 against 3 held puts 5 on the first line
    // and 3 on the second; nothing here compares the two, so the caller decides that the balance
    // is short.
    return fmt::format("１回：{0}：{1}\r\n所持{0}：{2}\r\n{0}が不足しています。", currency, cost, held);
}

DialogOK* ErrorDialog::GetLackOfCurrencyDialog(int currencyType, int64_t cost) {
    const Holding holding = holdingOf(currencyType);
    DialogOK* dialog = DialogOK::create();
    dialog->show(holding.name + "不足", "はい", false);
    dialog->setContentText(lackOfCurrencyText(holding.name, cost, holding.amount), CENTRE);
    return dialog;
}

DialogOK* ErrorDialog::GetErrorTextDialog(const std::string& title, const std::string& text,
                                          const std::string& button) {
    DialogOK* dialog = DialogOK::create();
    dialog->show(title, button, false);
    dialog->setVisibleBackground(false);
    dialog->setSwallowTouches(false);
    dialog->setKeepOnTop(false);
    dialog->setContentText(text, CENTRE);
    return dialog;
}

DialogOK* ErrorDialog::getWebViewErrorDialog() {
    DialogOK* dialog = DialogOK::create();
    dialog->show("通信エラー", "OK", false);
    dialog->setContentText("通信に失敗しました。\n通信中は電波の良い所でプレイして下さい。", CENTRE);
    return dialog;
}

} // namespace reversi::scene::common::dialog
