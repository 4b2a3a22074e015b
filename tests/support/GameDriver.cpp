/*
 * Runs a whole game inside a test, with its own local server, and drives it by frames, touches and
 * text. Each constructor ends in start(), which resets the engine's services, brings up the server
 * and then launches the application; relaunch() repeats the reset and the launch but keeps the
 * server and the data folder. Frames pass through stepOnce(), on which the taps, drags and waits
 * are built. Touches begin in press(), which leaves the finger down for its caller to release.
 * Refused input and expired waits come back through failure(), which adds the node tree and a note
 * about the screenshot.
 */
#include "support/GameDriver.h"

#include "GameConstants.h"
#include "lib/orm/GameDataManager.h"
#include "engine/widgets/Widget.h"
#include "server/LocalServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/AudioEngine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontCache.h"
#include "engine/text/Label.h"
#include "support/NodeTree.h"

namespace testing_support {

namespace {

// The driver's finger, the same as the mouse's in the program.
constexpr int FINGER = 0;

// Stands in when the game library brings no start-up: starting fails, and the test with it.
class NoGame : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override { return false; }
};

engine::TouchDispatcher& touches() { return engine::Director::instance().getTouchDispatcher(); }

std::string describeNode(const engine::Node& node) {
    return node.getName().empty() ? fmt::format("a {}", node.typeName())
                                  : fmt::format("{} \"{}\"", node.typeName(), node.getName());
}

std::string describePoint(engine::Vec2 point) { return fmt::format("({:g}, {:g})", point.x, point.y); }

// The first claimer of the live touch that belongs to a node: the one that decides where the touch went.
const engine::Node* firstOwner(const std::vector<engine::TouchListener*>& claimers) {
    // Listeners without an owner are passed over: for claimers with owners none, A, B the answer
    // is A. Null means that no claimer belongs to a node, and press() accepts the touch then.
    for (const engine::TouchListener* listener : claimers)
        if (const engine::Node* owner = listener->getOwner()) return owner;
    return nullptr;
}

std::string artifactFolder() {
    // An empty variable counts as unset, so both fall back to a folder below the working
    // directory.
    const char* chosen = std::getenv("MQ_TEST_ARTIFACTS");
    return chosen && *chosen ? chosen : (std::filesystem::current_path() / "test-artifacts").string();
}

// Every engine service starts anew, so that no test sees what another left behind.
void resetEngine() {
    engine::Director::reset();
    engine::NotificationCenter::reset();
    engine::AudioEngine::reset();
    engine::SpriteFrameCache::reset();
    engine::TextureCache::reset();
    engine::FontCache::reset();
    engine::UserDefault::reset();
    engine::FileUtils::reset();
}

// Labels show their text to waits and tree printouts.
const bool gLabelsRead = [] {
    // The variable exists for its initialiser, which registers the reader once per process,
    // however many drivers are made. An empty optional says that the node is no label, unlike a
    // label whose text is empty.
    addTextReader([](const engine::Node& node) -> std::optional<std::string> {
        if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getString();
        return std::nullopt;
    });
    return true;
}();

} // namespace

GameDriver::GameDriver(E_Drawing drawing) : GameDriver(drawing, {DESIGN_WIDTH, DESIGN_HEIGHT}) {}

GameDriver::GameDriver(E_Drawing drawing, engine::Size frame) : frame_(frame) { startTheGame(drawing); }

// Naming both members here replaces their defaults in the class: no temporary folder is made, and
// dataFolder_ does not read its path through the null ownFolder_.
GameDriver::GameDriver(E_Drawing drawing, engine::Size frame, std::string install)
    : frame_(frame), ownFolder_(nullptr), dataFolder_(std::move(install)) {
    // Callers rely on the closing slash: "/data/run" becomes "/data/run/". An empty path stays
    // empty, as back() needs at least one character.
    if (!dataFolder_.empty() && dataFolder_.back() != '/') dataFolder_ += '/';
    startTheGame(drawing);
}

GameDriver::GameDriver(std::unique_ptr<engine::ApplicationDelegate> delegate, E_Drawing drawing) {
    start(std::move(delegate), drawing);
}

