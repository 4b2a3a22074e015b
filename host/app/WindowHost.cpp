/*
 * Opens the program's window with its GL context and feeds SDL events to the engine. open() checks
 * for a display, settles the size, creates the context and returns a host only when it is valid;
 * otherwise `problem` holds the reason. From then on pollEvents() and waitForEvents() pass events
 * to the input bridge, whose false answer sets quit_ for good. The application is not known until
 * the first pollEvents(), so what depends on it waits until then.
 */
#include "app/WindowHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "app/FirstError.h"
#include "app/WindowFit.h"
#include "engine/render/GLContext.h"

namespace app {

namespace {

constexpr const char* TITLE = "Morvenquil Reversi";
constexpr double MILLISECONDS = 1000.0;

// The display's usable area (without panels) in points; the design size when it cannot be asked.
WindowSize usableArea() {
    SDL_Rect bounds{};
    // Asks the first display. The fallback still goes through fitWindow(), so the design's 640 by
    // 960 ends as a window of 576 by 864.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
        return {DESIGN_WIDTH, DESIGN_HEIGHT};
    return {bounds.w, bounds.h};
}

// Why no window can show, or "". SDL falls back on drivers without a screen when there is none; those
// count only when asked for by name (checks run the window on the off-screen driver).
std::string missingDisplay() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // An empty SDL_VIDEODRIVER counts as not set.
    const bool named = chosen && *chosen;
    if (!named && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set; --offscreen and --headless need none)";
    // The driver's name below and the display bounds in usableArea() exist only once the video
    // subsystem is up, so open() must call this function first.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!named && (driver == "offscreen" || driver == "dummy"))
        return "no display: only the " + driver + " driver works";
    return "";
}

} // namespace

std::unique_ptr<WindowHost> WindowHost::open(const std::optional<WindowSize>& size, std::string& problem) {
    problem = missingDisplay();
    if (!problem.empty()) return nullptr;
    const WindowSize points = size ? *size : fitWindow(usableArea());
    // Has to exist before the context is created, since the messages of both failures below are
    // taken from it.
    FirstError collected;
    std::unique_ptr<engine::GLContext> context = engine::GLContext::createWindowed(
        TITLE, {float(points.width), float(points.height)}, /*resizable=*/true, /*highDpi=*/true);
    if (!context) {
        problem = "cannot open a window: " + collected.text();
        return nullptr;
    }
    auto host = std::make_unique<WindowHost>(std::move(context));
    if (!host->isValid()) {
        problem = "cannot draw: " + collected.text();
        return nullptr;
    }
    return host;
}

WindowHost::WindowHost(std::unique_ptr<engine::GLContext> context) : DisplayHost(std::move(context)) {
    input_.setResizeHandler([this] { updateGeometry(); });
    input_.installImeHook();
    // At this point application_ is still null, so this passes on the sizes but no DPI.
    updateGeometry();
}

// Window sizes are in points, drawable sizes in pixels: on a display of scale 2, a window of 640
// by 960 has a drawable of 1280 by 1920. The bridge gets both, and they have to be refreshed
// together after each resize.
void WindowHost::updateGeometry() {
    SDL_Window* window = getContext().window();
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const engine::Size drawable = getContext().drawableSize();
    input_.setWindowGeometry({width, height}, {int(drawable.width), int(drawable.height)});
    float dpi = 0;
    if (application_ && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0)
        application_->setDpi(dpi);
}

bool WindowHost::pollEvents(engine::Application& application) {
    // The first call supplies the DPI that the constructor could not set. The pointer is kept, so
    // the application must live as long as this host handles events.
    if (!application_) {
        application_ = &application;
        updateGeometry();
    }
    SDL_Event event;
    // Stops at the event that ends the program and leaves later ones in the queue. Once quit_ is
    // set, further calls return false without polling.
    while (!quit_ && SDL_PollEvent(&event))
        if (!input_.handle(event, application)) quit_ = true;
    return !quit_;
}

void WindowHost::waitForEvents(double seconds) {
    SDL_Event event;
    // Handles at most one event; others that arrived with it wait for the next pollEvents(). The
    // time is cut to whole milliseconds, so 0.25 waits up to 250 and anything below 0.001 does not
    // wait.
    if (SDL_WaitEventTimeout(&event, int(seconds * MILLISECONDS)) && application_ &&
        !input_.handle(event, *application_))
        quit_ = true;
}

} // namespace app
