/*
 * Feeds hand-built SDL events to an InputBridge and checks what reaches the engine: touches,
 * background changes, the back key and typed text. The fixture runs a scene with a touch listener
 * that writes each phase and its design position as one string, so a test compares a whole gesture
 * with one list. Events go through feed(), which also expects the bridge to ask for the program to
 * go on. Director, FileUtils, UserDefault and TextInput are shared by the whole process, so SetUp
 * and TearDown put them back around each test.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "app/InputBridge.h"
#include "engine/core/Application.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace app {
namespace {

using engine::Director;
using engine::Vec2;

// Counts the background and foreground callbacks, so a test can tell one change of state from a
// repeated one.
class QuietDelegate : public engine::ApplicationDelegate {
public:
    int backgrounds = 0, foregrounds = 0;
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
};

// Stands in for a text field. It keeps what arrives in order and counts how often it was detached.
class Field : public engine::TextInputDelegate {
public:
    std::string text;
    int detached = 0;
    void insertText(const std::string& utf8) override { text += utf8; }
    void deleteBackward() override {
        // Drops one byte, which is a whole character for the ASCII "b" that the test deletes. The
        // guard matters because pop_back on an empty string is undefined.
        if (!text.empty()) text.pop_back();
    }
    void didDetach() override { ++detached; }
};

// SDL_Event is a union, so the type decides which member gets the position. For a motion event the
// button argument is unused.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// Builds key presses only. A repeat stands for the events a held key keeps sending, which SDL
// marks with a non-zero repeat field.
SDL_Event key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// Typed and composed text live in different union members. SDL_strlcpy cuts a text that is too
// long for the fixed array and still terminates it.
SDL_Event text(Uint32 type, const char* utf8) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_TEXTINPUT)
        SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    else
        SDL_strlcpy(event.edit.text, utf8, sizeof(event.edit.text));
    return event;
}

// A window of 320x480 points drawn at 640x960 pixels (high DPI) showing the 640x960 design.
class InputBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        // Going to the background flushes the preferences: keep them in the test's own folder.
        engine::FileUtils::reset();
        // The writable path is set after FileUtils::reset() and before the application exists, so
        // that the preferences flushed later go to the temporary folder.
        engine::UserDefault::reset();
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        auto owned = std::make_unique<QuietDelegate>();
        // The raw pointer is taken before the move. The application owns the delegate from then
        // on, so delegate_ is valid only while application_ lives.
        delegate_ = owned.get();
        application_ = std::make_unique<engine::Application>(std::move(owned), engine::E_RunMode::Stepped);
        Director& director = Director::instance();
        director.setFrameSize({640, 960});
        director.setDesignResolutionSize(640, 960, engine::E_ResolutionPolicy::ShowAll);
        scene_ = engine::Scene::create();
        director.runWithScene(scene_);
        listener_ = engine::TouchListener::create();
        listener_->onBegan = [this](engine::Touch& touch) {
            record("began", touch.getLocation());
            // Accepting the touch here is what lets the test expect the later phases of the same
            // touch.
            return true;
        };
        listener_->onMoved = [this](engine::Touch& touch) { record("moved", touch.getLocation()); };
        listener_->onEnded = [this](engine::Touch& touch) { record("ended", touch.getLocation()); };
        listener_->onCancelled = [this](engine::Touch& touch) { record("cancelled", touch.getLocation()); };
        director.getTouchDispatcher().addListener(listener_, 0, scene_);
        // 640 pixels over 320 points gives a scale of two, which the expected positions in the
        // tests rely on.
        bridge_.setWindowGeometry({320, 480}, {640, 960});
    }
    void TearDown() override {
        // Text input ends first, while the application still exists. The preferences are then
        // reset before the file utilities that hold their folder.
        engine::TextInput::instance().finish();
        application_.reset();
        engine::UserDefault::reset();
        engine::FileUtils::reset();
    }
    void record(const char* phase, Vec2 at) { touches_.push_back(fmt::format("{} {:g},{:g}", phase, at.x, at.y)); }
    // A false result from handle() means the program should stop, so the quit event can't be sent
    // through here.
    void feed(const SDL_Event& event) { EXPECT_TRUE(bridge_.handle(event, *application_)); }

    testing_support::TempFolder folder_;
    QuietDelegate* delegate_ = nullptr;
    std::unique_ptr<engine::Application> application_;
    engine::Scene* scene_ = nullptr;
    engine::TouchListener* listener_ = nullptr;
    InputBridge bridge_;
    std::vector<std::string> touches_;
};

TEST_F(InputBridgeTest, TheLeftButtonIsAFingerInDesignCoordinates) {
    feed(mouse(SDL_MOUSEMOTION, 10, 10)); // hovering is no touch
    feed(mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    feed(mouse(SDL_MOUSEMOTION, 160, 240));
    feed(mouse(SDL_MOUSEBUTTONDOWN, 160, 240, SDL_BUTTON_RIGHT)); // other buttons are ignored
    // The release at point (320, 480) is pixel (640, 960), and 960 - 960 gives a design y of 0.
    // The right button pressed before it neither starts a second touch nor ends this one.
    feed(mouse(SDL_MOUSEBUTTONUP, 320, 480));
    feed(mouse(SDL_MOUSEBUTTONUP, 320, 480)); // a second release ends nothing
    // Points double into pixels, and the design's y grows upwards.
    EXPECT_EQ(touches_, (std::vector<std::string>{"began 0,960", "moved 320,480", "ended 640,0"}));
}

TEST_F(InputBridgeTest, LosingTheWindowCancelsAPress) {
    feed(mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // The cancel carries the position of the press: point (100, 100) is pixel (200, 200), and 960
    // - 200 = 760. The release that follows adds nothing, because no press is left to end.
    feed(window(SDL_WINDOWEVENT_FOCUS_LOST));
    feed(mouse(SDL_MOUSEBUTTONUP, 100, 100));
    EXPECT_EQ(touches_, (std::vector<std::string>{"began 200,760", "cancelled 200,760"}));
    EXPECT_FALSE(bridge_.isPressed());
}

TEST_F(InputBridgeTest, MinimisingIsTheBackground) {
    feed(window(SDL_WINDOWEVENT_MINIMIZED));
    // Minimising already moved the application to the background, so hiding must not count again.
    // The delegate's count of one checks this.
    feed(window(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(application_->isInBackground());
    feed(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(application_->isInBackground());
    EXPECT_EQ(delegate_->backgrounds, 1);
    EXPECT_EQ(delegate_->foregrounds, 1);
    int resized = 0;
    bridge_.setResizeHandler([&] { ++resized; });
    feed(window(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_EQ(resized, 1);
}

TEST_F(InputBridgeTest, EscapeIsTheBackKeyOncePerPress) {
    int presses = 0;
    Director::instance().getKeypadDispatcher().addBackListener(scene_, [&] { ++presses; });
    feed(key(SDLK_ESCAPE));
    feed(key(SDLK_ESCAPE, KMOD_NONE, true)); // held down: the same press
    EXPECT_EQ(presses, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quit is the one event here for which handle() returns false, so it is passed directly and
    // not by feed().
    EXPECT_FALSE(bridge_.handle(quit, *application_));
}

TEST_F(InputBridgeTest, TypedComposedAndPastedTextReachTheFocusedField) {
    Field field;
    feed(text(SDL_TEXTINPUT, "lost")); // no field has the focus
    // TextInput is given the address of a local, so the field has to be detached before the test
    // body ends. The last Return does that, ahead of TearDown.
    engine::TextInput::instance().attach(&field, {{0, 0}, {100, 40}});
    feed(text(SDL_TEXTINPUT, "ab"));
    feed(key(SDLK_BACKSPACE));
    // While the input method composes, its keys are its own; only the result is typed.
    feed(text(SDL_TEXTEDITING, "にほ"));
    feed(key(SDLK_BACKSPACE));
    feed(key(SDLK_RETURN));
    feed(text(SDL_TEXTINPUT, "日本"));
    // An empty composition gives the keys back to the bridge. Without it, the paste and the final
    // Return would still count as the input method's own.
    feed(text(SDL_TEXTEDITING, ""));
    bridge_.setClipboardReader([] { return std::string("123"); });
    feed(key(SDLK_v, KMOD_LCTRL));
    feed(key(SDLK_v)); // a plain v is typed as text, not pasted
    // The text grows from "ab" to "a" by Backspace, to "a日本" by the composed result and to
    // "a日本123" by the paste. "lost" came before the attach, and the keys pressed while composing
    // left no trace.
    EXPECT_EQ(field.text, "a日本123");
    feed(key(SDLK_RETURN));
    EXPECT_EQ(field.detached, 1);
    EXPECT_EQ(engine::TextInput::instance().attached(), nullptr);
}

TEST_F(InputBridgeTest, TheInputMethodOpensOverTheField) {
    // The field's design rectangle, bottom-left (100, 860) and 200x40, is the window's (50, 30) 100x20.
    const SDL_Rect rect = bridge_.toWindow({{100, 860}, {200, 40}});
    EXPECT_EQ(rect.x, 50);
    // The rectangle's top is 860 + 40 = 900 in the design. That is 960 - 900 = 60 pixels below the
    // window's top, or 30 points.
    EXPECT_EQ(rect.y, 30);
    EXPECT_EQ(rect.w, 100);
    EXPECT_EQ(rect.h, 20);
    const Vec2 back = bridge_.toDesign(50, 30);
    EXPECT_FLOAT_EQ(back.x, 100);
    // The way back gives 900 and not 860, because the window's rectangle starts at its top-left
    // corner and the design's at its bottom-left.
    EXPECT_FLOAT_EQ(back.y, 900);
}

} // namespace
} // namespace app