GameDriver::GameDriver(std::unique_ptr<engine::ApplicationDelegate> delegate, E_Drawing drawing, engine::Size frame)
    : frame_(frame) {
    start(std::move(delegate), drawing);
}

void GameDriver::startTheGame(E_Drawing drawing) {
    if (createApplicationDelegate) {
        if (auto delegate = createApplicationDelegate()) {
            start(std::move(delegate), drawing);
            return;
        }
    }
    // This failure is recorded without leaving the constructor, so a delegate is still launched:
    // application_ has to exist for step() and application(), which use it unchecked.
    ADD_FAILURE() << "the game library provides no start-up (createApplicationDelegate)";
    start(std::make_unique<NoGame>(), drawing);
}

void GameDriver::start(std::unique_ptr<engine::ApplicationDelegate> delegate, E_Drawing drawing) {
    drawing_ = drawing;
    // A field still focused from an earlier test is let go before the reset takes away the scenes
    // around it.
    engine::TextInput::instance().finish();
    resetEngine();
    // The server comes up before the launch, so that the hosts and the key are in place when the
    // game's own start-up code runs.
    startServer();
    launch(std::move(delegate));
}

bool GameDriver::ended() const { return engine::Director::instance().hasEnded(); }

// The old application goes first, then the services it used, and only then does `between` run. The
// drawing mode and frame size of the first start are kept. The new delegate comes from the game
// library, even in a driver that was constructed with a delegate of its own.
bool GameDriver::relaunch(const std::function<void()>& between) {
    engine::TextInput::instance().finish();
    application_.reset();
    resetEngine();
    if (between) between();
    auto delegate = createApplicationDelegate ? createApplicationDelegate() : nullptr;
    launch(delegate ? std::move(delegate) : std::make_unique<NoGame>());
    return started_;
}

void GameDriver::launch(std::unique_ptr<engine::ApplicationDelegate> delegate) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The paths and sizes are set on every launch because the reset before it discards them, and
    // they must be ready before the application starts.
    files.setWritablePath(dataFolder_);
    files.setSearchPaths({MQ_ASSETS_DIR});
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(frame_);
    director.setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::E_ResolutionPolicy::ShowAll);
    std::unique_ptr<engine::DisplayHost> display;
    if (drawing_ == E_Drawing::On) {
        display = engine::DisplayHost::createOffscreen(frame_);
        // The expectation does not stop the test: without a display the run goes on in stepped
        // mode, already marked as failed.
        EXPECT_TRUE(display) << "drawing needs an off-screen GLES2 context (SDL_VIDEODRIVER=offscreen)";
        // Only screenshots look at the pixels: the frames in between are visited but left undrawn.
        if (display) display->setDrawOnRead(true);
    }
    const engine::E_RunMode mode = display ? engine::E_RunMode::Offscreen : engine::E_RunMode::Stepped;
    application_ = std::make_unique<engine::Application>(std::move(delegate), mode, std::move(display));
    started_ = application_->launch();
}

void GameDriver::startServer() {
    server::Settings settings;
    // The server's data lies inside the data folder, so a later run on the same install finds the
    // server's state along with the game's.
    settings.dataDir = std::filesystem::path(dataFolder_) / SERVER_FOLDER;
    settings.contentDir = MQ_ASSETS_DIR;
    server_ = std::make_unique<server::LocalServer>();
    // After a failed start the hosts and the key stay as they were, and the launch still follows.
    if (!server_->start(settings)) {
        ADD_FAILURE() << "the local server did not start";
        return;
    }
    ConfigureProductionHosts(server_->address() + "/", server_->address() + "/contents/");
    // The key is taken from the running server, so that both sides hold the same one.
    lib::orm::ConfigurePreSessionKey(server_->apiKey());
}

GameDriver::~GameDriver() {
    // A focused field belongs to the scenes that are about to go.
    engine::TextInput::instance().finish();
    application_.reset();
    resetEngine();
    // The server stops after the game that talks to it has gone. ownFolder_ is declared before the
    // server and the application, so it is destroyed after both.
    if (server_) server_->stop();
}

