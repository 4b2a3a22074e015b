/*
 * Tests the driver that other tests use to play the game: finding nodes, tapping, dragging,
 * typing, waiting and the text of its failures. SmallGame puts one node "ok" on a scene, and its
 * listeners write what they hear into heard_, so a test sees both what the driver reports and who
 * received the touch. Further nodes are laid over, around or under "ok" to decide whether a tap
 * may reach it. The last fixture runs the same game with drawing on, to check when screenshots are
 * saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Layout.h"
#include "support/GameDriver.h"
#include "support/NodeTree.h"
#include "support/TempFolder.h"

namespace testing_support {
namespace {

using engine::Director;
using engine::Node;
using engine::Vec2;

// A node showing a text, the way labels will.
class Caption : public Node {
public:
    // The caption is autoreleased, so the caller must add it to a parent or retain it to keep it.
    static Caption* create(const std::string& text) {
        Caption* caption = engine::makeAutoreleased<Caption>();
        caption->text = text;
        return caption;
    }
    const char* typeName() const override { return "Caption"; }
    std::string text;
};

// The initialiser runs before main, so the reader is registered before the first test; the bool
// exists just to have something to initialise. For a node of another type the reader returns
// nothing, which differs from an empty text.
const bool gCaptionsRead = [] {
    addTextReader([](const Node& node) -> std::optional<std::string> {
        if (auto caption = dynamic_cast<const Caption*>(&node)) return caption->text;
        return std::nullopt;
    });
    return true;
}();

// A scene with a button-like node "ok" at (100, 100) sized 80x40 that records what its listener hears.
class SmallGame : public engine::ApplicationDelegate {
public:
    // Must be set before the first touch, since the listeners use it without a check. Both
    // makeGame functions set it before handing the game over.
    std::vector<std::string>* heard = nullptr;
    bool applicationDidFinishLaunching() override {
        engine::Scene* scene = engine::Scene::create();
        scene->setName("title");
        Node* ok = Node::create();
        ok->setName("ok");
        ok->setPosition(100, 100);
        ok->setContentSize({80, 40});
        scene->addChild(ok);
        Director::instance().runWithScene(scene);
        listen(ok, 0, "ok");
        return true;
    }
    // A one-by-one listener for `node` that claims touches inside its box and swallows them.
    engine::TouchListener* listen(Node* node, int priority, const std::string& who) {
        // The listener keeps raw pointers to this game and to the node, so both must be alive
        // whenever a touch arrives.
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->setSwallowTouches(true);
        listener->onBegan = [this, node, who](engine::Touch& touch) {
            // A touch outside the box is declined without an entry in the journal, so "began"
            // stands for a claimed touch.
            if (!worldBox(*node).contains(touch.getLocation())) return false;
            heard->push_back(who + " began");
            return true;
        };
        listener->onMoved = [this, who](engine::Touch&) { heard->push_back(who + " moved"); };
        listener->onEnded = [this, who](engine::Touch&) { heard->push_back(who + " ended"); };
        listener->onCancelled = [this, who](engine::Touch&) { heard->push_back(who + " cancelled"); };
        Director::instance().getTouchDispatcher().addListener(listener, priority, node);
        return listener;
    }
};

class GameDriverTest : public ::testing::Test {
protected:
    // Calls makeGame while the members are being built, which works because driver_ is declared
    // last. heard_ and game_ are ready by then; were game_ declared after driver_, its nullptr
    // initialiser would wipe the pointer makeGame had just stored.
    GameDriverTest() : driver_(makeGame()) {}
    std::unique_ptr<engine::ApplicationDelegate> makeGame() {
        auto game = std::make_unique<SmallGame>();
        game->heard = &heard_;
        // Ownership goes to the driver, and this plain pointer lets tests add listeners later. It
        // is valid as long as the driver keeps the game.
        game_ = game.get();
        return game;
    }
    // A full-screen layer on top, the way a dialog comes in.
    Node* addDialog(int priority) {
        Node* dialog = Node::create();
        dialog->setName("dialog");
        dialog->setContentSize({640, 960});
        // Order 10 draws the dialog above "ok", which was added without an order of its own.
        driver_.scene()->addChild(dialog, 10);
        game_->listen(dialog, priority, "dialog");
        return dialog;
    }

    std::vector<std::string> heard_;
    SmallGame* game_ = nullptr;
    GameDriver driver_;
};

// A budget of 0 frames is enough for the title, so the scene already runs after the start. The
// count of 30 is 0.5 s at 60 frames a second and shows that neither the start nor that wait used a
// frame.
TEST_F(GameDriverTest, StartsTheGameOnAFreshDataFolder) {
    ASSERT_TRUE(driver_.started());
    EXPECT_EQ(engine::FileUtils::getInstance().getWritablePath(), driver_.dataFolder());
    EXPECT_TRUE(engine::FileUtils::getInstance().isDirectoryExist(driver_.dataFolder()));
    EXPECT_EQ(driver_.dataFolder().back(), '/');
    EXPECT_TRUE(driver_.waitForScene("title", 0));
    driver_.advance(0.5);
    EXPECT_EQ(Director::instance().getFrameCount(), 30u);
}

// One tap is heard as a began and an ended. An unknown name gives a failed result with a reason
// instead of stopping the test.
TEST_F(GameDriverTest, TapsANodeByNameThroughTheTouchDispatch) {
    ASSERT_TRUE(driver_.tap("ok"));
    EXPECT_EQ(heard_, (std::vector<std::string>{"ok began", "ok ended"}));
    const auto missing = driver_.tap("cancel");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no such node"), std::string::npos);
}

TEST_F(GameDriverTest, AHiddenNodeCannotBeTapped) {
    Node* ok = driver_.find("ok");
    ok->setVisible(false);
    EXPECT_FALSE(driver_.tap("ok"));
    ok->setVisible(true);
    // Hidden through an ancestor: move it into a hidden panel.
    Node* panel = Node::create();
    panel->setName("panel");
    panel->setVisible(false);
    driver_.scene()->addChild(panel);
    // Holds the node while it has no parent: removal gives up the old parent's reference, and
    // without this one the node could be destroyed before the panel takes it.
    ok->retain();
    ok->removeFromParentAndCleanup(false);
    panel->addChild(ok);
    ok->release();
    const auto refused = driver_.tap("ok");
    EXPECT_FALSE(refused);
    EXPECT_NE(std::string(refused.message()).find("inside hidden Node \"panel\""), std::string::npos)
        << refused.message();
    // Covers both refused taps: the driver noticed the hidden node before it sent a touch.
    EXPECT_TRUE(heard_.empty());
}

// Priority -10001 puts the dialog ahead of "ok" at 0, and swallowing keeps the touch from "ok".
// The driver sees that the wrong node claimed it and ends with a cancel, so the failed tap does
// not press the dialog.
TEST_F(GameDriverTest, ACoveredNodeCannotBeTappedAndTheCoverGetsACancel) {
    addDialog(-10001);
    const auto covered = driver_.tap("ok");
    EXPECT_FALSE(covered);
    const std::string message = covered.message();
    EXPECT_NE(message.find("covered by Node \"dialog\""), std::string::npos) << message;
    // The failure shows the tree.
    EXPECT_NE(message.find("Scene \"title\""), std::string::npos) << message;
    // The failure lists the wanted node with its place and size, so a reader can see what lies
    // over it.
    EXPECT_NE(message.find("Node \"ok\" at (100, 100) size 80x40"), std::string::npos) << message;
    EXPECT_EQ(heard_, (std::vector<std::string>{"dialog began", "dialog cancelled"}));
    // The dialog itself takes the tap.
    heard_.clear();
    ASSERT_TRUE(driver_.tap("dialog"));
    EXPECT_EQ(heard_, (std::vector<std::string>{"dialog began", "dialog ended"}));
}

// The claiming node is an ancestor of "ok" here, not a sibling as the dialog is, so the tap counts
// as delivered. The scene swallows it, and "ok" itself hears nothing.
TEST_F(GameDriverTest, ALayerHostingTheNodeMayTakeTheTouchForIt) {
    // A layer that claims first and forwards, like a widget host or a scene handling touches itself.
    game_->listen(driver_.scene(), -1, "scene");
    ASSERT_TRUE(driver_.tap("ok"));
    EXPECT_EQ(heard_, (std::vector<std::string>{"scene began", "scene ended"}));
}

TEST_F(GameDriverTest, ATouchTargetDrawnAboveCoversTheNode) {
    Node* sheet = Node::create();
    sheet->setName("sheet");
    sheet->setPosition(50, 50);
    sheet->setContentSize({300, 300});
    // Order 5 is above "ok", yet the sheet has no listener and so cannot take a touch.
    driver_.scene()->addChild(sheet, 5);
    // Without the widgets' view only listeners count: the plain sheet covers nothing.
    EXPECT_TRUE(driver_.tap("ok"));
    // From here on the driver also treats the sheet as a touch target, and the same tap fails
    // although no listener has changed.
    driver_.setTouchTargetTest([](const Node& node) { return node.getName() == "sheet"; });
    const auto covered = driver_.tap("ok");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered by Node \"sheet\""), std::string::npos);
    // Under the node it covers nothing.
    sheet->setLocalZOrder(-1);
    EXPECT_TRUE(driver_.tap("ok"));
}

TEST_F(GameDriverTest, ATouchEnabledWidgetAboveCoversTheNodeByDefault) {
    engine::ui::Layout* panel = engine::ui::Layout::create();
    panel->setName("panel");
    // With the anchor at its corner the panel spans 50 to 350 on both axes, which includes the
    // position of "ok" at (100, 100).
    panel->setAnchorPoint({0, 0});
    panel->setPosition(50, 50);
    panel->setContentSize({300, 300});
    driver_.scene()->addChild(panel, 5);
    EXPECT_TRUE(driver_.tap("ok")) << "a panel that takes no touches covers nothing";
    // The one change between the two taps, so it alone turns the panel into a cover, without a
    // target test set by this case.
    panel->setTouchEnabled(true);
    const auto covered = driver_.tap("ok");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("panel"), std::string::npos) << covered.message();
}

// (600, 900) lies outside the box of "ok", so no listener claims it, while (110, 110) lies inside.
// With the dispatcher off even the tap by name fails, since its touch reaches nobody.
TEST_F(GameDriverTest, NobodyTakingATouchIsAFailure) {
    EXPECT_FALSE(driver_.tapAt({600, 900}));
    ASSERT_TRUE(driver_.tapAt({110, 110}));
    EXPECT_EQ(heard_, (std::vector<std::string>{"ok began", "ok ended"}));
    Director::instance().getTouchDispatcher().setEnabled(false);
    EXPECT_FALSE(driver_.tap("ok"));
}

// The listener hears one began, DRAG_MOVES moves and one ended, hence DRAG_MOVES + 2 entries. The
// target (400, 400) is outside the node's box; having claimed the touch at the start, "ok" still
// hears it to the end.
TEST_F(GameDriverTest, DragsMoveFrameByFrame) {
    const uint64_t before = Director::instance().getFrameCount();
    ASSERT_TRUE(driver_.drag("ok", {400, 400}));
    EXPECT_EQ(Director::instance().getFrameCount() - before, uint64_t(GameDriver::DRAG_MOVES + 1));
    // Has to stop the test on a mismatch, because the lines below index into the vector.
    ASSERT_EQ(heard_.size(), std::size_t(GameDriver::DRAG_MOVES + 2));
    EXPECT_EQ(heard_.front(), "ok began");
    EXPECT_EQ(heard_[1], "ok moved");
    EXPECT_EQ(heard_.back(), "ok ended");
}

TEST_F(GameDriverTest, WaitsWithinABudgetOfFrames) {
    Node* scene = driver_.scene();
    // The delay of 0.5 s is about 30 frames. The first wait gives up after 10, and the second adds
    // up to 30 more, enough to reach it.
    scene->scheduleOnce(
        [scene](float) {
            scene->addChild(Caption::create("ようこそ, welcome"));
            Node* later = Node::create();
            later->setName("later");
            scene->addChild(later);
        },
        "show", 0.5f);
    const auto tooSoon = driver_.waitForNode("later", 10);
    EXPECT_FALSE(tooSoon);
    EXPECT_NE(std::string(tooSoon.message()).find("waited 10 frames for the node \"later\""), std::string::npos);
    // This driver was made without drawing, and the message says so instead of naming a picture.
    EXPECT_NE(std::string(tooSoon.message()).find("no screenshot"), std::string::npos);
    EXPECT_TRUE(driver_.waitForNode("later", 30));
    // Needs no further frame, as the caption was added in the same callback as "later". A part of
    // the text is enough to match.
    EXPECT_TRUE(driver_.waitForText("welcome", 0));
    EXPECT_NE(describeTree(driver_.scene()).find("Caption at (0, 0) size 0x0 text \"ようこそ, welcome\""),
              std::string::npos);
    EXPECT_FALSE(driver_.waitForText("goodbye", 5));
    driver_.find("later")->setVisible(false);
    // A node that exists but is hidden does not satisfy the wait.
    EXPECT_FALSE(driver_.waitForNode("later", 1));
    // A new scene counts once it runs.
    engine::Scene* next = engine::Scene::create();
    next->setName("menu");
    // The replacement takes effect with the next frame, so a budget of 0 still finds the old scene
    // and a budget of 1 finds the new one.
    Director::instance().replaceScene(next);
    EXPECT_FALSE(driver_.waitForScene("menu", 0));
    EXPECT_TRUE(driver_.waitForScene("menu", 1));
}

TEST_F(GameDriverTest, TypesIntoTheFocusedFieldAndPressesBack) {
    struct Field : engine::TextInputDelegate {
        std::string text;
        void insertText(const std::string& utf8) override { text += utf8; }
        // Drops one byte, which is a whole character here because the last one typed is "x"; the
        // two before it take three bytes each in UTF-8.
        void deleteBackward() override { text.pop_back(); }
    } field;
    // No field has the focus yet, so typing has nowhere to go and must report failure.
    EXPECT_FALSE(driver_.type("abc"));
    engine::TextInput::instance().attach(&field, {});
    ASSERT_TRUE(driver_.type("名前x"));
    ASSERT_TRUE(driver_.backspace());
    EXPECT_EQ(field.text, "名前");
    // The field is a local of this test, so it has to be detached before it goes out of scope and
    // leaves the text input with a dangling pointer.
    engine::TextInput::instance().detach(&field);

    int backs = 0;
    Director::instance().getKeypadDispatcher().addBackListener(driver_.scene(), [&] { ++backs; });
    driver_.pressBack();
    EXPECT_EQ(backs, 1);
}

} // namespace
} // namespace testing_support

namespace testing_support {
namespace {

// Where the driver saves its screenshots.
constexpr const char* ARTIFACTS = "MQ_TEST_ARTIFACTS";

// The small game on an off-screen surface, two frames in.
class GameDriverDrawingTest : public ::testing::Test {
protected:
    // The two frames give the surface something drawn before a test can ask for a screenshot.
    void SetUp() override {
        ASSERT_TRUE(driver_.started());
        driver_.step(2);
    }
    static std::unique_ptr<engine::ApplicationDelegate> makeGame(std::vector<std::string>* heard) {
        auto game = std::make_unique<SmallGame>();
        game->heard = heard;
        return game;
    }

    // Declared before driver_, whose initialiser takes its address, and destroyed after it, so the
    // game's pointer holds throughout.
    std::vector<std::string> heard_;
    GameDriver driver_{makeGame(&heard_), GameDriver::E_Drawing::On};
};

TEST_F(GameDriverDrawingTest, AFailureSavesAScreenshotAndNamesIt) {
    const std::string message = driver_.waitForNode("never", 1).message();
    const std::string marker = "screenshot: ";
    const std::size_t at = message.find(marker);
    ASSERT_NE(at, std::string::npos) << message;
    // The path runs from the end of the marker to the end of its line. With the 12 characters of
    // the marker at 20 and the line break at 50, it starts at 32 and is 50 - 20 - 12 = 18 long.
    // Without a line break the length becomes huge and substr cuts it at the end of the message.
    const std::string path = message.substr(at + marker.size(), message.find('\n', at) - at - marker.size());
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(path)) << path;
    // Takes away the picture this test caused, so that it does not stay among the results of real
    // failures.
    engine::FileUtils::removeFile(path);
}

TEST_F(GameDriverDrawingTest, AWaitThatMayEndEitherWaySavesNoScreenshot) {
    TempFolder shots;
    const char* chosen = std::getenv(ARTIFACTS);
    // Copied before setenv, which may invalidate the text getenv returned. Afterwards `chosen`
    // serves just to tell whether the variable was set.
    const std::string before = chosen ? chosen : "";
    ASSERT_EQ(::setenv(ARTIFACTS, shots.path().c_str(), 1), 0);
    // The condition can never hold, so this wait uses up its frame and returns false, and the
    // fresh folder must still be empty. The same miss through waitForText then has to leave a file
    // there.
    EXPECT_FALSE(driver_.holdsWithin([&] { return driver_.showsText("never"); }, 1));
    EXPECT_TRUE(std::filesystem::is_empty(shots.path())) << "a wait allowed to fail is no failure";
    EXPECT_FALSE(driver_.waitForText("never", 1));
    EXPECT_FALSE(std::filesystem::is_empty(shots.path())) << "a failed wait still shows what was drawn";
    // The environment belongs to the whole process, so the variable returns to its earlier value,
    // or to being unset, for the tests that follow.
    if (chosen)
        ::setenv(ARTIFACTS, before.c_str(), 1);
    else
        ::unsetenv(ARTIFACTS);
}

} // namespace
} // namespace testing_support
