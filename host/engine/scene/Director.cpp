/*
 * Runs each frame in a fixed order and moves scenes on and off the stage through their lifecycle
 * hooks. A replacement scene waits in next_ until mainLoop reaches applyNextScene, after actions
 * and timers and before drawing. The display half derives two scales from the frame size, the
 * design size and the policy, and the visible area, the viewport and both point conversions are
 * computed from those scales.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/MainThread.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
std::unique_ptr<Director>& slot() {
    static std::unique_ptr<Director> director;
    return director;
}
} // namespace

Director& Director::instance() {
    auto& director = slot();
    if (!director) director.reset(new Director());
    return *director;
}

void Director::reset() {
    auto& director = slot();
    if (!director) {
        AutoreleasePool::current().clear();
        return;
    }
    // Scene hooks look the director up through instance(), so the scene has to leave while the
    // slot still holds this one. The pool is then drained before the director goes, since end()
    // parks the scene there, and once more for whatever its destruction released.
    director->end();
    AutoreleasePool::current().clear();
    director.reset();
    AutoreleasePool::current().clear();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()), keypad_(std::make_unique<KeypadDispatcher>()) {}

Director::~Director() {
    next_.reset();
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_.reset();
    }
    actions_->removeAllActions();
    scheduler_->unscheduleAll();
}

// With nothing running the scene enters before this returns; otherwise it waits for the next
// switch like any replacement.
void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
    applyNextScene();
}

// The last request before the switch wins, and null cancels a waiting one, as mainLoop only
// switches when next_ is set.
void Director::replaceScene(Scene* scene) { next_ = scene; }

void Director::end() {
    ended_ = true;
    next_.reset();
    if (running_) {
        RefPtr<Scene> leaving = std::move(running_);
        leaving->onExitTransitionDidStart();
        leaving->onExit();
        leaving->cleanup();
        // The game may end from inside a callback of the scene itself (its quit dialog's button): the scene
        // is freed once that has returned, when the pool drains.
        leaving->retain();
        leaving->autorelease();
    }
}

void Director::applyNextScene() {
    // Taken out of next_ first, so a replacement requested by the hooks below is kept for the
    // following frame.
    RefPtr<Scene> incoming = std::move(next_);
    const bool newIsTransition = incoming && incoming->isTransition();
    // A transition sends the exit hooks of the scene it covers itself.
    if (running_ && !newIsTransition) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_->cleanup();
    }
    running_ = incoming;
    // The incoming scene of a finished transition is on the stage already and has heard the end of the
    // transition from it; any other scene enters now, also one whose transition was cut short.
    if (running_ && !running_->isRunning()) {
        running_->onEnter();
        // onEnter may itself have ended the director or left the stage, hence the second look
        // before the finish hook.
        if (running_ == incoming && running_->isRunning()) running_->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop(float dt) {
    // While paused the reported delta is 0, yet posted calls, scene changes and drawing continue
    // and time_ below still advances by dt.
    delta_ = paused_ ? 0.0f : dt;
    mainthread::drain();
    if (!paused_) {
        // Actions receive time that is already scaled: at a time scale of 0.5, a dt of 0.016 moves
        // them by 0.008. The scheduler is given the plain dt.
        actions_->update(dt * scheduler_->getTimeScale());
        scheduler_->update(dt);
    }
    if (next_) applyNextScene();
    drawScene();
    // Drained after drawing, so objects autoreleased during the frame live until it has been
    // drawn.
    AutoreleasePool::current().clear();
    time_ += dt;
    ++frames_;
}

void Director::drawScene() {
    if (!renderer_) return;
    renderer_->beginFrame(clearColor_);
    // The root starts from the identity transform, full opacity and white, which leave the scene's
    // own values unchanged.
    if (running_) running_->visit(*renderer_, Mat4(1.0f), 255, colors::White);
    renderer_->endFrame();
}

void Director::setFrameSize(const Size& pixels) {
    frameSize_ = pixels;
    updateScale();
}

void Director::setDesignResolutionSize(float width, float height, E_ResolutionPolicy policy) {
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

// A 1280x960 frame over a 640x960 design gives scales 2 and 1. NoBorder then uses 2 for both,
// ShowAll 1, FixedHeight 1 and FixedWidth 2, while ExactFit keeps the two apart and stretches. An
// empty design size leaves the old scales, avoiding a division by zero.
void Director::updateScale() {
    if (designSize_.width <= 0 || designSize_.height <= 0) return;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    switch (policy_) {
    case E_ResolutionPolicy::ExactFit: break;
    case E_ResolutionPolicy::NoBorder: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
    case E_ResolutionPolicy::ShowAll: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
    case E_ResolutionPolicy::FixedHeight: scaleX_ = scaleY_; break;
    case E_ResolutionPolicy::FixedWidth: scaleY_ = scaleX_; break;
    }
}

Size Director::getVisibleSize() const {
    if (policy_ == E_ResolutionPolicy::NoBorder) return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
    return designSize_;
}

// In the NoBorder example of 1280x960 over 640x960, 640x480 design points are visible and the
// origin is (0, 240).
Vec2 Director::getVisibleOrigin() const {
    if (policy_ == E_ResolutionPolicy::NoBorder) {
        const Size visible = getVisibleSize();
        return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
    }
    return {0, 0};
}

// Centred in the frame. With NoBorder the origin can be negative: 1280x1920 pixels in a 1280x960
// frame start at y -480.
Rect Director::getViewport() const {
    const float width = designSize_.width * scaleX_;
    const float height = designSize_.height * scaleY_;
    return Rect{{(frameSize_.width - width) / 2, (frameSize_.height - height) / 2}, {width, height}};
}

// Flips y, removes the viewport offset, then divides by the scale. With ShowAll in that frame the
// viewport starts at x 320, so pixel (320, 0) becomes (0, 960); convertToUI undoes the same steps
// in reverse.
Vec2 Director::convertToGL(const Vec2& framePoint) const {
    const Rect viewport = getViewport();
    return {(framePoint.x - viewport.origin.x) / scaleX_,
            (frameSize_.height - framePoint.y - viewport.origin.y) / scaleY_};
}

Vec2 Director::convertToUI(const Vec2& designPoint) const {
    const Rect viewport = getViewport();
    return {designPoint.x * scaleX_ + viewport.origin.x,
            frameSize_.height - (designPoint.y * scaleY_ + viewport.origin.y)};
}

} // namespace engine
