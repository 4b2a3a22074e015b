/*
 * Opens a dialog with two volume sliders when the page enters and ties them to the shared sound
 * options. The options hold a volume as 0 to 1 and the sliders a whole percent, so toPercent
 * converts on the way in and volumeOf on the way back. The page keeps no copy of either volume:
 * onEnter reads the stored values, and each percent change is written straight to the options.
 */
#include "reversi/scene/battle/modal/menu/SettingSound.h"

#include "engine/layout/widgets/LayoutReader.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Helper.h"
#include "lib/extension/util/GameFont.h"
#include "reversi/option/ControllerSingleton.h"
#include "reversi/scene/common/dialog/DialogList.h"

namespace reversi::scene::battle::modal::menu {

namespace {
const char* const TITLE = "サウンド設定";
constexpr float PERCENT = 100.0f;

option::group::Sound& sound() { return option::ControllerSingleton::GetInstance()->sound; }

// Null both when no widget has this name and when the one found is not a slider, so callers test
// the result.
engine::ui::Slider* slider(engine::ui::Widget* root, const char* name) {
    return dynamic_cast<engine::ui::Slider*>(engine::ui::Helper::seekWidgetByName(root, name));
}

// The inverse of toPercent: a slider at 75 gives 0.75.
float volumeOf(engine::Ref* sender) {
    auto* moved = dynamic_cast<engine::ui::Slider*>(sender);
    return moved ? static_cast<float>(moved->getPercent()) / PERCENT : 0.0f;
}
} // namespace

SettingSound* SettingSound::create() { return engine::makeAutoreleased<SettingSound>(); }

engine::Scene* SettingSound::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

// The cast drops the fraction, so 0.755 becomes 75.
int SettingSound::toPercent(float volume) { return static_cast<int>(volume * PERCENT); }

void SettingSound::onEnter() {
    MenuPage::onEnter();
    auto* list = common::dialog::DialogList::create();
    list->show(TITLE, true);
    list->setAnimationEventListener(this);
    // If the layout can't be loaded, the dialog is still added, just without sliders.
    if (engine::ui::Widget* content = engine::ui::LayoutReader::createWidgetFromFile(CONTENT_LAYOUT)) {
        lib::extension::util::updateWidgetLabelFontForGame(content, false, false, false);
        if (engine::ui::Slider* bgm = slider(content, "slider_bgm")) {
            // Set before the listener is attached, so that showing a stored 0.755 as 75 can't
            // write 0.75 back.
            bgm->setPercent(toPercent(sound().GetBGMVolume()));
            bgm->addEventListenerSlider(
                engine::ui::Slider::SliderEventListener::weak(this, &SettingSound::onBGMVolumeChange));
        }
        if (engine::ui::Slider* se = slider(content, "slider_se")) {
            se->setPercent(toPercent(sound().GetSEVolume()));
            se->addEventListenerSlider(
                engine::ui::Slider::SliderEventListener::weak(this, &SettingSound::onSEVolumeChange));
        }
        list->swapContent(content);
    }
    addChild(list);
}

void SettingSound::onBGMVolumeChange(engine::Ref* sender, engine::ui::E_SliderEventType type) {
    if (type == engine::ui::E_SliderEventType::PercentChanged) sound().SetBGMVolume(volumeOf(sender));
}

void SettingSound::onSEVolumeChange(engine::Ref* sender, engine::ui::E_SliderEventType type) {
    if (type == engine::ui::E_SliderEventType::PercentChanged) sound().SetSEVolume(volumeOf(sender));
}

} // namespace reversi::scene::battle::modal::menu
