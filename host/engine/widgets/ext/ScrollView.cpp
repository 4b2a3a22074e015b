/*
 * Scrolls by moving a container node inside a fixed view; the offset is simply the container's
 * position. Touch handlers turn one finger into steps and two into a zoom factor, and update
 * carries on with a fling or an animated glide. Position changes go through moveContainer, which
 * calls the virtual didScroll, so the delegate and subclasses hear of them. When the finger is
 * gone or the fling ends, relocateContainer brings the container back within its limits.
 */
#include "engine/widgets/ext/ScrollView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/Director.h"
#include "engine/widgets/Drawing.h"

namespace engine::ext {

namespace {
// A fling loses this share of its speed every frame, and stops below the last figure.
constexpr float DECELERATION = 0.95f;
// Compared with the step per frame on each axis, not with a speed per second. A fling that starts
// at 20 falls to about 0.97 after 59 frames and has moved the content by about 380 by then.
constexpr float FLING_STOP_SPEED = 1.0f;

TouchDispatcher& dispatcher() { return Director::instance().getTouchDispatcher(); }
} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return makeAutoreleased<ScrollView>(viewSize, container);
}

bool ScrollView::init() { return init(Director::instance().getWinSize(), nullptr); }

bool ScrollView::init(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    listener_ = TouchListener::create();
    // The lambdas call the virtual handlers, so overrides in a subclass receive the touches too.
    listener_->onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
    listener_->onMoved = [this](Touch& touch) { onTouchMoved(touch); };
    listener_->onEnded = [this](Touch& touch) { onTouchEnded(touch); };
    listener_->onCancelled = [this](Touch& touch) { onTouchCancelled(touch); };
    // The container must be in place before setViewSize, which reads its content size. From here
    // on container_ is not null, since setContainer ignores null.
    setContainer(container ? container : Node::create());
    setViewSize(viewSize);
    return true;
}

void ScrollView::onEnter() {
    Node::onEnter();
    dispatcher().addListener(listener_, priority_, this);
    scheduleUpdate();
}

void ScrollView::onExit() {
    dispatcher().removeListener(listener_);
    // With the listener gone, no end or cancel will arrive for fingers still down, so they are
    // forgotten here; otherwise they would count against the two-finger limit on the next entry.
    touches_.clear();
    dragging_ = touchMoved_ = false;
    Node::onExit();
}

void ScrollView::setContainer(Node* container) {
    if (!container || container == container_.get()) return;
    if (container_) removeChild(container_);
    container_ = container;
    container_->setIgnoreAnchorPointForPosition(false);
    // With the anchor at the lower left corner, the position is that corner's place in the view,
    // which the offset limits rely on.
    container_->setAnchorPoint({0, 0});
    addChild(container_);
}

void ScrollView::setViewSize(const Size& size) {
    viewSize_ = size;
    Node::setContentSize(container_->getContentSize());
}

void ScrollView::setContentSize(const Size& size) {
    container_->setContentSize(size);
    Node::setContentSize(size);
    didScroll();
}

// ---- offsets ----

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// A view 300 high over content 1000 high gives -700 at scale 1: the content's top then meets the
// view's top. Content only 200 high gives +100, above the maximum of 0, and clamped lets this
// lower limit win.
Vec2 ScrollView::minContainerOffset() const {
    const Size& size = container_->getContentSize();
    return {viewSize_.width - size.width * container_->getScaleX(),
            viewSize_.height - size.height * container_->getScaleY()};
}

Vec2 ScrollView::maxContainerOffset() const { return {0, 0}; }

Vec2 ScrollView::clamped(const Vec2& offset) const {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // A container smaller than the view rests at the lowest offset, which puts its top at the view's top.
    return {std::max(std::min(offset.x, high.x), low.x), std::max(std::min(offset.y, high.y), low.y)};
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    // Without bounce an immediate change is held to the limits here. An animated one takes its
    // target as given, so callers choose a target within the limits themselves.
    moveContainer(bounceable_ ? offset : clamped(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    // A fling and a glide would both move the container in update, so starting a glide ends the
    // fling.
    decelerating_ = false;
    glide_.start(container_->getPosition(), offset, duration);
    if (duration <= 0) moveContainer(offset);
}

void ScrollView::moveContainer(const Vec2& position) {
    container_->setPosition(position);
    didScroll();
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Does nothing, and reports no scroll, when the container already lies within its limits.
void ScrollView::relocateContainer(bool animated) {
    const Vec2 offset = container_->getPosition();
    const Vec2 target = clamped(offset);
    if (target != offset) setContentOffset(target, animated);
}

void ScrollView::update(float dt) {
    if (glide_.isActive()) moveContainer(glide_.step(dt));
    if (decelerating_) deaccelerateStep();
}

// One frame of a fling: the container moves by the last step, and the step then shrinks for the
// next frame. A fling also ends when a step moves nothing, as when a view without bounce has
// reached its limit.
void ScrollView::deaccelerateStep() {
    if (dragging_) {
        decelerating_ = false;
        return;
    }
    const Vec2 before = container_->getPosition();
    Vec2 next = before + scrollDistance_;
    if (!bounceable_) next = clamped(next);
    scrollDistance_ *= DECELERATION;
    moveContainer(next);
    const bool slow =
        std::fabs(scrollDistance_.x) <= FLING_STOP_SPEED && std::fabs(scrollDistance_.y) <= FLING_STOP_SPEED;
    // Past a limit, the fling ends and the container springs back.
    if (slow || clamped(next) != next || next == before) {
        decelerating_ = false;
        relocateContainer(true);
    }
}

// ---- zoom ----

float ScrollView::getZoomScale() const { return container_->getScale(); }

void ScrollView::setZoomScale(float scale, bool animated) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With both scales at their default of 1, zooming has no effect.
    scale = std::clamp(scale, minScale_, std::max(minScale_, maxScale_));
    if (scale == container_->getScale()) return;
    // Zoom about the view's centre.
    const Vec2 centre{viewSize_.width / 2, viewSize_.height / 2};
    // Finds the content point under the view's centre and then solves for the offset that keeps it
    // there. In a view 200 wide with the container at 0 and scale 1, that point is 100; at scale 2
    // the offset becomes 100 - 100 * 2 = -100.
    const Vec2 inContainer = (centre - container_->getPosition()) / container_->getScale();
    container_->setScale(scale);
    const Vec2 offset = centre - inContainer * scale;
    // The delegate hears of the zoom when the new scale is set but the offset is still the old
    // one.
    if (delegate_) delegate_->scrollViewDidZoom(this);
    setContentOffset(offset, animated);
}

// ---- touches ----

Rect ScrollView::getViewRect() const {
    const Vec2 origin = convertToWorldSpace({0, 0});
    const Vec2 corner = convertToWorldSpace({viewSize_.width, viewSize_.height});
    return Rect{{std::min(origin.x, corner.x), std::min(origin.y, corner.y)},
                {std::fabs(corner.x - origin.x), std::fabs(corner.y - origin.y)}};
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!enabled) {
        // Later moves and ends of these fingers find no match in findTouch and are ignored. A
        // fling already running goes on.
        touches_.clear();
        dragging_ = touchMoved_ = false;
    }
}

void ScrollView::setTouchPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    dispatcher().setPriority(listener_, priority);
}

