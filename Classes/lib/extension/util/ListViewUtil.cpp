#include "lib/extension/util/ListViewUtil.h"

#include "platform/native/PreferenceSingleton.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "lib/extension/util/ScrollSliderHelper.h"

namespace lib::extension::util {

namespace {
// A spacer draws nothing (it has no background); the tint marks it when backgrounds are shown for layout work.
constexpr uint8_t SPACER_OPACITY = 128;
constexpr engine::Color3B SPACER_COLOR{0, 255, 0};
constexpr float SLIDER_DROP = 20;
constexpr float SLIDER_THICKNESS = 34;

engine::ui::Layout* spacer(float width, float height) {
    engine::ui::Layout* space = engine::ui::Layout::create();
    space->setBackGroundColorType(engine::ui::E_BackGroundColorType::None);
    space->setContentSize({width, height});
    space->setOpacity(SPACER_OPACITY);
    space->setColor(SPACER_COLOR);
    return space;
}

// The design height chosen at launch; before it, the director's.
float designHeight() {
    const float chosen = native::PreferenceSingleton::GetInstance()->window.designHeight;
    return chosen > 0 ? chosen : engine::Director::instance().getWinSize().height;
}
} // namespace

void insertOffsetContent(engine::ui::ListView* list, unsigned topHeight, unsigned bottomHeight) {
    const float width = list->getContentSize().width;
    list->insertCustomItem(spacer(width, static_cast<float>(topHeight)), 0);
    list->pushBackCustomItem(spacer(width, static_cast<float>(bottomHeight)));
}

void linkedScrollViewAndSlider(engine::ui::ScrollView* view, engine::ui::Slider* slider, bool resize) {
    scrollSliderHelper* helper = scrollSliderHelper::create(slider);
    if (!helper) return;
    // The listener holds the helper, so it lives exactly as long as the view can call it.
    view->addEventListenerScrollView(
        engine::ui::ScrollView::ScrollViewEventListener(helper, &scrollSliderHelper::moveScrollEventCallback));
    if (resize) changeSliderHeight(slider, DEFAULT_SLIDER_INSET);
}

void changeSliderHeight(engine::ui::Slider* slider, float amount) {
    slider->setScale9Enabled(true);
    slider->setPosition(slider->getPosition() - engine::Vec2{0, SLIDER_DROP});
    slider->setContentSize({designHeight() - amount, SLIDER_THICKNESS});
}

void checkSliderIsNeed(engine::ui::ListView* list, engine::ui::Slider* slider) {
    const auto& items = list->getItems();
    if (items.empty()) {
        slider->setVisible(false);
        return;
    }
    float total = static_cast<float>(items.size() - 1) * list->getItemsMargin();
    for (const auto& item : items) total += item->getContentSize().height;
    slider->setVisible(total > list->getContentSize().height);
}

} // namespace lib::extension::util
