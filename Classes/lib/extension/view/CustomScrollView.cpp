/*
 * Adds dragging, two-finger zoom, gliding and page turning to the base scroll view. holdTouch
 * records a finger, dragBy or pinch then moves or scales the container, and releaseTouch starts a
 * page move or a glide, which update advances frame by frame. Pages count from 1, and their
 * container positions are built by setPageSize, which needs the direction set and the pages given
 * in ascending order. A page turn by finger refuses new touches until onFinishingPaging.
 */
#include "lib/extension/view/CustomScrollView.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Move.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace lib::extension::view {

using engine::Size;
using engine::Touch;
using engine::Vec2;
using engine::ext::E_ScrollViewDirection;

namespace {
// The glide keeps this share of its step every frame and ends once both parts are this small.
constexpr float GLIDE_DECELERATION = 0.95f;
constexpr float GLIDE_STOP_STEP = 1.0f;
constexpr int FIRST_PAGE = 1;
// Pinching needs exactly two fingers; a third is refused.
constexpr std::size_t PINCH_FINGERS = 2;
} // namespace

CustomScrollView* CustomScrollView::create(const Size& viewSize, engine::Node* container) {
    return engine::makeAutoreleased<CustomScrollView>(viewSize, container);
}

CustomScrollView* CustomScrollView::create() { return engine::makeAutoreleased<CustomScrollView>(); }

CustomScrollView::~CustomScrollView() = default;

void CustomScrollView::setContainer(engine::Node* container) {
    if (!container) return;
    // The new container may already be a child of this view, held by nothing else; without this
    // hold the removal below would destroy it.
    engine::RefPtr<engine::Node> keep(container);
    removeAllChildrenWithCleanup(true);
    ScrollView::setContainer(container);
    setViewSize(getViewSize());
}

void CustomScrollView::setAfterPageAction(engine::FiniteTimeAction* action) { afterPageAction_ = action; }
void CustomScrollView::setBeforePageAction(engine::FiniteTimeAction* action) { beforePageAction_ = action; }
void CustomScrollView::setPageViewObserver(PageViewObserver* observer) { observer_ = observer; }
PageViewObserver* CustomScrollView::getPageViewObserver() const { return observer_.get(); }

// ---- page geometry ----

void CustomScrollView::setPageSize(int page, const Size& size) {
    // The first size given for a page stays: a second call for the same page changes neither its
    // size nor its position.
    const Size& recorded = pageSizes_.try_emplace(page, size).first->second;
    Vec2 step{0, 0};
    if (getDirection() == E_ScrollViewDirection::Horizontal) step = {-recorded.width, 0};
    if (getDirection() == E_ScrollViewDirection::Vertical) step = {0, -recorded.height};
    // The container moves toward lower coordinates to show later pages, so horizontal pages 300
    // wide stand at 0, -300 and -600. The previous page must already be recorded, or its position
    // reads as (0, 0).
    const Vec2 position = page == FIRST_PAGE ? Vec2{0, 0} : pagePosition(page - 1) + step;
    pagePositions_.try_emplace(page, position);
}

Vec2 CustomScrollView::pagePosition(int page) const {
    const auto found = pagePositions_.find(page);
    return found == pagePositions_.end() ? Vec2{0, 0} : found->second;
}

// A page covers the rectangle from its position toward higher coordinates, edges included, and the
// first match wins. With horizontal pages 300 wide, x = -100 lies between -300 and 0 and so gives
// page 2.
int CustomScrollView::pageAt(Vec2 position) const {
    for (const auto& [page, origin] : pagePositions_) {
        const auto size = pageSizes_.find(page);
        assert(size != pageSizes_.end() && "every page position comes with its size");
        const Size& extent = size->second;
        const bool inside = position.x >= origin.x && position.x <= origin.x + extent.width && position.y >= origin.y &&
                            position.y <= origin.y + extent.height;
        if (inside) return std::clamp(page, FIRST_PAGE, std::max(FIRST_PAGE, pageNum_));
    }
    // Outside every page the answer is page 1, or pageNum_ itself when there are no pages.
    return pageNum_ < FIRST_PAGE ? pageNum_ : FIRST_PAGE;
}

int CustomScrollView::getCurrentPage() const { return pageAt(container_->getPosition()); }

