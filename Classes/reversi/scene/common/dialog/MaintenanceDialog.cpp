/*
 * Turns a DialogOK into a notice without an OK button, its text read from the service settings
 * whenever show runs.
 */
#include "reversi/scene/common/dialog/MaintenanceDialog.h"

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::common::dialog {

namespace {
constexpr int CENTRE = 1;
}

MaintenanceDialog* MaintenanceDialog::create() { return engine::makeAutoreleased<MaintenanceDialog>(); }

void MaintenanceDialog::show() {
    DialogOK::show(TITLE, "", true);
    if (engine::ui::Widget* ok = widget("ok")) {
        ok->setVisible(false);
        ok->setTouchEnabled(false);
    }
    setContentText();
}

void MaintenanceDialog::setContentText() {
    lib::orm::MServiceSetting* setting = lib::orm::GameDataManager::GetInstance()->GetMServiceSetting();
    // Without service settings the text is empty.
    DialogOK::setContentText(setting ? setting->getMaintenanceDescription() : "", CENTRE);
}

void MaintenanceDialog::closeButtonTouchEventListener(engine::Ref*, engine::ui::E_TouchEventType type) {
    if (type != TOUCH_ENDED || closing_) return;
    // The answer may lead to other references to the dialog being dropped, so this one keeps it
    // alive for the two calls that follow.
    engine::RefPtr<MaintenanceDialog> alive(this);
    answer();
    beginClosing();
    playDecisionSound();
}

} // namespace reversi::scene::common::dialog
