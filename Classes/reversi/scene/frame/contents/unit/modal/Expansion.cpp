/*
 * Runs the expansion as a chain of events. onEnter subscribes to the ids in EVENTS and opens the
 * offer; the windows post those ids back, and onDialogEvent picks the next step from them.
 * Choosing leads to the confirmation, confirming sends the request, responseCallback opens the
 * result, and the other answers end in close. The player's row is looked up wherever it is needed
 * instead of being kept, so the numbers shown are the current ones.
 */
#include "reversi/scene/frame/contents/unit/modal/Expansion.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/VExtensionResult.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/constant/ConstantSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/UpperMenu.h"
#include "reversi/scene/frame/contents/unit/modal/ExpansionDialogs.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::frame::contents::unit::modal {

namespace {
const lib::orm::VPlayerMain* playerMain() { return lib::orm::GameDataManager::GetInstance()->GetVPlayerMain(); }

// The largest box; 0 (no growth) when the constant is missing.
int64_t largestBox() {
    const lib::orm::MConstMain* limit =
        constant::ConstantSingleton::GetInstance()->GetMConstMainById(constant::E_ConstId::UnitBoxLimit);
    return limit ? limit->getConstIntValue() : 0;
}

// Used both to subscribe and to unsubscribe, so an id the windows post must be listed here or it
// never reaches onDialogEvent.
constexpr int32_t EVENTS[] = {EXPANSION_CHOSEN, EXPANSION_CANCELLED, EXPANSION_CONFIRMED, EXPANSION_COMPLETED};
} // namespace

Expansion* Expansion::create() { return engine::makeAutoreleased<Expansion>(); }

engine::Node* Expansion::windowParent() {
    engine::Node* parent = getParent();
    return parent ? parent : getDialogParent();
}

void Expansion::onEnter() {
    AbstractBaseScene::onEnter();
    // Guards against a second entry without an exit between, which would subscribe twice and open
    // a second offer. onExit clears the flag, so a later entry starts again from the offer.
    if (observing_) return;
    observing_ = true;
    for (int32_t event : EVENTS) addCCNotification(this, event, &Expansion::onDialogEvent);
    ExpansionDialog* offer = ExpansionDialog::create();
    offer->setPostTarget(this);
    const lib::orm::VPlayerMain* player = playerMain();
    offer->show(player ? player->getUnitCapacity() : 0);
    showDialog(offer, windowParent());
}

void Expansion::onExit() {
    if (observing_)
        for (int32_t event : EVENTS) removeCCNotification(this, event);
    observing_ = false;
    AbstractBaseScene::onExit();
}

void Expansion::onDialogEvent(engine::Ref* payload) {
    const auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
    switch (notification ? notification->getCCNotificationId() : 0) {
    case EXPANSION_CHOSEN: onChosen(); break;
    case EXPANSION_CONFIRMED: sendExpansion(); break;
    // Takes the cancel and the completion, and also a payload of another type, which counts as id
    // 0.
    default: close(); break;
    }
}

void Expansion::onChosen() {
    const lib::orm::VPlayerMain* player = playerMain();
    // A missing player row is handled like a player without jewels.
    if (!player || player->getJewel() == 0) {
        // The owner leads on (to the shop); it is told under its own id.
        engine::RefPtr<Expansion> alive(this);
        // The owner may remove the modal while it handles this; the reference above keeps the
        // object valid for the close that follows.
        postToParent(getParentNotificationId());
        close();
        return;
    }
    // With a limit of 100, a box of 95 goes on to the confirmation and a box of 100 gets the
    // notice below. A missing limit counts as 0, so it also leads to the notice.
    if (player->getUnitCapacity() < largestBox()) {
        ExpansionConfirmDialog* confirm = ExpansionConfirmDialog::create();
        confirm->setPostTarget(this);
        confirm->show(player->getUnitCapacity(), player->getJewel());
        showDialog(confirm, windowParent());
        return;
    }
    common::dialog::DialogOK* full = common::dialog::DialogOK::create();
    full->show(FULL_TITLE, "OK", false);
    full->setContentText(FULL_TEXT, 1);
    // Shown before close, because windowParent finds the owner only while the modal is still
    // attached. The notice gets no post target: nothing waits for its answer.
    showDialog(full, windowParent());
    close();
}

void Expansion::sendExpansion() {
    attachHttpConnectDialog(nullptr);
    // The callback holds the modal until the answer has been handled.
    if (!player::data::unit::UnitSingleton::GetInstance()->PostUnitCapacityExpansion(
            {this, &Expansion::onExpansionResponse})) {
        // When the request is refused at once, the waiting dialog put up above has to come down
        // here.
        detachHttpConnectDialog(nullptr);
        close();
    }
}

void Expansion::onExpansionResponse(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    // A failure shows its dialog; the modal stays invisible, and a later cancel or close removes it. With
    // none to come, it goes now so that it holds nothing.
    if (responseHandling(response, {}, true, false, true) != 0) close();
}

void Expansion::responseCallback(engine::Ref*) {
    int64_t before = 0;
    int64_t after = 0;
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_extension_result");
    // No row, or a first row of another type, leads to the fallback below; without a player row
    // either, both numbers stay 0.
    if (const auto* result = rows.empty() ? nullptr : dynamic_cast<const lib::orm::VExtensionResult*>(rows.front())) {
        before = result->getBeforeUnitCapacity();
        after = result->getAfterUnitCapacity();
    } else if (const lib::orm::VPlayerMain* player = playerMain()) {
        // Without the server's numbers the player's box as it now stands is shown on both sides.
        before = after = player->getUnitCapacity();
    }
    if (UpperMenu* header = UpperMenu::getInstance())
        header->changeJewel(lib::orm::GameDataManager::GetInstance()->GetVPlayerMain());
    ExpansionCompleteDialog* done = ExpansionCompleteDialog::create();
    done->setPostTarget(this);
    done->show(before, after);
    showDialog(done, windowParent());
}

void Expansion::close() {
    // Does nothing when already detached. Removal can release the last reference, so callers touch
    // no member afterwards.
    if (getParent()) removeFromParent();
}

} // namespace reversi::scene::frame::contents::unit::modal
