/*
 * Runs the game's frame loop and the GL display around it. Application::step() polls the host,
 * lets it prepare, runs the director's frame, presents it and, in a window, sleeps out the rest of
 * the interval. The director holds the shared state: frame size, interval, current renderer and
 * whether the game has ended. DisplayHost picks the renderer the director draws with before each
 * frame and reads pixels back for screenshots.
 */
#include "engine/core/Application.h"

#include <cassert>
#include <thread>

#include "engine/core/Log.h"
#include "engine/files/UserDefault.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TargetsOnlyRenderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Set by the constructor and cleared last in the destructor, so getInstance() still answers while
// the scenes and the delegate are torn down.
Application* gInstance = nullptr;
} // namespace

Application::Application(std::unique_ptr<ApplicationDelegate> delegate, E_RunMode mode,
                         std::unique_ptr<ApplicationHost> host)
    : delegate_(std::move(delegate)), host_(std::move(host)), mode_(mode) {
    assert(delegate_ && "an application needs a delegate");
    assert((host_ || mode_ == E_RunMode::Stepped) && "only the stepped mode runs without a host");
    assert(!gInstance && "one application at a time");
    gInstance = this;
}

Application::~Application() {
    // Preferences are flushed only if launch() was called.
    if (launched_) UserDefault::getInstance().flush();
    // The scenes go before the delegate that made them, and the textures while the display that holds
    // their GL copies still lives.
    Director::reset();
    delegate_.reset();
    if (host_) {
        SpriteFrameCache::reset();
        TextureCache::reset();
    }
    host_.reset();
    gInstance = nullptr;
}

Application* Application::getInstance() { return gInstance; }

bool Application::launch() {
    if (launched_) return true;
    // Set before the delegate runs, so a launch() made from inside its start does not start the
    // game twice.
    launched_ = true;
    if (!delegate_->applicationDidFinishLaunching()) {
        log::error("the game did not start");
        quit_ = true;
        return false;
    }
    return true;
}

// Steps and frames are counted apart: run(10) with 4 steps spent in the background returns 6.
uint64_t Application::run(uint64_t maxSteps) {
    const uint64_t firstFrame = Director::instance().getFrameCount();
    for (uint64_t steps = 0; maxSteps == 0 || steps < maxSteps; ++steps)
        if (!step()) break;
    return Director::instance().getFrameCount() - firstFrame;
}

bool Application::step() {
    if (quit_) return false;
    const Clock::time_point frameStart = Clock::now();
    // Events come first because they may quit the application or move it to the background, and
    // both are checked below before anything is drawn.
    if (host_ && !host_->pollEvents(*this)) quit_ = true;
    Director& director = Director::instance();
    if (quit_ || director.hasEnded()) return false;
    if (background_ || !director.isAnimating()) {
        // Nothing to draw: sleep on the events instead of spinning.
        if (host_ && mode_ == E_RunMode::Window) host_->waitForEvents(BACKGROUND_WAIT);
        // Forgets the last frame's time, so the idle stretch does not reach the game as one long
        // delta.
        clockStarted_ = false;
        return true;
    }
    if (host_) host_->prepareFrame();
    director.mainLoop(static_cast<float>(nextDelta()));
    if (host_) host_->present();
    if (!shownOnce_) {
        shownOnce_ = true;
        log::debug("first frame shown");
    }
    // The frame itself may have ended the director; checking here stops now instead of sleeping
    // out one more interval.
    if (director.hasEnded()) {
        quit_ = true;
        return false;
    }
    if (mode_ == E_RunMode::Window) waitForNextFrame(frameStart);
    return true;
}

// Seconds of game time for the coming frame. In a window, a 2 s stall yields 0.25 and a 20 ms gap
// yields 0.02; the other modes ignore the wall clock, so their runs advance by equal steps.
double Application::nextDelta() {
    if (mode_ != E_RunMode::Window) return STEPPED_FRAME;
    const Clock::time_point now = Clock::now();
    // The first frame after a start or a pause counts as one ordinary frame.
    double delta = getAnimationInterval();
    if (clockStarted_) delta = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    clockStarted_ = true;
    return std::min(delta, MAX_FRAME_DELTA);
}

// The deadline counts from the frame's start, so work is part of the interval: at 1/60 s, 6 ms of
// work leaves about 10.7 ms of sleep. A late frame does not sleep, and the lost time is not made
// up by later ones.
void Application::waitForNextFrame(Clock::time_point frameStart) {
    const auto deadline =
        frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(getAnimationInterval()));
    if (Clock::now() < deadline) std::this_thread::sleep_until(deadline);
}

