/*
 * Supplies the frame and life cycle that modal windows share. show adds the touch layers and the
 * dimming polygon and notes whether to animate; the opening animation itself starts when the modal
 * enters the stage. Closing runs the reverse scale, whose last step calls a virtual hook that
 * removes the modal. While on the stage, a per-frame update can hold it above its siblings.
 */
#include "reversi/scene/common/ModalBase.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Scale.h"
#include "engine/actions/Sequence.h"
#include "engine/render/DrawNode.h"
#include "engine/scene/Director.h"
#include "reversi/scene/SceneHelper.h"

namespace reversi::scene::common {

namespace {

constexpr float EASE_RATE = 2;
constexpr float OVERSHOOT = 1.1f;
constexpr float SETTLE_OVERSHOOT = 1.03f;
constexpr float BOUNCE_STEP = 1.0f / 15;
constexpr float SETTLE_STEP = 1.0f / 30;
constexpr float PLAIN_SECONDS = 0.1f;

engine::FiniteTimeAction* easeOutTo(float seconds, float scale) {
    return engine::EaseOut::create(engine::ScaleTo::create(seconds, scale), EASE_RATE);
}

engine::FiniteTimeAction* easeInTo(float seconds, float scale) {
    return engine::EaseIn::create(engine::ScaleTo::create(seconds, scale), EASE_RATE);
}

} // namespace

ModalBase::ModalLayer* ModalBase::ModalLayer::create(E_Mode mode) { return engine::makeAutoreleased<ModalLayer>(mode); }

bool ModalBase::ModalLayer::onTouchBegan(engine::Touch&) {
    auto* modal = dynamic_cast<ModalBase*>(getParent());
    // Asked at each touch, so changing the swallow setting takes effect without rebuilding the
    // layers.
    return modal && modal->isSwallowTouches();
}

ModalBase* ModalBase::create() { return engine::makeAutoreleased<ModalBase>(); }

bool ModalBase::init() { return AbstractBaseScene::init(); }

void ModalBase::show(bool animate) {
    setPosition(0, 0);
    setAnchorPoint({0, 0});
    addTouchLayers();
    addBackground();
    const engine::Size screen = designScreenSize();
    // With the anchor in the middle, the opening and closing scales grow from and shrink to the
    // centre.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(screen.width * 0.5f, screen.height * 0.5f);
    animateOnEnter_ = animate;
    setKeypadEnabled(true);
}

void ModalBase::addTouchLayers() {
    addChild(ModalLayer::create(engine::TouchListener::E_Mode::AllAtOnce));
    addChild(ModalLayer::create(engine::TouchListener::E_Mode::OneByOne));
}

void ModalBase::addBackground() {
    const engine::Size screen = designScreenSize();
    const float w = screen.width * BACKGROUND_REACH;
    const float h = screen.height * BACKGROUND_REACH;
    // For a design width of 640 the polygon runs from -6400 to 6400, so its edges stay far outside
    // the screen while the modal is scaled down slightly or overshoots.
    const engine::Vec2 corners[] = {{-w, h}, {-w, -h}, {w, -h}, {w, h}};
    background_ = engine::DrawNode::create();
    background_->drawPolygon(corners, 4, {0, 0, 0, BACKGROUND_ALPHA}, 0, {0, 0, 0, 0});
    // The lowest possible z-order puts the dimming behind the modal's other children.
    addChild(background_, INT32_MIN);
}

void ModalBase::setVisibleBackground(bool visible) {
    if (background_) background_->setVisible(visible);
}

void ModalBase::runShowAnimation() {
    // Starts from nothing; the bounce then goes to 1.1, 1, 1.03 and 1 in 1/15 + 1/15 + 1/30 + 1/30
    // = 0.2 seconds, against 0.1 without it.
    setScale(0);
    if (bounce_) {
        runAction(engine::Sequence::create(easeOutTo(BOUNCE_STEP, OVERSHOOT), easeInTo(BOUNCE_STEP, 1.0f),
                                           easeOutTo(SETTLE_STEP, SETTLE_OVERSHOOT), easeInTo(SETTLE_STEP, 1.0f)));
    } else {
        runAction(engine::ScaleTo::create(PLAIN_SECONDS, 1.0f));
    }
}

void ModalBase::runCloseAnimation() {
    // The call goes to the override of a derived class. An override that does not remove the modal
    // leaves it on the stage at scale zero, still hearing touches.
    engine::FiniteTimeAction* done = engine::CallFunc::create(this, &ModalBase::onEndCloseAnimation);
    if (bounce_) {
        runAction(engine::Sequence::create(easeOutTo(BOUNCE_STEP, OVERSHOOT), easeInTo(BOUNCE_STEP, 0), done));
    } else {
        runAction(engine::Sequence::create(engine::ScaleTo::create(PLAIN_SECONDS, 0), done));
    }
}

void ModalBase::close() {
    // The closing animation counts as well, so a second press cannot start it twice. Any other
    // action run on the modal itself also holds off closing until it ends.
    if (getNumberOfRunningActions() > 0) return;
    runCloseAnimation();
}

void ModalBase::onEndCloseAnimation() { clear(); }

void ModalBase::clear() { removeFromParentAndCleanup(true); }

void ModalBase::reorderZAxisMAX() {
    // The z-order check spares the parent a reorder on frames where the modal is already on top.
    if (!keepOnTop_ || !getParent() || getLocalZOrder() == Z_ORDER_MAX) return;
    getParent()->reorderChild(this, Z_ORDER_MAX);
}

void ModalBase::update(float) { reorderZAxisMAX(); }

void ModalBase::onEnter() {
    AbstractBaseScene::onEnter();
    // Scheduled only on the stage: a scheduled node is kept alive, and a modal never added must still die.
    scheduleUpdate();
    // The flag is not reset, so a modal that leaves the stage and enters again replays its
    // opening.
    if (animateOnEnter_) runShowAnimation();
}

void ModalBase::onExit() {
    // Pairs with the scheduling in onEnter, so the scheduler no longer keeps the modal alive off
    // the stage.
    unscheduleUpdate();
    AbstractBaseScene::onExit();
}

} // namespace reversi::scene::common
