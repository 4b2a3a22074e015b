#pragma once
// A one-button dialog for long texts: the window grows with the text without a minimum, and any press or
// the back key answers.
#include "reversi/scene/common/dialog/DialogOK.h"

namespace reversi::scene::common::dialog {

class DetailDialog : public DialogOK {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_detail.json";

    static DetailDialog* create();
    // Only the title is set; the second text is accepted for the callers' sake and read by nothing.
    void show(const std::string& title, const std::string& unused = "");
    void setContentText(const std::string& text, int alignment) override;
    void closeButtonTouchEventListener(engine::Ref* sender, engine::ui::E_TouchEventType type) override;
    void keyBackClicked() override;
    const char* typeName() const override { return "DetailDialog"; }

protected:
    ~DetailDialog() override = default;
};

} // namespace reversi::scene::common::dialog