void Application::enterBackground() {
    if (background_) return;
    background_ = true;
    delegate_->applicationDidEnterBackground();
    // Flushed after the delegate's call, so preferences it writes there are saved as well.
    UserDefault::getInstance().flush();
}

void Application::enterForeground() {
    if (!background_) return;
    background_ = false;
    clockStarted_ = false;
    delegate_->applicationWillEnterForeground();
}

void Application::setAnimationInterval(double seconds) {
    // Zero and negative intervals are ignored and the current one stays.
    if (seconds <= 0) return;
    Director::instance().setAnimationInterval(seconds);
}

double Application::getAnimationInterval() const { return Director::instance().getAnimationInterval(); }

void Application::setFrameSize(const Size& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    Director& director = Director::instance();
    // An unchanged size stops here, so repeated resize events do not reach the director.
    if (director.getFrameSize() == pixels) return;
    director.setFrameSize(pixels);
}

void Application::setDpi(float dpi) {
    if (dpi > 0) Director::instance().setDpi(dpi);
}

std::unique_ptr<DisplayHost> DisplayHost::createOffscreen(Size pixels) {
    std::unique_ptr<GLContext> context = GLContext::createOffscreen(pixels);
    if (!context) return nullptr;
    auto host = std::make_unique<DisplayHost>(std::move(context));
    // The context exists but its renderer could not be built; dropping the host frees both.
    if (!host->isValid()) return nullptr;
    return host;
}

DisplayHost::DisplayHost(std::unique_ptr<GLContext> context) : context_(std::move(context)) {
    assert(context_);
    // The context must be current before the renderer is built, since that makes GL calls.
    context_->makeCurrent();
    renderer_ = std::make_unique<GLRenderer>();
    targetsOnly_ = std::make_unique<TargetsOnlyRenderer>(*renderer_);
}

DisplayHost::~DisplayHost() {
    // The director must not keep a pointer to a renderer about to be destroyed; one set by someone
    // else is left alone.
    Director& director = Director::instance();
    if (director.getRenderer() == renderer_.get() || director.getRenderer() == targetsOnly_.get())
        director.setRenderer(nullptr);
    // Reverse order of building: targetsOnly_ refers to the renderer, and the renderer needs its
    // context.
    targetsOnly_.reset();
    renderer_.reset();
    context_.reset();
}

bool DisplayHost::isValid() const { return renderer_ && renderer_->isValid(); }

void DisplayHost::prepareFrame() {
    Director& director = Director::instance();
    const Size drawable = context_->drawableSize();
    // A drawable with a zero side is skipped, so the director keeps its last usable size.
    if (drawable.width > 0 && drawable.height > 0 && !(director.getFrameSize() == drawable))
        director.setFrameSize(drawable);
    // The game may change its design resolution at any time; the viewport follows it.
    renderer_->setViewport(director.getViewport(), director.getDesignResolutionSize());
    // Chosen anew each frame, so a change through setDrawOnRead takes effect at the next one.
    if (drawOnRead_)
        director.setRenderer(targetsOnly_.get());
    else
        director.setRenderer(renderer_.get());
}

void DisplayHost::present() {
    if (!drawOnRead_) context_->swap();
}

void DisplayHost::waitForEvents(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool DisplayHost::saveScreenshot(const std::string& path) {
    if (drawOnRead_) {
        // The last frame as it stands, drawn now; the frames after it go on undrawn.
        Director& director = Director::instance();
        // Remembered and put back after the draw, so the screenshot does not change how later
        // frames are drawn.
        Renderer* const visiting = director.getRenderer();
        renderer_->setViewport(director.getViewport(), director.getDesignResolutionSize());
        director.setRenderer(renderer_.get());
        director.drawScene();
        director.setRenderer(visiting);
        // Swaps as present() does for ordinary frames, so the read below follows a swap in both
        // modes.
        context_->swap();
    }
    const Size size = context_->drawableSize();
    const std::vector<uint8_t> pixels = context_->readPixels();
    return !pixels.empty() &&
           saveScreenshotPNG(path, pixels.data(), static_cast<int>(size.width), static_cast<int>(size.height));
}

bool Application::saveScreenshot(const std::string& path) const { return host_ && host_->saveScreenshot(path); }

} // namespace engine
