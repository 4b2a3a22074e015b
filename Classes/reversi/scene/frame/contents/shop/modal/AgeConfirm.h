#pragma once
// The age question: a list dialog whose content holds one button per age section. A button stops the
// dialog's touches and closes it; once it has closed, that section's callback runs. The close button runs
// the close callback.
#include "engine/core/Callback.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::frame::contents::shop::modal {

class AgeConfirm : public common::dialog::DialogList {
public:
    using Answer = engine::Callback<void()>;

    static constexpr const char* TITLE = "年齢確認";
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_age_confirm_content.json";

    static AgeConfirm* create();
    void show();
    void setSection1Callback(Answer callback) { sections_[0] = std::move(callback); }
    void setSection2Callback(Answer callback) { sections_[1] = std::move(callback); }
    void setSection3Callback(Answer callback) { sections_[2] = std::move(callback); }
    void setCloseCallback(Answer callback) { setCallback(std::move(callback)); }

    void onEndCloseAnimation() override;
    const char* typeName() const override { return "AgeConfirm"; }

    AgeConfirm() = default;

protected:
    ~AgeConfirm() override = default;

private:
    static constexpr int SECTIONS = 3;
    void choose(int index);

    Answer sections_[SECTIONS];
    Answer chosen_;
    bool choosing_ = false;
};

} // namespace reversi::scene::frame::contents::shop::modal
