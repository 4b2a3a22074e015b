/*
 * Builds the texts of the three windows and wires their buttons through reporter, which turns a
 * press into a notification for the post target. The windows check no limits and send no request;
 * they show the numbers passed in and leave decisions to the receiver. Only the completion window
 * acts beyond itself, updating the header and recording the spent jewel.
 */
#include "reversi/scene/frame/contents/unit/modal/ExpansionDialogs.h"

#include <string>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/MetapsManager.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit::modal {

namespace {
constexpr int CENTRED = 1;

// The answer goes to the modal under the answer's own id.
template <class Dialog>
engine::Callback<void()> reporter(Dialog* dialog, int32_t event) {
    // The dialog stores this callback, so a strong reference would keep the dialog alive through
    // itself. The target is looked up at the press, not when the callback is made.
    engine::WeakPtr<Dialog> self(dialog);
    return [self, event] {
        Dialog* alive = self.get();
        if (!alive) return;
        util::CCNotificationManager* payload = util::CCNotificationManager::create();
        // The id travels inside the payload as well as naming the notification, because the
        // receiver has one handler for all the answers and reads the id from there.
        payload->setCCNotificationData(event, nullptr);
        alive->postCCNotification(alive->getPostTarget(), event, payload);
    };
}

void refreshHeaderJewels() {
    if (UpperMenu* header = UpperMenu::getInstance())
        header->changeJewel(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
}
} // namespace

ExpansionDialog* ExpansionDialog::create() { return engine::makeAutoreleased<ExpansionDialog>(); }

void ExpansionDialog::show(uint32_t capacity) {
    // The qualified name is needed: this class's own show hides the base's.
    DialogOkCancel::show(EXPANSION_TITLE, "拡張する", "拡張しない");
    setContentText(std::string(JEWEL_NAME) + "を1個使用して\r\n" + "ユニットの最大所持枠を " +
                       std::to_string(EXPANSION_SLOTS) + "枠 拡張できます。\r\n" + "現在のユニット最大所持枠 " +
                       std::to_string(capacity),
                   CENTRED);
    setOkCallback(reporter(this, EXPANSION_CHOSEN));
    setCancelCallback(reporter(this, EXPANSION_CANCELLED));
}

ExpansionConfirmDialog* ExpansionConfirmDialog::create() { return engine::makeAutoreleased<ExpansionConfirmDialog>(); }

void ExpansionConfirmDialog::show(uint32_t capacity, uint32_t jewels) {
    DialogOkCancel::show(EXPANSION_TITLE, "はい", "いいえ");
    // Unsigned, so 0 jewels must not be subtracted from: it would wrap to a huge number. With 3
    // jewels and a box of 50 the text reads 3 ⇒ 2 and 50 ⇒ 55.
    const uint32_t left = jewels >= EXPANSION_JEWELS ? jewels - EXPANSION_JEWELS : 0;
    setContentText(std::string("ユニット最大枠を拡張しますか？\r\n現在のユニット最大所持枠\t") +
                       std::to_string(capacity) + " ⇒ " + std::to_string(capacity + EXPANSION_SLOTS) + "\r\n" +
                       JEWEL_NAME + "\t" + std::to_string(jewels) + " ⇒ " + std::to_string(left),
                   CENTRED);
    setOkCallback(reporter(this, EXPANSION_CONFIRMED));
    setCancelCallback(reporter(this, EXPANSION_CANCELLED));
}

ExpansionCompleteDialog* ExpansionCompleteDialog::create() {
    return engine::makeAutoreleased<ExpansionCompleteDialog>();
}

void ExpansionCompleteDialog::show(int64_t before, int64_t after) {
    DialogOK::show(EXPANSION_TITLE, "OK", false);
    setContentText(std::string("ユニット最大枠を拡張しました。\r\n\r\n") + "ユニット所持枠\t" + std::to_string(before) +
                       " ⇒ " + std::to_string(after),
                   CENTRED);
    refreshHeaderJewels();
    // Recorded on every call of show, so the window must be shown once per completed expansion.
    platform::MetapsManager::GetInstance()->trackSpendJewel(
        static_cast<int32_t>(platform::MetapsManager::E_Jewel_Name::ExpandFolder), EXPANSION_JEWELS);
    auto report = reporter(this, EXPANSION_COMPLETED);
    setCallback([report](engine::Node*, void*) mutable { report(); });
}

} // namespace reversi::scene::frame::contents::unit::modal
