#pragma once
// Owns the frame: the scheduler, the actions, the running scene and the clock. All game time comes from
// `getTime()`, which advances only by the deltas handed to `mainLoop`, so tests step frames without sleeping.
#include <memory>
#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Types.h"

namespace engine {

class Renderer;
class Scene;
class TouchDispatcher;
class KeypadDispatcher;

enum class E_ResolutionPolicy { ExactFit = 0, NoBorder = 1, ShowAll = 2, FixedHeight = 3, FixedWidth = 4 };

class Director {
public:
    static Director& instance();
    // Ends the running scene and makes a fresh director: every frame-bound service starts anew.
    static void reset();

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actions_; }
    TouchDispatcher& getTouchDispatcher() { return *touches_; }
    KeypadDispatcher& getKeypadDispatcher() { return *keypad_; }

    // Scenes. A replacement takes effect at the start of the next frame, so callbacks may ask for it.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getNextScene() const { return next_.get(); }
    bool isSendCleanupToScene() const { return true; }
    // Leaves the running scene and asks the host to quit.
    void end();
    bool hasEnded() const { return ended_; }

    // One frame: calls posted from other threads, actions, timers, a pending scene change, drawing, then the
    // autorelease pool.
    void mainLoop(float dt);
    // The drawing part of a frame alone: the running scene through the renderer, nothing advanced.
    void drawScene();
    double getTime() const { return time_; }
    uint64_t getFrameCount() const { return frames_; }
    float getDeltaTime() const { return delta_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While paused, actions and timers stand still but drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Drawing goes to this renderer; none draws nothing (the window-less mode).
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    void setClearColor(const Color4F& color) { clearColor_ = color; }

    // Display. The frame is in pixels; the design resolution is what the game lays out in.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, E_ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    E_ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getWinSize() const { return designSize_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design point, horizontally and vertically.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // The viewport of the design area inside the frame, in pixels.
    Rect getViewport() const;
    // A point of the frame in pixels, y down, into design coordinates, y up.
    Vec2 convertToGL(const Vec2& framePoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;
    void setContentScaleFactor(float factor) { contentScale_ = factor; }
    float getContentScaleFactor() const { return contentScale_; }
    void setDpi(float dpi) { dpi_ = dpi; }
    float getDpi() const { return dpi_; }

    ~Director();

private:
    Director();
    void applyNextScene();
    void updateScale();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<KeypadDispatcher> keypad_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Renderer* renderer_ = nullptr;
    Color4F clearColor_{0, 0, 0, 1};

    double time_ = 0;
    float delta_ = 0;
    uint64_t frames_ = 0;
    double interval_ = 1.0 / 60;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;

    Size frameSize_{640, 960};
    Size designSize_{640, 960};
    E_ResolutionPolicy policy_ = E_ResolutionPolicy::ShowAll;
    float scaleX_ = 1, scaleY_ = 1;
    float contentScale_ = 1;
    float dpi_ = 160;
};

} // namespace engine
