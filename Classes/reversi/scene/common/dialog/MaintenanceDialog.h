#pragma once
// The maintenance notice: the server's maintenance description and no OK button. Its close button and the
// back key run the callback (the scene base's way back to the title or the registration).
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::common::dialog {

class MaintenanceDialog : public DialogOK {
public:
    static constexpr const char* TITLE = "メンテナンス中";

    static MaintenanceDialog* create();
    void show();
    // The maintenance description of the service settings, centred.
    void setContentText();
    using DialogOK::setContentText;
    void closeButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) override;
    const char* typeName() const override { return "MaintenanceDialog"; }

protected:
    ~MaintenanceDialog() override = default;
};

} // namespace reversi::scene::common::dialog
