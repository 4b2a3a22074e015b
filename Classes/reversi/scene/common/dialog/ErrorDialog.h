#pragma once
// Ready-made one-button error dialogs; the caller adds the dialog to its scene.
#include <cstdint>
#include <string>

namespace reversi::scene::common::dialog {

class DialogOK;

class ErrorDialog {
public:
    // The currencies a price is paid in.
    enum E_CurrencyType : int { GOLD = 3, JEWEL = 4, FRIEND_POINT = 5 };

    virtual ~ErrorDialog() = default;

    // "Not enough" of a currency: the price of one go and what the player holds.
    static DialogOK* GetLackOfCurrencyDialog(int currencyType, int64_t cost);
    // A plain notice above everything, letting touches through around it.
    static DialogOK* GetErrorTextDialog(const std::string& title, const std::string& text, const std::string& button);
    static DialogOK* getWebViewErrorDialog();
    // The text of the lack-of-currency dialog.
    static std::string lackOfCurrencyText(const std::string& currency, int64_t cost, int64_t held);
};

} // namespace reversi::scene::common::dialog
