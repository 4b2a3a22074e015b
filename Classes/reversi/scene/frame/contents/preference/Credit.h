#pragma once
// The credits page of the preferences: a scrolling credits layout and the way back to the menu.
#include "engine/core/RefPtr.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::frame::contents::preference {

class Credit : public AbstractBaseScene {
public:
    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_preference_credit.json";

    static Credit* create();
    bool init() override;
    void onEnter() override;
    void keyBackClicked() override;
    const char* typeName() const override { return "preference::Credit"; }

    Credit() = default;

protected:
    ~Credit() override = default;

private:
    void onBack();

    engine::RefPtr<engine::ui::Widget> root_;
};

} // namespace reversi::scene::frame::contents::preference
