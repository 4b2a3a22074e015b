#pragma once
// Turns the window's SDL events into the engine's input: the left mouse button is finger 0, Esc is the
// back key, typed, composed and pasted text go to the focused text field, and minimising the window
// sends the application to the background.
#include <SDL2/SDL.h>

#include <functional>
#include <string>

#include "app/Options.h"
#include "engine/core/Types.h"

namespace engine {
class Application;
}

namespace app {

class InputBridge {
public:
    // The mouse is this finger.
    static constexpr int MOUSE_TOUCH_ID = 0;

    InputBridge() = default;
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;
    ~InputBridge();

    // The window's size in points and its drawable size in pixels (larger at high DPI).
    void setWindowGeometry(WindowSize points, WindowSize pixels);
    // Handles one event; false when it asks to quit.
    bool handle(const SDL_Event& event, engine::Application& application);

    // Where pasted text comes from; SDL's clipboard unless replaced.
    void setClipboardReader(std::function<std::string()> reader) { clipboard_ = std::move(reader); }
    // Called after the window's size changed, to refresh the geometry and the frame size.
    void setResizeHandler(std::function<void()> handler) { onResize_ = std::move(handler); }

    // Makes the engine's text input open and close SDL's input method over the focused field.
    void installImeHook();

    // A point of the window, in points, in design coordinates.
    engine::Vec2 toDesign(int x, int y) const;
    // A design rectangle as a window rectangle in points, for the input method's candidate window.
    SDL_Rect toWindow(const engine::Rect& design) const;

    bool isPressed() const { return pressed_; }
    bool isComposing() const { return composing_; }

private:
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& window, engine::Application& application);
    void cancelPress();
    void paste();

    float pixelsPerPointX_ = 1;
    float pixelsPerPointY_ = 1;
    bool pressed_ = false;
    engine::Vec2 lastPoint_{0, 0};
    bool composing_ = false;
    bool imeHooked_ = false;
    std::function<std::string()> clipboard_;
    std::function<void()> onResize_;
};

} // namespace app
