/*
 * Turns the position of a list's inner container into a percentage and shows it on a slider. The
 * scroll view's events drive it, and one flag remembers whether the list has left its ends.
 */
#include "lib/extension/util/ScrollSliderHelper.h"

#include <cmath>

namespace lib::extension::util {

namespace {
constexpr int PERCENT_TOP = 0;
constexpr int PERCENT_BOTTOM = 100;
} // namespace

scrollSliderHelper* scrollSliderHelper::create(engine::ui::Slider* slider) {
    return engine::makeAutoreleased<scrollSliderHelper>(slider);
}

bool scrollSliderHelper::init(engine::ui::Slider* slider) {
    // The event callback uses the slider untested, so null is refused here.
    if (!slider) return false;
    slider_ = slider;
    return true;
}

void scrollSliderHelper::moveScrollEventCallback(engine::Ref* sender, engine::ui::E_ScrollviewEventType) {
    const auto* view = dynamic_cast<engine::ui::ScrollView*>(sender);
    if (!view) return;
    const engine::Node* inner = view->getInnerContainer();
    const float viewHeight = view->getContentSize().height;
    // The hidden height: content of 1000 in a view of 400 gives 600.
    const int range = static_cast<int>(inner->getContentSize().height - viewHeight);
    const float topEdge = inner->getPosition().y + inner->getContentSize().height;
    // With those sizes, y = -600 gives 0 (top), y = -300 gives 300, so 50 percent, and y = 0 gives
    // 600, so 100 percent.
    const int position = static_cast<int>(topEdge - viewHeight);
    const int percent =
        range == 0 ? 0 : static_cast<int>(static_cast<double>(position) / static_cast<double>(range) * PERCENT_BOTTOM);
    // Until the list has really moved, an end reading is the list at rest: the bar stays at the top.
    if (!movedOnce_ && (percent == PERCENT_TOP || percent == PERCENT_BOTTOM)) {
        slider_->setPercent(PERCENT_TOP);
        return;
    }
    slider_->setPercent(percent);
    movedOnce_ = true;
}

} // namespace lib::extension::util
