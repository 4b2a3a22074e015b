/*
 * Checks how layout files become node trees and how their timelines run, chain, complete and end.
 * Most tests open the same dialog, whose "open" timeline starts by itself, leads into "wait" and
 * can be replaced by "close". Time moves only through step and stepUntil, at sixty steps a second,
 * so moments are written as step counts. Ownership is part of what is tested: weak pointers show
 * when a tree or its manager is freed. The later tests feed inline JSON to the reader, for single
 * features and for refused input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TimelineStage.h"
#include "engine/layout/timeline/TimelineReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

const std::string DIALOG_DIR = "timeline/dialog/Published-iOS";

// Accepts each member it is offered and keeps them in the order of assignment, so tests can check
// that order too. Only "setColor" gets a callback. The recorded nodes are plain pointers, good
// only while the tree lives.
class RecordingOwner : public TimelineOwner {
public:
    bool onAssignMember(const std::string& name, Node* node) override {
        members.emplace_back(name, node);
        return true;
    }
    Callback<void(Node*)> onResolveSelector(const std::string& name) override {
        if (name != "setColor") return nullptr;
        return [this](Node* root) { colored.push_back(root); };
    }
    std::vector<std::pair<std::string, Node*>> members;
    std::vector<Node*> colored;
};

class TimelineReaderTest : public testing::StageTest {
protected:
    // Reads the dialog, puts it on the stage and counts its completions.
    Node* openDialog(TimelineOwner* owner = nullptr) {
        RefPtr<TimelineReader> reader = TimelineReader::create(DIALOG_DIR);
        Node* root = reader->read("dialog", owner);
        EXPECT_NE(root, nullptr);
        if (!root) return nullptr;
        manager = TimelineManager::forNode(root);
        EXPECT_EQ(manager.get(), reader->getTimelineManager());
        // Set after the reading, so a completion inside read would go unnoticed by this callback;
        // the tests rely on completions coming from later steps.
        manager->setCompletedCallback([this] { completions.push_back(manager->getLastCompletedSequenceName()); });
        scene->addChild(root);
        return root;
    }

    // A strong reference, so the manager can still be asked about its state after the tree has
    // been removed. A test that wants to see the manager freed has to clear this first.
    RefPtr<TimelineManager> manager;
    std::vector<std::string> completions;
};

// Nothing is stepped in this test: types, sizes, members and the first key of the autoplay
// timeline must all be in place when read returns.
TEST_F(TimelineReaderTest, ReadsTheTreeWithTagsSizesAndTypedNodesAtOnce) {
    RecordingOwner owner;
    RefPtr<TimelineReader> reader = TimelineReader::create(DIALOG_DIR); // no closing "/"
    RefPtr<Node> root = reader->read("dialog.ccbi", &owner);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getContentSize(), (Size{640, 960}));
    Node* panel = root->getChildByTag(5);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "panel");
    EXPECT_EQ(panel->getPosition(), Vec2(320, 480));
    // The cast checks the type as well as the presence, since it gives null both for a missing
    // child and for a plain node under that tag.
    auto* sprite = dynamic_cast<Sprite*>(panel->getChildByTag(11));
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 6}));
    auto* label = dynamic_cast<Label*>(panel->getChildByTag(13));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "OK");
    EXPECT_EQ(label->getOutlineSize(), 2);
    EXPECT_EQ(label->getOutlineColor(), (Color4B{0, 0, 64, 255}));
    auto* layer = dynamic_cast<LayerColor*>(panel->getChildByTag(14));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), (Size{100, 40}));
    EXPECT_EQ(layer->getOpacity(), 200);
    auto* sparks = dynamic_cast<ParticleSystem*>(panel->getChildByTag(12));
    ASSERT_NE(sparks, nullptr) << "a Particle node is a particle system";
    EXPECT_EQ(sparks->getPositionType(), E_PositionType::Grouped);
    EXPECT_NE(sparks->getTexture(), nullptr) << "its picture beside its file";

    ASSERT_EQ(owner.members.size(), 2u);
    // The panel is assigned before the particle system inside it.
    EXPECT_EQ(owner.members[0], (std::pair<std::string, Node*>{"panel", panel}));
    EXPECT_EQ(owner.members[1], (std::pair<std::string, Node*>{"sparks", sparks}));

    // The same file without its extension, and the autoplay timeline running from its first key.
    RefPtr<Node> again = reader->read("dialog");
    ASSERT_TRUE(again);
    TimelineManager* timelines = TimelineManager::forNode(again);
    ASSERT_NE(timelines, nullptr);
    EXPECT_EQ(timelines->getRunningSequenceName(), "open");
    EXPECT_EQ(timelines->getSequenceNames(), (std::vector<std::string>{"open", "wait", "close"}));
    EXPECT_EQ(again->getChildByTag(5)->getScaleX(), 0.0f) << "the first key applies at once";
}

// Walks through "open" and three laps of "wait", comparing the list of completions at each stage.
TEST_F(TimelineReaderTest, CompletesAfterEveryRunAndNeverInsideRead) {
    Node* root = openDialog();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(completions.empty()) << "nothing completes inside the read call";
    Node* panel = root->getChildByTag(5);

    step(15); // a quarter of a second: half-way through "open"
    // The scale goes from 0 to 1 in thirty steps, so fifteen steps give 0.5.
    EXPECT_NEAR(panel->getScaleX(), 0.5f, 0.01f);
    EXPECT_TRUE(completions.empty());

    const int frames = stepUntil([&] { return !completions.empty(); });
    // One step of tolerance, because adding up sixtieths of a second may reach the end a step
    // early or late.
    EXPECT_NEAR(15 + frames, 30, 1) << "open lasts half a second";
    EXPECT_EQ(completions, (std::vector<std::string>{"open"}));
    EXPECT_EQ(panel->getScaleX(), 1.0f) << "the last key holds";
    EXPECT_EQ(manager->getRunningSequenceName(), "wait") << "chained";

    // "wait" chains to itself: a completion after every lap.
    step(60 * 3 + 2);
    EXPECT_EQ(completions, (std::vector<std::string>{"open", "wait", "wait", "wait"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "wait");
}

// Covers both ways to receive a keyed callback: through the owner given to read, and through a
// selector set on the manager afterwards.
TEST_F(TimelineReaderTest, KeyedCallbacksReachTheOwnerAndTheRootBeforeCompletion) {
    RecordingOwner owner;
    std::vector<std::string> order;
    Node* root = openDialog(&owner);
    ASSERT_NE(root, nullptr);
    manager->setRootSelector("opened", [&](Node* node) {
        EXPECT_EQ(node, root);
        order.push_back("opened");
    });
    // Replaces the callback set by openDialog, so `completions` stays empty in this test and
    // `order` holds both kinds of event.
    manager->setCompletedCallback([&] { order.push_back("completed"); });
    // Fourteen steps are 0.233 seconds and sixteen are 0.267, so the key at 0.25 falls between the
    // two checks whichever way the sums round.
    step(14);
    EXPECT_TRUE(owner.colored.empty());
    step(2);
    ASSERT_EQ(owner.colored.size(), 1u) << "setColor is keyed at a quarter of a second";
    EXPECT_EQ(owner.colored[0], root);
    // The wait ends with the first entry, yet both are expected: the last keyed callback and the
    // completion come in the same step, in this order.
    stepUntil([&] { return !order.empty(); });
    EXPECT_EQ(order, (std::vector<std::string>{"opened", "completed"}));
}

// The completion callback is allowed to swap itself out and to take the tree off the stage. Both
// are done here from inside the call, one at the end of "open" and the other at the end of "wait".
TEST_F(TimelineReaderTest, CompletionMayReplaceItselfAndRemoveTheRoot) {
    WeakPtr<Node> root = openDialog();
    ASSERT_TRUE(root);
    std::vector<std::string> calls;
    manager->setCompletedCallback([&] {
        calls.push_back("first");
        // Replaced from inside: the running callback stays alive until it returns.
        manager->setCompletedCallback([&] {
            calls.push_back("second");
            root->removeFromParent();
        });
        // Uses a captured variable after the replacement, which would be invalid if replacing had
        // destroyed the running callback at once.
        calls.push_back("first still running");
    });
    stepUntil([&] { return calls.size() >= 2; });
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first still running"}));
    // The second callback answers the next completion, a lap of "wait", and is not called again
    // for the one that installed it.
    stepUntil([&] { return calls.size() >= 3; });
    EXPECT_EQ(calls.back(), "second");
    EXPECT_EQ(manager->getRunningSequenceName(), "") << "a root removed in the callback does not chain";
    // The fixture's own reference has to go first, otherwise the manager would outlive the tree.
    manager = nullptr;
    step(2);
    EXPECT_FALSE(root) << "the tree and its manager are gone";
}

// Here the tree goes in the middle of a timeline, while its manager is still working through the
// keys of that step.
TEST_F(TimelineReaderTest, AKeyedCallbackMayRemoveTheRoot) {
    class RemovingOwner : public TimelineOwner {
    public:
        Callback<void(Node*)> onResolveSelector(const std::string&) override {
            // Every selector is answered with the removal, so the first keyed callback, at a
            // quarter of a second, takes the tree away before any later one is due.
            return [](Node* root) { root->removeFromParent(); };
        }
    } owner;
    WeakPtr<Node> root = openDialog(&owner);
    ASSERT_TRUE(root);
    step(14);
    EXPECT_EQ(root->getParent(), scene.get());
    step(2);
    // The fixture still holds the manager at this point, so the root's end also shows that a
    // manager does not keep its root alive.
    EXPECT_FALSE(root) << "setColor removed it at a quarter of a second, and nothing else holds it";
    // Takes the count to 56 steps, well past the thirtieth, where "open" would have completed.
    step(40);
    EXPECT_TRUE(completions.empty()) << "a removed tree does not complete";
}

// Covers replacing a running timeline, ending one that has no successor, and asking for a name
// that does not exist.
TEST_F(TimelineReaderTest, StartingATimelineCancelsTheRunningOneWithoutCompletion) {
    Node* root = openDialog();
    ASSERT_NE(root, nullptr);
    step(10);
    manager->runAnimationsForSequenceNamed("close");
    EXPECT_EQ(manager->getRunningSequenceName(), "close");
    // After ten steps "open" had brought the scale to about 0.33. The value 1 is there without
    // another step, so the first key of the new timeline is applied by the call itself.
    EXPECT_EQ(root->getChildByTag(5)->getScaleX(), 1.0f) << "close starts from its own first key";
    stepUntil([&] { return !completions.empty(); });
    // "open" is absent from the list: a cancelled timeline does not count as completed.
    EXPECT_EQ(completions, (std::vector<std::string>{"close"}));
    EXPECT_EQ(manager->getRunningSequenceName(), "");
    step(120);
    EXPECT_EQ(completions.size(), 1u) << "close chains to nothing";

    testing_support::LogCapture log;
    manager->runAnimationsForSequenceNamed("nothing");
    EXPECT_TRUE(log.contains("nothing"));
    // An unknown name is logged and starts nothing.
    EXPECT_EQ(manager->getRunningSequenceName(), "");
}

// When "open" ends, the callback runs before the chain is followed. A timeline started in it takes
// the place of "wait", which therefore never shows up in the list.
TEST_F(TimelineReaderTest, CompletionStartingAnotherTimelineOverridesTheChain) {
    Node* root = openDialog();
    ASSERT_NE(root, nullptr);
    manager->setCompletedCallback([&] {
        completions.push_back(manager->getLastCompletedSequenceName());
        // Only the first completion starts "close"; without the test on the size, each end of
        // "close" would start it again.
        if (completions.size() == 1) manager->runAnimationsForSequenceNamed("close");
    });
    stepUntil([&] { return completions.size() == 2; });
    EXPECT_EQ(completions, (std::vector<std::string>{"open", "close"}));
}

TEST_F(TimelineReaderTest, TimelinesFollowTheTimeScaleAndStandStillWhilePaused) {
    Node* root = openDialog();
    ASSERT_NE(root, nullptr);
    // The scale belongs to the shared scheduler and not to this tree, so it is set back to 1
    // before the second half of the test.
    Director::instance().getScheduler().setTimeScale(0.5f);
    // Half a second at half speed takes 0.5 / 0.5 * 60 = 60 steps.
    EXPECT_NEAR(stepUntil([&] { return !completions.empty(); }), 60, 1) << "half speed: twice as long";
    Director::instance().getScheduler().setTimeScale(1.0f);

    Node* panel = root->getChildByTag(5);
    step(10);
    // Pausing the root is enough to hold the panel below it, since the timeline runs for the tree
    // as a whole.
    root->pause();
    const float rotation = panel->getRotation();
    step(30);
    EXPECT_EQ(panel->getRotation(), rotation);
    root->resume();
    step(1);
    // A single step after resuming already turns the panel further: the timeline goes on from
    // where it stood.
    EXPECT_GT(panel->getRotation(), rotation);
}

TEST_F(TimelineReaderTest, AnOffStageTreeWaitsAndIsFreedWhenDropped) {
    RefPtr<TimelineReader> reader = TimelineReader::create(DIALOG_DIR);
    // Only weak pointers are kept here, so the tree lives through the sixty steps by the reader's
    // hold on it and goes when the reader is dropped.
    WeakPtr<Node> root = reader->read("dialog");
    ASSERT_TRUE(root);
    WeakPtr<TimelineManager> timelines = TimelineManager::forNode(root.get());
    step(60);
    // On the stage, sixty steps would have finished "open" after thirty and moved on to "wait".
    EXPECT_EQ(timelines->getRunningSequenceName(), "open") << "off the stage nothing advances";
    reader = nullptr;
    step(2);
    EXPECT_FALSE(root);
    EXPECT_FALSE(timelines);
}

TEST_F(TimelineReaderTest, ImageKeysSwitchASpritesFrameAtTheirKey) {
    // Registers the 4 x 3 corner of the 8 x 6 picture under a name. The two sizes let the test
    // tell from the content size which frame is showing.
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::createWithTexture(TextureCache::getInstance().addImage("timeline/panel.png"), {{0, 0}, {4, 3}}),
        "panel-small");
    // The first key names a picture file and the second a registered frame, so both kinds of value
    // are looked up within one track.
    RefPtr<Node> root = TimelineReader::create()->readText(R"({"root": {"id": 0, "children": [
        {"id": 1, "type": "Sprite", "tag": 1, "image": "timeline/panel.png"}]},
        "sequences": [{"name": "swap", "duration": 0.5, "autoplay": true, "tracks": [{"node": 1, "property": "image",
            "keys": [{"t": 0, "v": "timeline/panel.png"}, {"t": 0.25, "v": "panel-small"}]}]}]})",
                                                           "swap");
    ASSERT_TRUE(root);
    scene->addChild(root);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildByTag(1));
    ASSERT_NE(sprite, nullptr);
    step(14);
    EXPECT_EQ(sprite->getContentSize(), (Size{8, 6}));
    step(2);
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 3})) << "the frame of that name from a quarter of a second";
}

// The track ends at 0.5 and the callback is keyed at 0.75. The later of the two decides, so
// callbacks count towards the length as well as property keys.
TEST_F(TimelineReaderTest, ATimelineWithoutDurationLastsUntilItsLastKey) {
    RefPtr<Node> root = TimelineReader::create()->readText(
        R"({"root": {"id": 0}, "sequences": [{"name": "a", "callbacks": [{"t": 0.75, "target": "root", "selector": "s"}],
            "tracks": [{"node": 0, "property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 90}]}]}]})",
        "no duration");
    ASSERT_TRUE(root);
    EXPECT_FLOAT_EQ(TimelineManager::forNode(root)->getSequenceDuration("a"), 0.75f);
}

// Every entry must be refused as a whole, with a null tree and no partial result. A length that is
// given is a hard limit: a key at 2 in a timeline of 1 is an error and does not extend it.
TEST_F(TimelineReaderTest, BadTimelinesGiveNullAndOneLogLine) {
    // Left without the outer braces, so that cases can add their sequences behind it. It defines
    // ids 0 and 1, which makes node 1 a valid target and node 9 an unknown one.
    const std::string node = R"("root": {"id": 0, "type": "Node", "children": [{"id": 1}]})";
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "<ccbi/>"},
        {"truncated", "{" + node.substr(0, 30)},
        {"top is a list", "[]"},
        {"no root", R"({"sequences": []})"},
        {"node without id", R"({"root": {"type": "Node"}})"},
        {"id used twice", R"({"root": {"id": 0, "children": [{"id": 0}]}})"},
        {"unknown type", R"({"root": {"id": 0, "type": "Teapot"}})"},
        {"bad position", R"({"root": {"id": 0, "position": [1]}})"},
        {"tag not a number", R"({"root": {"id": 0, "tag": "five"}})"},
        {"unknown node in track",
         "{" + node +
             R"(, "sequences": [{"name": "a", "duration": 1, "tracks": [{"node": 9, "property": "scale", "keys": [{"t": 0, "v": [1, 1]}]}]}]})"},
        {"unknown property",
         "{" + node +
             R"(, "sequences": [{"name": "a", "duration": 1, "tracks": [{"node": 1, "property": "skew", "keys": [{"t": 0, "v": 1}]}]}]})"},
        {"wrong value type",
         "{" + node +
             R"(, "sequences": [{"name": "a", "duration": 1, "tracks": [{"node": 1, "property": "scale", "keys": [{"t": 0, "v": 1}]}]}]})"},
        {"unknown ease",
         "{" + node +
             R"(, "sequences": [{"name": "a", "duration": 1, "tracks": [{"node": 1, "property": "rotation", "keys": [{"t": 0, "v": 1, "ease": "wobble"}]}]}]})"},
        {"key after the end",
         "{" + node +
             R"(, "sequences": [{"name": "a", "duration": 1, "tracks": [{"node": 1, "property": "rotation", "keys": [{"t": 2, "v": 1}]}]}]})"},
        {"negative key time", "{" + node + R"(, "sequences": [{"name": "a", "sounds": [{"t": -1, "file": "f"}]}]})"},
        {"callback after the end",
         "{" + node + R"(, "sequences": [{"name": "a", "duration": 1, "callbacks": [{"t": 1.5, "selector": "s"}]}]})"},
        {"chained to unknown", "{" + node + R"(, "sequences": [{"name": "a", "chainedTo": "b"}]})"},
        {"two autoplays",
         "{" + node + R"(, "sequences": [{"name": "a", "autoplay": true}, {"name": "b", "autoplay": true}]})"},
        {"unnamed timeline", "{" + node + R"(, "sequences": [{"duration": 1}]})"},
        {"bad callback target",
         "{" + node +
             R"(, "sequences": [{"name": "a", "duration": 1, "callbacks": [{"t": 0, "target": "x", "selector": "s"}]}]})"},
    };
    // One reader serves all cases, so a failed read must also leave it fit for the next text.
    RefPtr<TimelineReader> reader = TimelineReader::create();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        EXPECT_EQ(reader->readText(c.json, c.name), nullptr);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.problems(), 1u);
        // After a failure the reader offers no manager, so a caller cannot pick up timelines of a
        // tree it never received.
        EXPECT_EQ(reader->getTimelineManager(), nullptr);
    }
}

// The two kinds of missing file differ: without the outer file there is no tree at all, while a
// missing nested file costs only its own contents.
TEST_F(TimelineReaderTest, MissingFilesAreLoggedByNameAndAMissingNestedFileKeepsItsPlace) {
    RefPtr<TimelineReader> reader = TimelineReader::create("timeline");
    {
        // Closed in its own block, so that its line is not mixed with the count of the second
        // capture.
        testing_support::LogCapture log;
        EXPECT_EQ(reader->read("absent"), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        // The logged name is the full one that was tried: folder, separator and extension are
        // added to "absent".
        EXPECT_TRUE(log.contains("timeline/absent.ccbi"));
    }
    testing_support::LogCapture log;
    RefPtr<Node> root = reader->readText(
        R"({"root": {"id": 0, "children": [{"id": 1, "type": "File", "file": "gone", "tag": 3}]}})", "outer");
    ASSERT_TRUE(root);
    // A node with the tag stands in for the missing file, so code that looks the child up by tag
    // still finds one.
    EXPECT_NE(root->getChildByTag(3), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
}

// A nested file gets a manager of its own beside the outer one, and both autoplay timelines are
// running when read returns.
TEST_F(TimelineReaderTest, NestedFilesBringTheirOwnTimelinesAndSelfNestingStops) {
    RefPtr<TimelineReader> reader = TimelineReader::create();
    RefPtr<Node> root = reader->readText(
        R"({"root": {"id": 0, "children": [{"id": 1, "type": "File", "file": ")" + DIALOG_DIR +
            R"(/dialog", "tag": 3}]}, "sequences": [{"name": "outer", "duration": 1, "autoplay": true}]})",
        "outer");
    ASSERT_TRUE(root);
    EXPECT_EQ(TimelineManager::forNode(root)->getRunningSequenceName(), "outer");
    // The nested file is read in the course of the outer one, yet it must not leave its manager
    // behind as the reader's result.
    EXPECT_EQ(reader->getTimelineManager(), TimelineManager::forNode(root)) << "the outer file's manager";
    TimelineManager* nested = TimelineManager::forNode(root->getChildByTag(3));
    ASSERT_NE(nested, nullptr);
    // Asked for through the child with tag 3, the tag of the File node: the nested tree is reached
    // under the tag given in the outer file.
    EXPECT_EQ(nested->getRunningSequenceName(), "open");

    // A file that names itself is cut off with one line.
    const std::string dir = std::string(MQ_TEST_DATA_DIR) + "/engine/timeline/";
    testing_support::LogCapture log;
    RefPtr<Node> loop = TimelineReader::create(dir)->read("loop");
    // The outer tree is still delivered; only the nesting inside it ends.
    EXPECT_TRUE(loop);
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace engine
