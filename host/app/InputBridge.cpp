/*
 * Routes SDL events by type to the engine's touch, keypad and text input and to the application's
 * background and foreground calls. Mouse points pass through toDesign, and toWindow makes the
 * opposite trip for the input method; both use the scale kept by setWindowGeometry. pressed_ lets
 * at most one end or cancel follow a begun touch, and composing_ holds back Esc, Backspace and
 * Return while a composition is open.
 */
#include "app/InputBridge.h"

#include "engine/core/Application.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

std::string readSdlClipboard() {
    if (!SDL_HasClipboardText()) return "";
    // SDL hands over a buffer that the caller must free with SDL_free, so the text is copied
    // first.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }

} // namespace

InputBridge::~InputBridge() {
    // The handler captures this, so it must not outlive the bridge. A bridge that never hooked
    // leaves the handler alone.
    if (imeHooked_) engine::TextInput::instance().setImeHandler(nullptr);
}

void InputBridge::setWindowGeometry(WindowSize points, WindowSize pixels) {
    // A window without area would divide by zero below; the last usable scale stays instead.
    if (points.width <= 0 || points.height <= 0) return;
    // A window of 640x960 points with 1280x1920 pixels gives 2, so toDesign turns point (100, 50)
    // into pixel (200, 100) before the director converts it.
    pixelsPerPointX_ = float(pixels.width) / float(points.width);
    pixelsPerPointY_ = float(pixels.height) / float(points.height);
}

engine::Vec2 InputBridge::toDesign(int x, int y) const {
    return engine::Director::instance().convertToGL({float(x) * pixelsPerPointX_, float(y) * pixelsPerPointY_});
}

SDL_Rect InputBridge::toWindow(const engine::Rect& design) const {
    const engine::Director& director = engine::Director::instance();
    // The top left corner: the design's y grows upwards, the window's downwards.
    const engine::Vec2 topLeft = director.convertToUI({design.minX(), design.maxY()});
    // The design's minY is the lower edge in the window, which keeps the height below positive.
    const engine::Vec2 bottomRight = director.convertToUI({design.maxX(), design.minY()});
    return SDL_Rect{int(topLeft.x / pixelsPerPointX_), int(topLeft.y / pixelsPerPointY_),
                    int((bottomRight.x - topLeft.x) / pixelsPerPointX_),
                    int((bottomRight.y - topLeft.y) / pixelsPerPointY_)};
}

bool InputBridge::handle(const SDL_Event& event, engine::Application& application) {
    switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: engine::TextInput::instance().insertText(event.text.text); break;
    // Text still being composed shows in the input method's own window; only its result is typed.
    case SDL_TEXTEDITING: composing_ = event.edit.text[0] != '\0'; break;
    case SDL_WINDOWEVENT: handleWindow(event.window, application); break;
    default: break;
    }
    return true;
}

void InputBridge::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Moving without the button held is no touch, since a mouse hovers and a finger does not.
        if (!pressed_) return;
        lastPoint_ = toDesign(event.motion.x, event.motion.y);
        touches().touchMoved(MOUSE_TOUCH_ID, lastPoint_);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    lastPoint_ = toDesign(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        pressed_ = true;
        touches().touchBegan(MOUSE_TOUCH_ID, lastPoint_);
    } else if (pressed_) {
        pressed_ = false;
        touches().touchEnded(MOUSE_TOUCH_ID, lastPoint_);
    }
}

void InputBridge::handleKey(const SDL_KeyboardEvent& key) {
    engine::TextInput& text = engine::TextInput::instance();
    const SDL_Keycode code = key.keysym.sym;
    // Key repeat is ignored so that holding Esc goes back once. During a composition the key
    // belongs to the input method.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat && !composing_) {
        engine::Director::instance().getKeypadDispatcher().backPressed();
    } else if (code == SDLK_BACKSPACE && !composing_) {
        text.deleteBackward();
    } else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !composing_) {
        text.finish();
    } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        paste();
    }
}

void InputBridge::paste() {
    const std::string pasted = clipboard_ ? clipboard_() : readSdlClipboard();
    engine::TextInput::instance().insertText(pasted);
}

void InputBridge::handleWindow(const SDL_WindowEvent& window, engine::Application& application) {
    switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The touch is cancelled first, while the application is still in the foreground.
        cancelPress();
        application.enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: application.enterForeground(); break;
    // The release may go to another window, which would leave the finger down.
    case SDL_WINDOWEVENT_FOCUS_LOST: cancelPress(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (onResize_) onResize_();
        break;
    default: break;
    }
}

void InputBridge::cancelPress() {
    if (!pressed_) return;
    pressed_ = false;
    // No event brings a position here, so the touch is cancelled where the mouse handler last saw
    // it.
    touches().touchCancelled(MOUSE_TOUCH_ID, lastPoint_);
}

void InputBridge::installImeHook() {
    imeHooked_ = true;
    // SDL may start with text input on; the input method opens only over a focused field.
    SDL_StopTextInput();
    engine::TextInput::instance().setImeHandler([this](bool open, const engine::Rect& area) {
        // A composition left over from the previous field would go on blocking Esc, Backspace and
        // Return.
        composing_ = false;
        if (!open) {
            SDL_StopTextInput();
            return;
        }
        SDL_Rect rect = toWindow(area);
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    });
}

} // namespace app
