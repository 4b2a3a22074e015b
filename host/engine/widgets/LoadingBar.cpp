/*
 * Shows a percentage by cropping one image face to a share of the widget. Changes of picture,
 * percentage, direction, switch or size all end in `layoutBar`, which works the visible part out
 * afresh from the current fields.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

namespace engine::ui {

LoadingBar* LoadingBar::create() { return makeAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& reference, float percent) {
    return makeAutoreleased<LoadingBar>(reference, percent);
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    bar_.attach(this, BAR_Z);
    return true;
}

bool LoadingBar::init(const std::string& reference, float percent) {
    if (!init()) return false;
    loadTexture(reference);
    setPercent(percent);
    return true;
}

void LoadingBar::loadTexture(const std::string& reference) {
    if (!bar_.load(reference)) return;
    // Only a size of zero by zero is replaced by the picture's. The base version is called because
    // `layoutBar` follows.
    if (contentSize_ == Size{}) Widget::setContentSize(bar_.imageSize());
    layoutBar();
}

void LoadingBar::setPercent(float percent) {
    percent = std::clamp(percent, 0.0f, FULL_PERCENT);
    // Compared after clamping, so 120 on a full bar changes nothing.
    if (percent == percent_) return;
    percent_ = percent;
    layoutBar();
}

void LoadingBar::setDirection(E_LoadingBarDirection direction) {
    if (direction == direction_) return;
    direction_ = direction;
    layoutBar();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    if (enabled == bar_.isScale9Enabled()) return;
    bar_.setScale9Enabled(enabled);
    layoutBar();
}

void LoadingBar::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutBar();
}

Rect LoadingBar::getFilledRect() const {
    // At 25 percent, a widget 200 wide gives a width of 50, starting at x 0 from the left or x 150
    // from the right.
    const float width = contentSize_.width * percent_ / FULL_PERCENT;
    const float x = direction_ == E_LoadingBarDirection::Left ? 0 : contentSize_.width - width;
    return Rect{{x, 0}, {width, contentSize_.height}};
}

void LoadingBar::layoutBar() {
    bar_.showPart(percent_ / FULL_PERCENT, direction_ == E_LoadingBarDirection::Right, contentSize_);
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    const auto* bar = dynamic_cast<const LoadingBar*>(model);
    if (!bar) return;
    bar_.setScale9Enabled(bar->isScale9Enabled());
    bar_.setCapInsets(bar->bar_.getCapInsets());
    loadTexture(bar->getTextureFile());
    direction_ = bar->direction_;
    percent_ = bar->percent_;
    // Needed even after `loadTexture`, which ran before direction and percentage were copied and
    // returns early when the reference is unchanged.
    layoutBar();
}

} // namespace engine::ui