// The pointer leads into touches_, so it is good only until a touch is added or dropped.
Touch* ScrollView::findTouch(int id) {
    for (Touch& touch : touches_)
        if (touch.id == id) return &touch;
    return nullptr;
}

void ScrollView::dropTouch(int id) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; }),
                   touches_.end());
    if (!touches_.empty()) return;
    dragging_ = false;
    touchMoved_ = false;
}

bool ScrollView::onTouchBegan(Touch& touch) {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    // Once a drag has passed the threshold, further fingers are refused, so a zoom can begin only
    // before that.
    if (!touchEnabled_ || touches_.size() >= 2 || touchMoved_ || !getViewRect().contains(touch.getLocation()))
        return false;
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch.getLocation());
        touchMoved_ = false;
        dragging_ = true;
        decelerating_ = false;
        glide_.stop();
        scrollDistance_ = {0, 0};
        touchLength_ = 0;
    } else {
        // A second finger zooms.
        touchPoint_ = (convertToNodeSpace(touches_[0].getLocation()) + convertToNodeSpace(touch.getLocation())) / 2.0f;
        touchLength_ = glm::distance(touches_[0].getLocation(), touch.getLocation());
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    Touch* held = findTouch(touch.id);
    if (!held) return;
    *held = touch;
    if (touches_.size() == 2) {
        const float length = glm::distance(touches_[0].getLocation(), touches_[1].getLocation());
        // The scale follows the ratio of finger distances: from 100 apart to 150 apart multiplies
        // it by 1.5. A zero distance is skipped to avoid dividing by it.
        if (touchLength_ > 0) setZoomScale(getZoomScale() * length / touchLength_);
        touchLength_ = length;
        return;
    }
    // When one finger of a zoom lifts, dragging_ stays false, so the finger left behind does not
    // scroll.
    if (!dragging_) return;
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    if (!touchMoved_ && glm::distance(touch.getLocation(), touch.getStartLocation()) < MOVE_THRESHOLD) return;
    // The first step past the threshold only starts the drag, so that the content does not jump.
    Vec2 step = touchMoved_ ? point - touchPoint_ : Vec2{0, 0};
    touchPoint_ = point;
    touchMoved_ = true;
    if (direction_ == E_ScrollViewDirection::Vertical) step.x = 0;
    if (direction_ == E_ScrollViewDirection::Horizontal) step.y = 0;
    if (direction_ == E_ScrollViewDirection::None) step = {0, 0};
    scrollDistance_ = step;
    setContentOffset(container_->getPosition() + step);
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (!findTouch(touch.id)) return;
    // Decided before dropTouch, which clears touchMoved_ with the last finger. The fling then
    // takes care of springing back; without one it is done below.
    if (touches_.size() == 1 && touchMoved_) decelerating_ = true;
    dropTouch(touch.id);
    if (touches_.empty() && !decelerating_) relocateContainer(true);
}

void ScrollView::onTouchCancelled(Touch& touch) {
    if (!findTouch(touch.id)) return;
    dropTouch(touch.id);
    if (touches_.empty()) relocateContainer(true);
}

// ---- drawing ----

void ScrollView::visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
                       const Color3B& parentColor) {
    if (!clipping_ || !isVisible()) {
        Node::visit(renderer, parentTransform, parentOpacity, parentColor);
        return;
    }
    // The clip rectangle is given in the view's own coordinates, hence the full transform, and it
    // must be closed after the children are drawn.
    ui::beginClip(renderer, parentTransform * getNodeToParentTransform(), Rect{{0, 0}, viewSize_});
    Node::visit(renderer, parentTransform, parentOpacity, parentColor);
    ui::endClip(renderer);
}

} // namespace engine::ext
