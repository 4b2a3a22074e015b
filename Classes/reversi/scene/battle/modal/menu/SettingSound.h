#pragma once
// The sound settings: music and effect volume sliders, each change saved and heard at once.
#include "engine/widgets/Slider.h"
#include "reversi/scene/battle/modal/menu/MenuPage.h"

namespace engine {
class Scene;
}

namespace reversi::scene::battle::modal::menu {

class SettingSound : public MenuPage {
public:
    static constexpr const char* CONTENT_LAYOUT = "ui/SYS_UI/SYS_UI_dialog_battle_sound_content.json";

    class PrepareData : public scene::PrepareData {};

    static SettingSound* create();
    static engine::Scene* scene();
    // A volume of 0 to 1 as the slider's whole percent.
    static int toPercent(float volume);

    void onEnter() override;
    void onBGMVolumeChange(engine::Ref* sender, engine::ui::E_SliderEventType type);
    void onSEVolumeChange(engine::Ref* sender, engine::ui::E_SliderEventType type);
    const char* typeName() const override { return "battle::modal::menu::SettingSound"; }

    SettingSound() = default;

protected:
    ~SettingSound() override = default;
};

} // namespace reversi::scene::battle::modal::menu