// Stops early without a word when the application stops; a caller that cares asks ended(). Zero or
// fewer frames do nothing.
void GameDriver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        if (!stepOnce()) return;
}

bool GameDriver::stepOnce() {
    // A drawn frame is never shorter than a device's: whatever the game waits for on other threads (the
    // server's answers, files read and decoded, the computer player's search) gets at least the real time
    // it would get on a phone, however quickly the frames themselves are made.
    const auto deviceFrame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(engine::Application::STEPPED_FRAME));
    // The clock is read before the frame, so the sleep only fills up the rest: at 60 frames a
    // second, a frame made in 5 ms is followed by about 11.7 ms of sleep, and one that took 20 ms
    // by none. Stepped mode does not sleep at all.
    const auto started = std::chrono::steady_clock::now();
    if (!application_->step()) return false;
    if (application_->getRunMode() == engine::E_RunMode::Offscreen)
        std::this_thread::sleep_until(started + deviceFrame);
    return true;
}

void GameDriver::advance(double seconds) {
    // A whisker below a whole frame still counts as that frame: 0.5 s is 30 frames, not 31.
    constexpr double ROUNDING = 1e-9;
    // At 60 frames a second, 0.51 s is 30.6 frames and becomes 31, while 0 s stays at no frames.
    step(static_cast<int>(std::ceil(seconds / engine::Application::STEPPED_FRAME - ROUNDING)));
}

engine::Scene* GameDriver::scene() const { return engine::Director::instance().getRunningScene(); }

engine::Scene* GameDriver::quietScene() {
    engine::Scene* quiet = engine::Scene::create();
    engine::Director::instance().replaceScene(quiet);
    // The new scene need not be running straight after the request, so up to ten frames are given
    // for the change.
    for (int frame = 0; frame < 10 && scene() != quiet; ++frame) step();
    return scene() == quiet ? quiet : nullptr;
}

engine::Node* GameDriver::find(const std::string& name) const { return findByName(scene(), name); }

::testing::AssertionResult GameDriver::tap(const std::string& name) {
    engine::Node* node = find(name);
    if (!node) return failure(fmt::format("cannot tap \"{}\": no such node", name));
    return tap(node);
}