// startPosition_ is where the container stood when a touch last began, so this answer does not
// change while the finger drags.
int CustomScrollView::getPrevPage() const { return pageAt(startPosition_); }

float CustomScrollView::getInnnerContentXPositionByPageNo(int n) const {
    if (n <= FIRST_PAGE) return 0;
    const auto size = pageSizes_.find(n - 1);
    if (size == pageSizes_.end()) {
        engine::log::missing("page", std::to_string(n - 1));
        return 0;
    }
    const int pages = std::max(0, std::min(n - 1, pageNum_));
    // The width of the page before n stands for all pages before it: n = 3 with page 2 300 wide
    // gives 600, provided there are at least two pages.
    return size->second.width * static_cast<float>(pages);
}

// The threshold loses its fraction first: 7.9 acts as 7, and a speed of 7.5 is a flick.
bool CustomScrollView::isFlick(float speed) const { return speed > std::trunc(flickThreshold_); }

// ---- touches ----

bool CustomScrollView::isHeld(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const Touch& t) { return t.id == id; });
}

bool CustomScrollView::onTouchBegan(Touch& touch) {
    if (!isVisible() || !touchReady_) return false;
    // This comes before the refusals below, so even a refused touch puts off the next automatic
    // page.
    autoPagingTimer_ = 0;
    startPosition_ = container_->getPosition();
    // Once a drag has passed its threshold a second finger is refused, so a pinch can start only
    // before that.
    if (fingers_.size() >= PINCH_FINGERS || touchMoved_) return false;
    if (!getViewRect().contains(touch.getLocation())) return false;
    holdTouch(touch);
    return true;
}

void CustomScrollView::holdTouch(const Touch& touch) {
    if (!isHeld(touch.id)) fingers_.push_back(touch);
    if (fingers_.size() == 1) {
        touchPoint_ = convertToNodeSpace(touch.getLocation());
        touchMoved_ = false;
        dragging_ = true;
        // A new finger catches a glide in progress; the leftover step is cleared too, so that it
        // cannot feed the next one.
        gliding_ = false;
        scrollDistance_ = {0, 0};
        fingerSpan_ = 0;
        return;
    }
    if (fingers_.size() != PINCH_FINGERS) return;
    const Vec2 first = fingers_[0].getLocation(), second = fingers_[1].getLocation();
    touchPoint_ = (convertToNodeSpace(first) + convertToNodeSpace(second)) / 2.0f;
    fingerSpan_ = glm::distance(container_->convertToNodeSpace(first), container_->convertToNodeSpace(second));
    // This sends later moves to pinch. It stays false when one of the two fingers lifts, so the
    // remaining finger does not drag.
    dragging_ = false;
}

void CustomScrollView::onTouchMoved(Touch& touch) {
    if (!isVisible()) return;
    autoPagingTimer_ = 0;
    auto held = std::find_if(fingers_.begin(), fingers_.end(), [&](const Touch& t) { return t.id == touch.id; });
    if (held == fingers_.end()) return;
    *held = touch;
    if (fingers_.size() == 1 && dragging_) {
        if (!outOfRangeAllowed_ && !getViewRect().contains(touch.getLocation())) {
            // Leaving the view counts as lifting the finger, so it can start a page move or a
            // glide.
            onTouchEnded(touch);
            return;
        }
        dragBy(fingers_[0]);
    } else if (fingers_.size() == PINCH_FINGERS && !dragging_) {
        pinch();
    }
}

float CustomScrollView::movementLength(Vec2 movement) const {
    switch (getDirection()) {
    case E_ScrollViewDirection::Vertical: return movement.y;
    case E_ScrollViewDirection::Horizontal: return movement.x;
    default: return glm::length(movement);
    }
}

Vec2 CustomScrollView::alongDirection(Vec2 movement) const {
    if (getDirection() == E_ScrollViewDirection::Horizontal) return {movement.x, 0};
    if (getDirection() == E_ScrollViewDirection::Vertical) return {0, movement.y};
    return movement;
}

