/*
 * Derives the whole picture from an integer percent and the content size, through layoutFaces,
 * which the texture, size and percent setters call after a change. Touches become a percent in
 * percentFromTouch, the one place that calls the listener, so setPercent called from code is
 * silent. The three balls share one position, and the press state decides which of them shows.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider* Slider::create() { return makeAutoreleased<Slider>(); }

bool Slider::init() {
    if (!Widget::init()) return false;
    bar_.attach(this, BAR_Z);
    progress_.attach(this, PROGRESS_Z);
    // The balls can share one depth because showBall leaves a single one visible.
    ballNormal_.attach(this, BALL_Z);
    ballPressed_.attach(this, BALL_Z);
    ballDisabled_.attach(this, BALL_Z);
    setTouchEnabled(true);
    showBall(ballNormal_);
    return true;
}

void Slider::loadBarTexture(const std::string& reference) {
    if (!bar_.load(reference)) return;
    // The bar image sets the size only while the slider has none; a size given earlier is kept.
    // The base setter is enough here, as the layout follows anyway.
    if (contentSize_ == Size{}) Widget::setContentSize(bar_.imageSize());
    layoutFaces();
}

void Slider::loadProgressBarTexture(const std::string& reference) {
    if (progress_.load(reference)) layoutFaces();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    ballNormal_.load(normal);
    ballPressed_.load(pressed);
    ballDisabled_.load(disabled);
    layoutFaces();
}

void Slider::setScale9Enabled(bool enabled) {
    if (enabled == scale9_) return;
    scale9_ = enabled;
    bar_.setScale9Enabled(enabled);
    progress_.setScale9Enabled(enabled);
    layoutFaces();
}

void Slider::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    bar_.setCapInsets(insets);
    progress_.setCapInsets(insets);
}

void Slider::setPercent(int percent) {
    // Clamping comes before the comparison, so asking for 130 at 100 percent counts as no change.
    percent = std::clamp(percent, 0, FULL_PERCENT);
    if (percent == percent_) return;
    percent_ = percent;
    layoutFaces();
}

// With width 200 and 25 percent the ball stands at x 50, halfway up.
Vec2 Slider::getBallPosition() const {
    return {contentSize_.width * static_cast<float>(percent_) / FULL_PERCENT, contentSize_.height / 2};
}

void Slider::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutFaces();
}

void Slider::layoutFaces() {
    bar_.fitTo(contentSize_);
    bar_.centreIn(contentSize_);
    const Vec2 ball = getBallPosition();
    progress_.showPart(static_cast<float>(percent_) / FULL_PERCENT, false, contentSize_);
    for (const ImageFace* face : {&ballNormal_, &ballPressed_, &ballDisabled_})
        if (Node* node = face->node()) node->setPosition(ball);
}

void Slider::percentFromTouch(const Vec2& world) {
    // A slider without width has no scale to read a percent from, and the division below needs
    // one.
    if (contentSize_.width <= 0) return;
    const Vec2 local = convertToNodeSpace(world);
    // Rounds to the nearest whole percent: with width 300, x 100 gives 33 and x 101 gives 34.
    // Points beyond either end are held to 0 or 100 by setPercent.
    const int percent = static_cast<int>(std::lround(local.x / contentSize_.width * FULL_PERCENT));
    const int before = percent_;
    setPercent(percent);
    // Compared after clamping, so dragging on past an end does not repeat the event.
    if (percent_ == before) return;
    SliderEventListener listener = sliderListener_;
    listener(this, E_SliderEventType::PercentChanged);
}

bool Slider::onTouchBegan(Touch& touch) {
    RefPtr<Slider> keep(this);
    // A touch the base class turns down must not move the ball; an accepted one moves it at once,
    // without waiting for a drag.
    if (!Widget::onTouchBegan(touch)) return false;
    percentFromTouch(touch.getLocation());
    return true;
}

void Slider::onTouchMoved(Touch& touch) {
    // The listener may drop the last outside reference to the slider, and the base handler still
    // has to run on it afterwards.
    RefPtr<Slider> keep(this);
    percentFromTouch(touch.getLocation());
    Widget::onTouchMoved(touch);
}

// Faces are compared by address, so the argument must be one of the three members; a copy would
// hide every ball.
void Slider::showBall(const ImageFace& face) {
    ballNormal_.setVisible(&face == &ballNormal_);
    ballPressed_.setVisible(&face == &ballPressed_);
    ballDisabled_.setVisible(&face == &ballDisabled_);
}

void Slider::onPressStateChangedToNormal() { showBall(ballNormal_); }

// Without a pressed texture the normal ball stays, as switching would leave the slider with no
// visible ball.
void Slider::onPressStateChangedToPressed() { showBall(ballPressed_.reference().empty() ? ballNormal_ : ballPressed_); }

void Slider::onPressStateChangedToDisabled() {
    showBall(ballDisabled_.reference().empty() ? ballNormal_ : ballDisabled_);
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

void Slider::copySpecialProperties(const Widget* model) {
    const auto* slider = dynamic_cast<const Slider*>(model);
    if (!slider) return;
    // Using the setters and loaders, not plain assignment, passes each value on to the faces and
    // lays them out again.
    setScale9Enabled(slider->scale9_);
    setCapInsets(slider->capInsets_);
    loadBarTexture(slider->bar_.reference());
    loadProgressBarTexture(slider->progress_.reference());
    loadSlidBallTextures(slider->ballNormal_.reference(), slider->ballPressed_.reference(),
                         slider->ballDisabled_.reference());
    setPercent(slider->percent_);
    sliderListener_ = slider->sliderListener_;
}

} // namespace engine::ui