::testing::AssertionResult GameDriver::tap(engine::Node* node) {
    // The node must not be null. A box at (100, 200) of 80 by 40 is tapped at (140, 220).
    const engine::Rect box = worldBox(*node);
    const engine::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    // Asked before anything is sent, so a refused tap leaves the game untouched.
    if (const std::string refused = refuseTap(*node, centre); !refused.empty())
        return failure(fmt::format("cannot tap {}: {}", describeNode(*node), refused));
    if (auto pressed = press(node, centre); !pressed) return pressed;
    // The game may destroy the node during this frame, so the release uses the point worked out
    // earlier and not the node.
    step();
    touches().touchEnded(FINGER, centre);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::tapAt(engine::Vec2 point) {
    // With no wanted node, whichever listener claims the touch is accepted, and none of the checks
    // in refuseTap() apply.
    if (auto pressed = press(nullptr, point); !pressed) return pressed;
    step();
    touches().touchEnded(FINGER, point);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::drag(const std::string& name, engine::Vec2 to) {
    engine::Node* node = find(name);
    if (!node) return failure(fmt::format("cannot drag \"{}\": no such node", name));
    const engine::Rect box = worldBox(*node);
    const engine::Vec2 from{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    // Only the starting point is checked; `to` may lie anywhere, even off the screen.
    if (const std::string refused = refuseTap(*node, from); !refused.empty())
        return failure(fmt::format("cannot drag {}: {}", describeNode(*node), refused));
    if (auto pressed = press(node, from); !pressed) return pressed;
    slide(from, to);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::dragBetween(engine::Vec2 from, engine::Vec2 to) {
    if (auto pressed = press(nullptr, from); !pressed) return pressed;
    slide(from, to);
    return ::testing::AssertionSuccess();
}

void GameDriver::slide(engine::Vec2 from, engine::Vec2 to) {
    // Starts at 1 because the press already put the finger at `from`. From (0, 0) to (80, 0) the
    // moves land on 10, 20 and so on up to 80. The cast matters: whole-number division would give
    // 0 for every move but the last.
    for (int move = 1; move <= DRAG_MOVES; ++move) {
        step();
        touches().touchMoved(FINGER, from + (to - from) * (float(move) / DRAG_MOVES));
    }
    // The release gets a frame of its own after the last move, which makes nine frames for eight
    // moves.
    step();
    touches().touchEnded(FINGER, to);
}

// An empty answer lets the tap go ahead; otherwise it is the first reason found, worded to follow
// "cannot tap X: ".
std::string GameDriver::refuseTap(const engine::Node& node, engine::Vec2 point) const {
    if (!isWithin(&node, scene())) return "it is not in the running scene";
    // Walks up through the parents, so that the message can name the hidden ancestor and not just
    // the node.
    for (const engine::Node* at = &node; at; at = at->getParent())
        if (!at->isVisible()) return at == &node ? "it is hidden" : "it is inside hidden " + describeNode(*at);
    if (!node.isRunning()) return "it is not on the stage";
    const engine::Director& director = engine::Director::instance();
    const engine::Rect screen{director.getVisibleOrigin(), director.getVisibleSize()};
    if (!screen.contains(point)) return "its centre " + describePoint(point) + " is off the screen";
    return coverAt(node, point);
}

bool GameDriver::takesTouches(const engine::Node& node) {
    // A node that is no widget never counts here, even if it listens for touches; press() notices
    // such a cover by who claims the touch.
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(&node);
    return widget && widget->isTouchEnabled() && widget->isEnabled();
}

std::string GameDriver::coverAt(const engine::Node& node, engine::Vec2 point) const {
    // An empty test switches this check off and leaves covers to press().
    if (!touchTarget_) return "";
    const std::vector<engine::Node*> drawn = inDrawingOrder(scene());
    // From the top down to the node itself: the first touch target there that holds the point covers it.
    for (auto at = drawn.rbegin(); at != drawn.rend(); ++at) {
        const engine::Node* other = *at;
        // Reaching the node or something inside it ends the search, as whatever is drawn earlier
        // lies beneath. With siblings A, node, C drawn in that order, C is examined and A never
        // is.
        if (isWithin(other, &node)) return "";
        // The node's ancestors are skipped: their boxes usually hold the point too, but they
        // contain the node and do not cover it.
        if (isWithin(&node, other) || !isShown(*other) || !touchTarget_(*other)) continue;
        if (worldBox(*other).contains(point)) return "it is covered by " + describeNode(*other);
    }
    return "";
}

::testing::AssertionResult GameDriver::press(const engine::Node* wanted, engine::Vec2 point) {
    const engine::Scene* running = scene();
    if (running && running->isTransition()) return failure("cannot touch while a transition runs");
    if (!touches().isEnabled()) return failure("cannot touch: touches are switched off");
    // Who claims a touch is known only once it has begun, so every failure below has to take the
    // finger off again.
    touches().touchBegan(FINGER, point);
    const std::vector<engine::TouchListener*> claimers = touches().claimersOf(FINGER);
    if (claimers.empty()) {
        touches().touchEnded(FINGER, point);
        return failure("nothing took the touch at " + describePoint(point));
    }
    const engine::Node* owner = firstOwner(claimers);
    // Either direction of kinship will do: a layer may claim for the widget inside it, or a child
    // for the node around it.
    if (wanted && owner && !isWithin(owner, wanted) && !isWithin(wanted, owner)) {
        // Cancelled and not ended, so that the cover does not take this for a completed tap.
        touches().touchCancelled(FINGER, point);
        return failure(fmt::format("cannot tap {}: it is covered by {}, which took the touch at {}",
                                   describeNode(*wanted), describeNode(*owner), describePoint(point)));
    }
    // The touch is still down here; the caller must end it.
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::type(const std::string& utf8) {
    engine::TextInput& input = engine::TextInput::instance();
    if (!input.attached()) return failure("cannot type \"" + utf8 + "\": no text field has the focus");
    input.insertText(utf8);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameDriver::backspace() {
    engine::TextInput& input = engine::TextInput::instance();
    if (!input.attached()) return failure("cannot delete: no text field has the focus");
    input.deleteBackward();
    return ::testing::AssertionSuccess();
}

void GameDriver::pressBack() { engine::Director::instance().getKeypadDispatcher().backPressed(); }

::testing::AssertionResult GameDriver::waitUntil(const std::string& what, const std::function<bool()>& condition,
                                                 int budget) {
    if (holdsWithin(condition, budget)) return ::testing::AssertionSuccess();
    return failure(fmt::format("waited {} frames for {}", budget, what));
}

bool GameDriver::holdsWithin(const std::function<bool()>& condition, int budget) {
    // The condition is asked before the first frame, so a budget of 0 asks once and a budget of 3
    // asks up to four times around three frames. The budget must not be negative, since the count
    // is compared for equality.
    for (int frame = 0;; ++frame) {
        if (condition()) return true;
        if (frame == budget || !stepOnce()) return false;
    }
}

// The limit is real time and not frames, so an application that has stopped does not end the wait
// early.
bool GameDriver::settle(const std::function<bool()>& condition, std::chrono::milliseconds maxWait) {
    const auto end = std::chrono::steady_clock::now() + maxWait;
    while (!condition() && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more because the loop may have ended on the clock; the condition must bear being
    // called again after it held.
    return condition();
}

::testing::AssertionResult GameDriver::waitForScene(const std::string& nameOrType, int budget) {
    return waitUntil(
        "the scene " + nameOrType,
        [&] {
            const engine::Scene* running = scene();
            // A transition is itself the running scene while it lasts, and press() refuses touches
            // during it, so the wait goes on until the target scene runs alone.
            return running && !running->isTransition() &&
                   (running->getName() == nameOrType || nameOrType == running->typeName());
        },
        budget);
}

::testing::AssertionResult GameDriver::waitForNode(const std::string& name, int budget) {
    return waitUntil(
        "the node \"" + name + "\" to show",
        [&] {
            // Looked up afresh on each frame, as the node may appear late or be replaced along
            // with its scene.
            const engine::Node* node = find(name);
            return node && isShown(*node);
        },
        budget);
}

::testing::AssertionResult GameDriver::waitForText(const std::string& text, int budget) {
    return waitUntil(
        "the text \"" + text + "\" to show", [&] { return showsText(text); }, budget);
}

bool GameDriver::showsText(const std::string& text) const {
    const engine::Node* node = findByText(scene(), text);
    return node && isShown(*node);
}

::testing::AssertionResult GameDriver::failure(const std::string& why) const {
    return ::testing::AssertionFailure() << why << "\nthe running scene:\n"
                                         << describeTree(scene()) << saveScreenshot();
}

std::string GameDriver::saveScreenshot() const {
    if (!application_ || application_->getRunMode() == engine::E_RunMode::Stepped)
        return "no screenshot: nothing is drawn on the stepped clock\n";
    // Counts across all drivers in the process, so two failures in one test get different file
    // names.
    static int taken = 0;
    // Null when no test is running, as in set-up shared by a suite.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "driver";
    const std::filesystem::path folder = artifactFolder();
    std::error_code ignored;
    // The error is dropped here because a missing folder shows itself when the picture cannot be
    // written.
    std::filesystem::create_directories(folder, ignored);
    std::string file = fmt::format("{}-{}.png", name, ++taken);
    // A name such as "Sizes/Driver.Taps/0-1.png" would otherwise point into folders that do not
    // exist; it becomes "Sizes_Driver.Taps_0-1.png".
    std::replace(file.begin(), file.end(), '/', '_'); // parameterised tests
    const std::string path = (folder / file).string();
    if (!application_->saveScreenshot(path)) return "no screenshot: reading the frame back failed\n";
    return "screenshot: " + path + "\n";
}

} // namespace testing_support