void CustomScrollView::dragBy(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    Vec2 movement = point - touchPoint_;
    if (!touchMoved_) {
        const engine::Director& director = engine::Director::instance();
        const float displayScale = (director.getScaleX() + director.getScaleY()) / 2;
        const float inches = movementLength(movement) * displayScale / director.getDpi();
        // Below the threshold touchPoint_ stays where it was, so small moves add up until they
        // count. A movement of 12 at display scale 2 and 160 dpi is 24 / 160 = 0.15 inch.
        if (std::fabs(inches) < MOVE_THRESHOLD_INCHES) return;
        // The step that crosses the threshold only starts the drag, so that the content does not jump.
        movement = {0, 0};
    }
    // The point is updated before the test below, so a finger that comes back into the view does
    // not make the content jump by the distance covered outside.
    touchPoint_ = point;
    touchMoved_ = true;
    if (!getViewRect().contains(convertToWorldSpace(point))) return;
    const Vec2 step = alongDirection(movement * scrollRate_);
    setContentOffset(container_->getPosition() + step, false);
    // The sum decides in pageTarget whether the drag went far enough; the last step alone serves
    // as the flick speed and as the first step of a glide.
    accumulatedMove_ += step;
    scrollDistance_ = step;
}

void CustomScrollView::pinch() {
    // Two fingers that began on one point give no span to divide by. For a start at scale 1 and
    // span 100, fingers twice as far apart measure 200 and give scale 2; measured again at scale 2
    // the span is 100, and the scale stays 2.
    if (fingerSpan_ <= 0) return;
    const float span = glm::distance(container_->convertToNodeSpace(fingers_[0].getLocation()),
                                     container_->convertToNodeSpace(fingers_[1].getLocation()));
    // Both spans are measured in the container, whose scale divides the present one: the product is the
    // scale at the start times the fingers' spread since then, so repeated moves do not compound.
    setZoomScale(getZoomScale() * span / fingerSpan_);
}

void CustomScrollView::onTouchEnded(Touch& touch) {
    if (!isVisible()) return;
    releaseTouch(touch);
}

void CustomScrollView::onTouchCancelled(Touch& touch) {
    if (!isVisible()) return;
    releaseTouch(touch);
}

void CustomScrollView::releaseTouch(const Touch& touch) {
    engine::RefPtr<CustomScrollView> keep(this);
    if (isHeld(touch.id)) {
        // This has to run before the finger is erased and touchMoved_ cleared, since it asks
        // whether the last finger is ending a real drag. A plain tap starts neither a page move
        // nor a glide.
        if (fingers_.size() == 1 && touchMoved_) {
            if (pagingEnabled_ && pageNum_ > 1)
                pagingAction(touch.getLocation());
            else
                gliding_ = true;
        }
        fingers_.erase(
            std::remove_if(fingers_.begin(), fingers_.end(), [&](const Touch& t) { return t.id == touch.id; }),
            fingers_.end());
    }
    accumulatedMove_ = {0, 0};
    if (!fingers_.empty()) return;
    dragging_ = false;
    touchMoved_ = false;
}

// Off the stage the touches in progress never end here: they are forgotten so that later ones are taken.
void CustomScrollView::onExit() {
    fingers_.clear();
    dragging_ = touchMoved_ = gliding_ = false;
    accumulatedMove_ = {0, 0};
    ScrollView::onExit();
}

// ---- paging ----

int CustomScrollView::pageTarget(int prev) const {
    float move = 0, speed = 0, length = 0;
    const auto size = pageSizes_.find(prev);
    const Size pageSize = size == pageSizes_.end() ? Size{0, 0} : size->second;
    if (getDirection() == E_ScrollViewDirection::Horizontal) {
        move = accumulatedMove_.x;
        speed = scrollDistance_.x;
        length = pageSize.width;
    } else if (getDirection() == E_ScrollViewDirection::Vertical) {
        move = accumulatedMove_.y;
        speed = scrollDistance_.y;
        length = pageSize.height;
    }
    // Content pushed toward lower coordinates shows the next page.
    const bool towardNext = move < 0;
    // The first and last page have no neighbour on their outer side: on page 3 of 3, a horizontal
    // move of -200 gives 3 again, while on page 2 it makes 3 the candidate.
    const bool hasCandidate = towardNext ? prev < pageNum_ : prev > FIRST_PAGE;
    if (!hasCandidate) return prev;
    const int candidate = towardNext ? prev + 1 : prev - 1;
    const bool farEnough = std::fabs(std::trunc(move)) >= std::trunc(length * TURN_SHARE);
    // Distance or speed alone is enough to turn; otherwise the container goes back to the page it
    // came from.
    return farEnough || isFlick(std::fabs(speed)) ? candidate : prev;
}

