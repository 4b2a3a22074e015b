#pragma once
// Plays the game the way a player does, on the stepped clock: it starts the game on a temporary data
// folder, steps frames, taps and drags through the real touch dispatch, types through the text input,
// presses back, and waits for scenes, nodes and texts within a budget of frames. Every failure explains
// itself with the node tree and, when something was drawn, a screenshot whose path it names.
//
// A tap reaches only what a finger could reach. The node and all its ancestors must be visible and on
// the stage, and the point must lie inside the node's on-screen box. The touch then goes through the
// dispatcher; the first listener that claims it and belongs to a node (listeners without one are global
// hooks and do not count) must belong to the node itself, one of its ancestors (the layer hosting a widget
// tree, a scene forwarding to its widgets) or one of its descendants. Anything else claiming first covers
// the node: the touch is cancelled and the tap fails, naming the cover. Within the claimer, a registered
// touch-target test adds the widgets' view: the topmost touch target drawn at the point must be the node
// or lie inside it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Types.h"
#include "support/TempFolder.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace server {
class LocalServer;
}

namespace testing_support {

class GameDriver {
public:
    // Ten seconds of game time.
    static constexpr int DEFAULT_BUDGET = 600;
    // Moves a drag takes from start to end.
    static constexpr int DRAG_MOVES = 8;
    // The design size the driver assumes until the game sets its own.
    static constexpr float DESIGN_WIDTH = 640;
    static constexpr float DESIGN_HEIGHT = 960;

    // Without drawing, the stepped mode; with it, an off-screen GL surface of the design's size, still on
    // the stepped clock, whose frames failures save as screenshots.
    enum class E_Drawing { Off, On };

    // Starts the game's own start-up (the game library's createApplicationDelegate); fails the test when
    // the library brings none.
    explicit GameDriver(E_Drawing drawing = E_Drawing::Off);
    // The same on a frame of another size (a taller phone), which the game fits its design to.
    GameDriver(E_Drawing drawing, engine::Size frame);
    // Starts `delegate` instead: tests of the engine and of the driver itself.
    explicit GameDriver(std::unique_ptr<engine::ApplicationDelegate> delegate, E_Drawing drawing = E_Drawing::Off);
    // The same on a frame of another size.
    GameDriver(std::unique_ptr<engine::ApplicationDelegate> delegate, E_Drawing drawing, engine::Size frame);
    // The game's own start-up on the data folder `install` of an earlier run, left in place: the next start
    // of the same install.
    GameDriver(E_Drawing drawing, engine::Size frame, std::string install);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Absolute and ending in "/": the game's writable directory for this run.
    const std::string& dataFolder() const { return dataFolder_; }
    // Hands the data folder over, so that it outlives this run (null when it was not this run's own).
    std::unique_ptr<TempFolder> keepDataFolder() { return std::move(ownFolder_); }
    engine::Size frameSize() const { return frame_; }
    engine::Application& application() { return *application_; }
    // The local server the game talks to, on a folder of this run's data folder.
    server::LocalServer& localServer() { return *server_; }
    bool started() const { return started_; }
    // Whether the game has ended itself, as by its own quit dialog.
    bool ended() const;
    // Starts the game again on the same data folder and local server, as the next start of a new process
    // would. `between` runs once the old game has gone: the caller resets the game's own process-wide
    // services there. Whether it started.
    bool relaunch(const std::function<void()>& between);

    // Frames on the stepped clock.
    void step(int frames = 1);
    // Seconds of game time, rounded up to whole frames.
    void advance(double seconds);

    // The running scene and nodes in it, by name.
    engine::Scene* scene() const;
    // Replaces the game's first screen with an empty scene and steps until it runs: for tests of pieces that
    // need the game's start-up but none of its screens. The empty scene, or null when it never came.
    engine::Scene* quietScene();
    engine::Node* find(const std::string& name) const;

    // Touches, in design coordinates. A tap is a press and a release in the same place, a frame apart.
    ::testing::AssertionResult tap(const std::string& name);
    ::testing::AssertionResult tap(engine::Node* node);
    ::testing::AssertionResult tapAt(engine::Vec2 point);
    // A press at `from`, DRAG_MOVES moves a frame apart, and a release at `to`.
    ::testing::AssertionResult drag(const std::string& name, engine::Vec2 to);
    ::testing::AssertionResult dragBetween(engine::Vec2 from, engine::Vec2 to);

    // Text for the focused field; fails when no field has the focus.
    ::testing::AssertionResult type(const std::string& utf8);
    ::testing::AssertionResult backspace();
    void pressBack();

    // Steps until the condition holds, at most `budget` frames; the failure message holds the tree.
    ::testing::AssertionResult waitForScene(const std::string& nameOrType, int budget = DEFAULT_BUDGET);
    ::testing::AssertionResult waitForNode(const std::string& name, int budget = DEFAULT_BUDGET);
    ::testing::AssertionResult waitForText(const std::string& text, int budget = DEFAULT_BUDGET);
    ::testing::AssertionResult waitUntil(const std::string& what, const std::function<bool()>& condition,
                                         int budget = DEFAULT_BUDGET);
    // The same for a wait that may end either way: whether the condition came to hold. A condition that never
    // holds is no failure here, so nothing is described and no screenshot is saved.
    bool holdsWithin(const std::function<bool()>& condition, int budget = DEFAULT_BUDGET);
    // Whether a node showing `text` is on the stage and visible: what waitForText waits for.
    bool showsText(const std::string& text) const;
    // Steps until the condition holds, with real time between frames for the network thread, for at most
    // `maxWait` of real time; whether it came to hold.
    bool settle(const std::function<bool()>& condition, std::chrono::milliseconds maxWait = std::chrono::seconds(20));

    // What counts as something a finger would hit: by default a widget that is touch-enabled and enabled.
    // With none, only listeners decide what covers what.
    using TouchTargetTest = std::function<bool(const engine::Node&)>;
    static bool takesTouches(const engine::Node& node);
    void setTouchTargetTest(TouchTargetTest test) { touchTarget_ = std::move(test); }

    // A failure carrying `why`, the node tree and the screenshot's path (or why there is none).
    ::testing::AssertionResult failure(const std::string& why) const;

private:
    static constexpr const char* SERVER_FOLDER = "local-server";
    // Starts the game library's start-up, or fails the test when it brings none.
    void startTheGame(E_Drawing drawing);
    void start(std::unique_ptr<engine::ApplicationDelegate> delegate, E_Drawing drawing);
    void startServer();
    // One frame; false once the application stops.
    bool stepOnce();
    void launch(std::unique_ptr<engine::ApplicationDelegate> delegate);
    std::string refuseTap(const engine::Node& node, engine::Vec2 point) const;
    std::string coverAt(const engine::Node& node, engine::Vec2 point) const;
    ::testing::AssertionResult press(const engine::Node* wanted, engine::Vec2 point);
    // The moves and the release of a drag whose press went through.
    void slide(engine::Vec2 from, engine::Vec2 to);
    std::string saveScreenshot() const;

    engine::Size frame_{DESIGN_WIDTH, DESIGN_HEIGHT};
    std::unique_ptr<TempFolder> ownFolder_ = std::make_unique<TempFolder>();
    std::string dataFolder_ = ownFolder_->path();
    std::unique_ptr<server::LocalServer> server_;
    std::unique_ptr<engine::Application> application_;
    TouchTargetTest touchTarget_ = takesTouches;
    E_Drawing drawing_ = E_Drawing::Off;
    bool started_ = false;
};

} // namespace testing_support
