/*
 * Leads the player through two dialogs before a stage is given up. A button only records the
 * choice; the next step is taken when the dialog's closing animation has finished, with
 * dialogPhase_ telling which dialog it was. Going back from the first dialog reports and leaves,
 * going back from the confirmation opens the first one again. Confirming both posts the early
 * notification, plays the defeat and reports after a delay.
 */
#include "reversi/scene/battle/modal/menu/GiveUp.h"

#include "engine/scene/Scene.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/ReadCCBI.h"
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::battle::modal::menu {

namespace {
using common::dialog::DialogOkCancel;

const char* const TITLE = "ギブアップの確認";
const char* const FIRST_TEXT = "このステージで獲得したアイテムやマニー、\r\n"
                               "消費したスタミナやジュエルが失われます。\r\nギブアップしますか？";
const char* const CONFIRMATION_TEXT = "このステージで獲得したアイテムやマニー、\n"
                                      "消費したスタミナやジュエルが失われます。\n"
                                      "ギブアップしますか？";
const char* const BANNER_FILE = "1.ccbi";
const char* const LOSE_MUSIC = "sound/bgm/lose";
constexpr int CENTRE = 1;
// Below the dialogs, which are added without a z order of their own.
constexpr int BANNER_Z = -1;
} // namespace

GiveUp::CCNotificationData* GiveUp::CCNotificationData::create() {
    return engine::makeAutoreleased<CCNotificationData>();
}

GiveUp* GiveUp::create() { return engine::makeAutoreleased<GiveUp>(); }

engine::Scene* GiveUp::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

void GiveUp::onEnter() {
    BattleModal::onEnter();
    attachGiveupDialog();
}

namespace {
// Both dialogs, centred on the screen, differ only in their OK and text.
DialogOkCancel* createDialog(const char* okLabel, const char* text) {
    auto* dialog = DialogOkCancel::create();
    dialog->show(TITLE, okLabel, "戻る");
    dialog->setContentText(text, CENTRE);
    return dialog;
}
} // namespace

void GiveUp::attachGiveupDialog() {
    // Set before the dialog appears, since onCloseAnimationFinish has no other means of telling
    // the two dialogs apart: it ignores its argument.
    dialogPhase_ = PHASE_FIRST;
    DialogOkCancel* dialog = createDialog("ギブアップ", FIRST_TEXT);
    dialog->setOkCallback(DialogOkCancel::Answer::weak(this, &GiveUp::onGiveupDialogOK));
    dialog->setCancelCallback(DialogOkCancel::Answer::weak(this, &GiveUp::onGiveupDialogCancel));
    // The listener is what moves the sequence on; without it the dialog would close and nothing
    // would follow.
    dialog->setAnimationEventListener(this);
    addChild(dialog);
}

void GiveUp::attachGiveupConfirmationDialog() {
    dialogPhase_ = PHASE_CONFIRMATION;
    DialogOkCancel* dialog = createDialog("あきらめる", CONFIRMATION_TEXT);
    dialog->setOkCallback(DialogOkCancel::Answer::weak(this, &GiveUp::onGiveupConfirmationOK));
    dialog->setCancelCallback(DialogOkCancel::Answer::weak(this, &GiveUp::onGiveupConfirmationCancel));
    dialog->setAnimationEventListener(this);
    addChild(dialog);
}

// The four answers just store a value, so that the next dialog does not open while this one is
// still closing.
void GiveUp::onGiveupDialogOK() { selectedButton_ = CONFIRMED; }
void GiveUp::onGiveupDialogCancel() { selectedButton_ = BACK; }
void GiveUp::onGiveupConfirmationOK() { selectedButton_ = CONFIRMED; }
void GiveUp::onGiveupConfirmationCancel() { selectedButton_ = BACK; }

void GiveUp::onCloseAnimationBegin(common::ModalBase* /*dialog*/) {}

// For example, OK, back, then back again runs through first dialog, confirmation, first dialog,
// and ends with a report of BACK.
void GiveUp::onCloseAnimationFinish(common::ModalBase* /*dialog*/) {
    const bool confirmed = selectedButton_ == CONFIRMED;
    if (dialogPhase_ == PHASE_FIRST) {
        if (confirmed)
            attachGiveupConfirmationDialog();
        else
            reportAndLeave(selectedButton_);
        return;
    }
    if (!confirmed) {
        attachGiveupDialog();
        return;
    }
    // Keeps the object valid in case a receiver of the notification lets go of it.
    engine::RefPtr<GiveUp> alive(this);
    notifyTo(getPostTarget(), confirmedNotificationId_, nullptr);
    addCentred(lib::extension::util::readCCBI(productionDirectory("lose"), BANNER_FILE), BANNER_Z);
    lib::extension::sound::SoundSingleton::PlayBGM(LOSE_MUSIC, false);
    // The modal stays on the stage during the delay, which keeps the banner visible; the final
    // report comes from the scheduled call.
    scheduleOnce(engine::Scheduler::Tick::weak(this, &GiveUp::giveupActionFinishSchedule), "giveup", FINISH_DELAY);
}

void GiveUp::giveupActionFinishSchedule(float /*dt*/) { reportAndLeave(CONFIRMED); }

// The common end of both outcomes. The payload is filled before it is posted, and the node leaves
// only after the parent has been told.
void GiveUp::reportAndLeave(int32_t result) {
    engine::RefPtr<GiveUp> alive(this);
    auto* payload = CCNotificationData::create();
    payload->giveupResult = result;
    notifyParent(payload);
    removeFromParentAndCleanup(true);
}

} // namespace reversi::scene::battle::modal::menu