void CustomScrollView::pagingAction(const Vec2&) {
    if (dragging_) stopAllActions();
    // onTouchBegan refuses touches from here until the move's last action reopens it.
    touchReady_ = false;
    // Counting from the page where the touch began, rather than the one now in place, limits a
    // drag to one page.
    const int target = pageTarget(getPrevPage());
    container_->runAction(createScrollAction(pagePosition(target)));
}

engine::FiniteTimeAction* CustomScrollView::createScrollAction(const Vec2& target) {
    engine::FiniteTimeAction* move = engine::MoveTo::create(pageScrollingDuration_, target);
    // The view may leave the stage while its container still moves: the end of the move is then dropped.
    engine::FiniteTimeAction* finish =
        engine::CallFunc::create(engine::Callback<void()>::weak(this, &CustomScrollView::onFinishingPaging));
    // The held actions are copied so that one page move never shares a running action with another.
    engine::FiniteTimeAction* paging =
        afterPageAction_ ? engine::Sequence::create(move, engine::DelayTime::create(pageScrollingDuration_),
                                                    afterPageAction_->clone(), finish)
                         : engine::Sequence::create(move, finish);
    // The finishing call is last in either sequence, so after a page turn by finger touches stay
    // refused through the before and after actions too.
    if (!beforePageAction_) return paging;
    return engine::Sequence::create(beforePageAction_->clone(), paging);
}

void CustomScrollView::onFinishingPaging() { touchReady_ = true; }

// ---- per frame ----

void CustomScrollView::update(float dt) {
    ScrollView::update(dt);
    if (gliding_) deaccelerateScrolling(dt);
    if (!autoPaging_) return;
    autoPagingTimer_ += dt;
    if (autoPagingTimer_ < AUTO_PAGING_INTERVAL) return;
    const int next = getCurrentPage() + 1;
    // The last page stays: there is no wrap to the first one here.
    if (next > pageNum_) return;
    container_->runAction(createScrollAction(pagePosition(next)));
    // The wait restarts as the move starts, so the interval includes the time of the move.
    autoPagingTimer_ = 0;
}

void CustomScrollView::deaccelerateScrolling(float) {
    // A finger holding the content ends the glide without relocating it.
    if (dragging_) {
        gliding_ = false;
        return;
    }
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    // The move uses the present step and the decay follows: a step of 10 moves 10, then 9.5, then
    // 9.025, and falls to the stop size after 45 frames. The decay is per frame, whatever the
    // frame time.
    setContentOffset(container_->getPosition() + scrollDistance_, false);
    scrollDistance_ *= GLIDE_DECELERATION;
    // Read back after the move, so that the limits are tested against where the container now
    // stands.
    const Vec2 at = container_->getPosition();
    const bool slow =
        std::fabs(scrollDistance_.x) <= GLIDE_STOP_STEP && std::fabs(scrollDistance_.y) <= GLIDE_STOP_STEP;
    // Only the axes that scroll are tested against their limits: the fixed one always rests on one.
    const bool horizontal = getDirection() != E_ScrollViewDirection::Vertical;
    const bool vertical = getDirection() != E_ScrollViewDirection::Horizontal;
    const bool atLimit =
        (horizontal && (at.x <= low.x || at.x >= high.x)) || (vertical && (at.y <= low.y || at.y >= high.y));
    if (!slow && !atLimit) return;
    gliding_ = false;
    relocateContainer(true);
}

void CustomScrollView::relocateContainer(bool animated) {
    const Vec2 low = minContainerOffset(), high = maxContainerOffset();
    const Vec2 at = container_->getPosition();
    Vec2 target = at;
    // std::clamp needs its lower bound not above the upper one. Should low exceed high, both
    // bounds become high: low 50 and high 0 put the container at 0.
    if (getDirection() != E_ScrollViewDirection::Vertical) target.x = std::clamp(at.x, std::min(low.x, high.x), high.x);
    if (getDirection() != E_ScrollViewDirection::Horizontal)
        target.y = std::clamp(at.y, std::min(low.y, high.y), high.y);
    // A container already within its limits is left alone, so no needless move is started.
    if (target != at) setContentOffset(target, animated);
}

} // namespace lib::extension::view
