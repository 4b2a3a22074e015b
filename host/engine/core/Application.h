#pragma once
// The running application: the game's delegate, one of three run modes and the frame loop around the
// director. In a window the loop follows the wall clock and sleeps between frames; offscreen and without
// GL it advances a stepped clock by exactly one sixtieth of a second per frame and never sleeps.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Types.h"

namespace engine {

class Application;
class GLContext;
class GLRenderer;
class TargetsOnlyRenderer;

// What the game does at the edges of its life.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    // The director and the display are ready: set the design resolution and run the first scene.
    // False gives up the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

// What a run mode puts around each frame. The window's host lives with the program; the window-less
// mode has none.
class ApplicationHost {
public:
    virtual ~ApplicationHost() = default;
    // Hands pending events to the engine; false once the user asked to quit.
    virtual bool pollEvents(Application& application) = 0;
    // Just before the director's frame: the display's size and the drawing's viewport.
    virtual void prepareFrame() {}
    // Shows the frame just drawn.
    virtual void present() = 0;
    // Blocks until an event arrives or `seconds` pass.
    virtual void waitForEvents(double seconds) = 0;
    // Writes the last frame drawn as a PNG; false when there is nothing to read back.
    virtual bool saveScreenshot(const std::string& path) {
        (void)path;
        return false;
    }
};

// Draws with GL into a window or an off-screen surface and shows the frames: the whole host of the
// offscreen mode, and the base of the window's.
class DisplayHost : public ApplicationHost {
public:
    // An off-screen surface of `pixels`; null and one log line without GL.
    static std::unique_ptr<DisplayHost> createOffscreen(Size pixels);
    // Draws into `context` (made current) with a renderer of its own; see isValid.
    explicit DisplayHost(std::unique_ptr<GLContext> context);
    ~DisplayHost() override;

    // False when the renderer could not be built (logged).
    bool isValid() const;
    GLContext& getContext() const { return *context_; }

    // With `onRead`, frames are drawn only when they are read back: the scene is still visited every frame
    // and render targets are still drawn, but the frame's own pixels are drawn just before a screenshot.
    // Off-screen runs that look only at some frames save the software rasterizer most of its work.
    void setDrawOnRead(bool onRead) { drawOnRead_ = onRead; }
    bool drawsOnRead() const { return drawOnRead_; }

    bool pollEvents(Application&) override { return true; }
    void prepareFrame() override;
    void present() override;
    void waitForEvents(double seconds) override;
    bool saveScreenshot(const std::string& path) override;

private:
    std::unique_ptr<GLContext> context_;
    std::unique_ptr<GLRenderer> renderer_;
    std::unique_ptr<TargetsOnlyRenderer> targetsOnly_;
    bool drawOnRead_ = false;
};

enum class E_RunMode { Window, Offscreen, Stepped };

class Application {
public:
    // One step of the stepped clock.
    static constexpr double STEPPED_FRAME = 1.0 / 60;
    // A longer gap between two frames (a stall, a debugger) counts as this much game time.
    static constexpr double MAX_FRAME_DELTA = 0.25;
    // How long a loop in the background sleeps before looking at the events again.
    static constexpr double BACKGROUND_WAIT = 0.5;

    // `host` may be null only in the stepped mode.
    Application(std::unique_ptr<ApplicationDelegate> delegate, E_RunMode mode,
                std::unique_ptr<ApplicationHost> host = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application alive now, or null.
    static Application* getInstance();

    E_RunMode getRunMode() const { return mode_; }
    ApplicationHost* getHost() const { return host_.get(); }
    ApplicationDelegate& getDelegate() const { return *delegate_; }

    // Runs the delegate's start once; false when it gave up.
    bool launch();
    // Steps until the director ends, the host quits or `maxSteps` steps passed (0: no limit). Returns the
    // number of frames the director ran (none in the background).
    uint64_t run(uint64_t maxSteps = 0);
    // One frame: events, the director's frame and presenting it. False once the application should stop.
    bool step();

    // Minimising and restoring. Each notifies the delegate once per change; preferences are flushed on
    // the way out so that a kill in the background loses nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

    // The wanted time between frames, through the director.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;

    // The display, in drawable pixels and dots per inch.
    void setFrameSize(const Size& pixels);
    void setDpi(float dpi);

    // Where the game's API server is; empty lets the game choose.
    void setServerUrl(const std::string& url) { serverUrl_ = url; }
    const std::string& getServerUrl() const { return serverUrl_; }

    // Writes the last frame drawn; false without a renderer.
    bool saveScreenshot(const std::string& path) const;

private:
    using Clock = std::chrono::steady_clock;

    double nextDelta();
    void waitForNextFrame(Clock::time_point frameStart);

    std::unique_ptr<ApplicationDelegate> delegate_;
    std::unique_ptr<ApplicationHost> host_;
    E_RunMode mode_;
    std::string serverUrl_;
    Clock::time_point lastFrame_{};
    bool clockStarted_ = false;
    bool launched_ = false;
    bool background_ = false;
    bool quit_ = false;
    // Whether a frame has been shown yet: the first is logged, for measuring how long a start takes.
    bool shownOnce_ = false;
};

} // namespace engine

// The game library's start-up. The game defines it once; the program and the test driver call it when
// the library provides it (the reference stays null until then) and fall back to their own otherwise.
std::unique_ptr<engine::ApplicationDelegate> createApplicationDelegate() __attribute__((weak));
