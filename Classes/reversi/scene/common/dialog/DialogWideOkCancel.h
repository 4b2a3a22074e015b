#pragma once
// The wide two-button dialog with an upper and a lower content area.
#include "reversi/scene/common/dialog/DialogOkCancel.h"

namespace reversi::scene::common::dialog {

class DialogWideOkCancel : public DialogOkCancel {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_separate.json";

    static DialogWideOkCancel* create();
    // As the narrow dialog, but an empty title stays empty and the window is centred by `setLowerContent`.
    void show(const std::string& title, const std::string& okLabel, const std::string& cancelLabel) override;
    void setUpperContent(engine::ui::Widget* content);
    void setLowerContent(engine::ui::Widget* content);
    engine::ui::Widget* getUpperContent() const;
    engine::ui::Widget* getLowerContent() const;
    const char* typeName() const override { return "DialogWideOkCancel"; }

protected:
    ~DialogWideOkCancel() override = default;
    const char* layoutPath() const override { return LAYOUT; }

private:
    void replacePlaceholder(const char* name, engine::ui::Widget* content);
};

} // namespace reversi::scene::common::dialog
