/*
 * Scrolls by moving inner_ under a fixed view, with positions running from a negative minimum up
 * to zero. Drags, glides and jumps each compare the position before and after, then send Scrolling
 * and any limit event, while the two size setters move the container silently. A press stops the
 * glide and resets the speed, drags measure the speed, and a release either springs back or
 * coasts. Both of those go through startAutoScroll and are carried on by update.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/Director.h"

namespace engine::ui {

namespace {
// A bounce may pull the container past its limit by this share of the view.
constexpr float BOUNCE_PULL_FRACTION = 0.5f;
constexpr float FULL_PERCENT = 100;

// For None both helpers answer false, so drags and flicks move nothing. Scrolls started by code do
// not ask them.
bool scrollsVertically(E_ScrollDirection direction) {
    return direction == E_ScrollDirection::Vertical || direction == E_ScrollDirection::Both;
}
bool scrollsHorizontally(E_ScrollDirection direction) {
    return direction == E_ScrollDirection::Horizontal || direction == E_ScrollDirection::Both;
}
} // namespace

ScrollView* ScrollView::create() { return makeAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    if (!DragLayout::init()) return false;
    inner_ = Layout::create();
    // The base version is named on purpose: this class's own addChild would try to put the
    // container into itself.
    Layout::addChild(inner_.get(), 0);
    return true;
}

// ---- container ----

void ScrollView::setContentSize(const Size& size) {
    // Compared before the base call, which overwrites contentSize_.
    const bool changed = size != contentSize_;
    Layout::setContentSize(size);
    // The size may be set before init has made the container.
    if (!inner_ || !changed) return;
    const Size& inner = inner_->getContentSize();
    inner_->setContentSize({std::max(inner.width, size.width), std::max(inner.height, size.height)});
    // A resized view starts again at the top left of its content.
    inner_->setPosition(0, size.height - inner_->getContentSize().height);
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size fitted{std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height)};
    // The top edge is noted before the resize and y is worked out from it. In a view 200 high,
    // content 500 high at y -300 has its top at 200; grown to 800, it moves to y -600 and the same
    // top stays in sight.
    const float top = inner_->getPositionY() + inner_->getContentSize().height;
    inner_->setContentSize(fitted);
    inner_->setPosition(clampToLimits({inner_->getPositionX(), top - fitted.height}, {0, 0}));
}

// Zero or less on each axis as long as the container is at least as large as the view, which both
// size setters ensure. clampToLimits depends on that, because std::clamp needs its low bound not
// to exceed the high one.
Vec2 ScrollView::getMinContainerPosition() const {
    const Size& inner = inner_->getContentSize();
    return {contentSize_.width - inner.width, contentSize_.height - inner.height};
}

Vec2 ScrollView::getMaxContainerPosition() const { return {0, 0}; }

Vec2 ScrollView::getBounceLimit() const {
    return {contentSize_.width * BOUNCE_PULL_FRACTION, contentSize_.height * BOUNCE_PULL_FRACTION};
}

// Slack widens the range at both ends: limits of -300 to 0 with a slack of 100 allow -400 to 100.
Vec2 ScrollView::clampToLimits(const Vec2& position, const Vec2& slack) const {
    const Vec2 low = getMinContainerPosition() - slack;
    const Vec2 high = getMaxContainerPosition() + slack;
    return {std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y)};
}

bool ScrollView::outOfLimits() const { return clampToLimits(inner_->getPosition(), {0, 0}) != inner_->getPosition(); }

bool ScrollView::moveInner(const Vec2& delta) {
    const Vec2 masked{scrollsHorizontally(direction_) ? delta.x : 0, scrollsVertically(direction_) ? delta.y : 0};
    const Vec2 before = inner_->getPosition();
    const Vec2 after = clampToLimits(before + masked, bounce_ ? getBounceLimit() : Vec2{0, 0});
    // A blocked or fully masked move sends no events.
    if (after == before) return false;
    inner_->setPosition(after);
    sendScrollEvent(E_ScrollviewEventType::Scrolling);
    reportLimits(before);
    return true;
}

// Reports a limit when it is reached, not while the container rests on it or is pulled beyond.
// With a low limit of -300, going from -280 to -300 sends ScrollToTop, but going on to -320 sends
// nothing. Low y means top because the container hangs down below the view there.
void ScrollView::reportLimits(const Vec2& before) {
    const Vec2 low = getMinContainerPosition(), high = getMaxContainerPosition();
    const Vec2 now = inner_->getPosition();
    if (scrollsVertically(direction_)) {
        if (now.y <= low.y && before.y > low.y) sendScrollEvent(E_ScrollviewEventType::ScrollToTop);
        if (now.y >= high.y && before.y < high.y) sendScrollEvent(E_ScrollviewEventType::ScrollToBottom);
    }
    if (scrollsHorizontally(direction_)) {
        if (now.x >= high.x && before.x < high.x) sendScrollEvent(E_ScrollviewEventType::ScrollToLeft);
        if (now.x <= low.x && before.x > low.x) sendScrollEvent(E_ScrollviewEventType::ScrollToRight);
    }
}

void ScrollView::sendScrollEvent(E_ScrollviewEventType type) {
    // The listener may release the view or install another listener, so both are held for the
    // length of the call.
    RefPtr<ScrollView> keep(this);
    ScrollViewEventListener listener = scrollListener_;
    listener(this, type);
}

// ---- scrolling by code ----

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    if (time <= 0) {
        // A glide still running would otherwise pull the container away from the new position on
        // the next update.
        stopAutoScroll();
        jumpToPosition(target);
        return;
    }
    glide_.start(inner_->getPosition(), target, time, attenuated);
}

void ScrollView::stopAutoScroll() { glide_.stop(); }

void ScrollView::update(float dt) {
    if (!glide_.isActive()) return;
    const Vec2 before = inner_->getPosition();
    inner_->setPosition(glide_.step(dt));
    if (inner_->getPosition() == before) return;
    sendScrollEvent(E_ScrollviewEventType::Scrolling);
    reportLimits(before);
}

void ScrollView::scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
void ScrollView::scrollToBottom(float time, bool attenuated) {
    scrollToPercentVertical(FULL_PERCENT, time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    // Laying out may change the container's size, and the minimum position below depends on it.
    prepareLayout();
    // With a minimum of -300, percent 0 gives -300, 25 gives -225 and 100 gives 0.
    const float y = getMinContainerPosition().y * (1 - percent / FULL_PERCENT);
    startAutoScroll({inner_->getPositionX(), y}, time, attenuated);
}

void ScrollView::jumpToTop() { scrollToPercentVertical(0, 0, false); }
void ScrollView::jumpToBottom() { scrollToPercentVertical(FULL_PERCENT, 0, false); }
void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }

void ScrollView::jumpToPosition(const Vec2& position) {
    prepareLayout();
    // Read after prepareLayout, so that a shift made by the layout is not reported as scrolling.
    const Vec2 before = inner_->getPosition();
    inner_->setPosition(clampToLimits(position, {0, 0}));
    if (inner_->getPosition() == before) return;
    sendScrollEvent(E_ScrollviewEventType::Scrolling);
    reportLimits(before);
}

// ---- touches ----

void ScrollView::handlePress(const Vec2& location) {
    // Touching a moving view stops it where it is. Clearing the speed as well keeps an earlier
    // flick out of this touch.
    stopAutoScroll();
    DragLayout::handlePress(location);
    velocity_ = frameDrag_ = {0, 0};
    dragTime_ = Director::instance().getTime();
}

void ScrollView::handleDrag(const Vec2& delta) {
    // The speed is measured over whole frames: moves within one frame add up.
    const double now = Director::instance().getTime();
    // The check also keeps the division from dividing by zero. Moves of 10 and 6 points in one
    // frame add up to 16; if the next move comes 0.016 seconds later, the speed is 1000 points a
    // second. The new delta is added afterwards and counts towards the next measurement.
    if (now > dragTime_) {
        velocity_ = frameDrag_ / static_cast<float>(now - dragTime_);
        frameDrag_ = {0, 0};
        dragTime_ = now;
    }
    frameDrag_ += delta;
    moveInner(delta);
}

void ScrollView::handleRelease(bool dragged) {
    // The spring-back does not ask whether the finger dragged: a press may have stopped an earlier
    // one halfway, and a plain release has to start it again.
    if (!bounce_ || !outOfLimits()) {
        if (dragged) coast();
        return;
    }
    const Vec2 now = inner_->getPosition();
    const Vec2 low = getMinContainerPosition(), high = getMaxContainerPosition();
    // A container pulled past a corner sends two events, one for each axis.
    if (now.y < low.y) sendScrollEvent(E_ScrollviewEventType::BounceTop);
    if (now.y > high.y) sendScrollEvent(E_ScrollviewEventType::BounceBottom);
    if (now.x > high.x) sendScrollEvent(E_ScrollviewEventType::BounceLeft);
    if (now.x < low.x) sendScrollEvent(E_ScrollviewEventType::BounceRight);
    startAutoScroll(clampToLimits(now, {0, 0}), BOUNCE_BACK_DURATION, true);
}

// A flick goes on after the finger lifts, slowing down to a stop within the limits. A finger that rested
// before lifting flicks nothing.
void ScrollView::coast() {
    // dragTime_ holds the time of the last frame with a move, so the difference is how long the
    // finger has been still.
    const bool rested = Director::instance().getTime() - dragTime_ > INERTIA_REST_TIME;
    const Vec2 speed{scrollsHorizontally(direction_) ? velocity_.x : 0,
                     scrollsVertically(direction_) ? velocity_.y : 0};
    if (rested || glm::length(speed) < INERTIA_MIN_SPEED) return;
    // An ease-out glide that starts at the finger's speed covers half of speed x time.
    const Vec2 target = clampToLimits(inner_->getPosition() + speed * (INERTIA_DURATION / 2), {0, 0});
    startAutoScroll(target, INERTIA_DURATION, true);
}

// ---- children go into the container ----

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int zOrder) { inner_->addChild(child, zOrder); }
void ScrollView::addChild(Node* child, int zOrder, int tag) { inner_->addChild(child, zOrder, tag); }
void ScrollView::addChild(Node* child, int zOrder, const std::string& name) { inner_->addChild(child, zOrder, name); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container is itself a child of the view, so a node whose parent is not the container
    // goes to the base class.
    if (child && child->getParent() == inner_.get())
        inner_->removeChild(child, cleanup);
    else
        DragLayout::removeChild(child, cleanup);
}

// Only the container's children go; the container stays attached for later additions.
void ScrollView::removeAllChildren() { inner_->removeAllChildren(); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// ---- cloning ----

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    direction_ = view->direction_;
    bounce_ = view->bounce_;
    scrollListener_ = view->scrollListener_;
    // The copy opens at the model's scroll position, but a glide or drag speed in progress is not
    // taken over.
    inner_->setContentSize(view->inner_->getContentSize());
    inner_->setPosition(view->inner_->getPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    // The clone already has a container from its own init, so only the widgets inside the model's
    // container are copied, each with its z order.
    for (Widget* child : view->inner_->getWidgetChildren())
        if (Widget* copy = child->clone()) addChild(copy, child->getLocalZOrder());
}

} // namespace engine::ui
