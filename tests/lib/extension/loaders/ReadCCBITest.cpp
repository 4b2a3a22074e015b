/*
 * Checks the functions that read a layout and report the finished runs of its timeline. The timing
 * tests read a small pulse layout, put its root on the scene and step a number of frames that
 * holds a known number of runs, then look at what the Listener recorded. The plain forms call back
 * after every run and leave the root in place; the once forms call back a single time at most and
 * take the root off its parent. Failed reads give null and log a problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoaderStage.h"
#include "lib/extension/util/ReadCCBI.h"
#include "support/LogCapture.h"

namespace {

using namespace lib::extension::util;
using engine::Node;
using engine::RefPtr;

const char* const PULSE_DIR = "ui/quest/top/Published-iOS";
const char* const PULSE = "pulse.ccbi";
// One run of the pulse timeline lasts 0.1 s (six frames); a generous bound on the frames of a run.
constexpr int FRAMES_PER_RUN = 7;

// Records what each callback was given, in call order. The node pointers serve for comparing only
// and don't keep the nodes alive.
class Listener : public engine::Ref {
public:
    void onFinished(Node* root) { roots.push_back(root); }
    void onFinishedWithData(Node* root, void* data) {
        roots.push_back(root);
        datas.push_back(data);
    }
    std::vector<Node*> roots;
    std::vector<void*> datas;
    bool init() { return true; }
};

class ReadCCBITest : public lib::testing::LoaderStage {
protected:
    // Without this holder the autoreleased listener could be gone after a frame, before the
    // timelines call it.
    RefPtr<Listener> listener = engine::makeAutoreleased<Listener>();
};

TEST_F(ReadCCBITest, TheClosingSlashIsAddedOnlyWhenMissing) {
    EXPECT_EQ(normaliseCCBIDirectory("ui/quest/top/Published-iOS"), "ui/quest/top/Published-iOS/");
    EXPECT_EQ(normaliseCCBIDirectory("ui/quest/top/Published-iOS/"), "ui/quest/top/Published-iOS/");
    // An empty directory stays empty, as a slash added to it would turn a relative file name into
    // an absolute path.
    EXPECT_EQ(normaliseCCBIDirectory(""), "");
    // Both spellings of the directory must give the same root path with exactly one closing slash.
    for (const std::string directory : {"ui/quest/top/Published-iOS", "ui/quest/top/Published-iOS/"}) {
        engine::TimelineReader* reader = nullptr;
        RefPtr<Node> root = readCCBI(directory, PULSE, nullptr, true, &reader);
        ASSERT_TRUE(root) << directory;
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getRootPath(), "ui/quest/top/Published-iOS/");
        EXPECT_NE(root->getChildByTag(7), nullptr);
    }
    // An empty directory reads the file name alone, from the search path.
    EXPECT_TRUE(RefPtr<Node>(readCCBI("", "ui/quest/top/Published-iOS/pulse.ccbi")));
}

TEST_F(ReadCCBITest, TheReaderIsHandedBackOnlyWhenAsked) {
    engine::TimelineReader* reader = nullptr;
    // With the flag false the place stays null, even though its address is passed and the read
    // succeeds.
    RefPtr<Node> root = readCCBI(PULSE_DIR, PULSE, nullptr, false, &reader);
    EXPECT_TRUE(root);
    EXPECT_EQ(reader, nullptr);
}

TEST_F(ReadCCBITest, CallsBackAfterEveryFinishedRunWithTheSameRoot) {
    RefPtr<Node> root = readCCBI(PULSE_DIR, PULSE, {listener.get(), &Listener::onFinished});
    ASSERT_TRUE(root);
    EXPECT_TRUE(listener->roots.empty()) << "nothing runs inside the read";
    scene->addChild(root);
    // A run takes six frames, so the 14 frames stepped here contain the ends at 6 and 12 but not
    // the third at 18. That makes the count exactly two.
    step(2 * FRAMES_PER_RUN);
    ASSERT_EQ(listener->roots.size(), 2u);
    EXPECT_EQ(listener->roots[0], root.get());
    EXPECT_EQ(listener->roots[1], root.get());
    EXPECT_EQ(root->getParent(), scene.get());
}

TEST_F(ReadCCBITest, DataFormsHandTheirDataToEveryCall) {
    // Only the address of this variable matters; it is the identity compared in each call.
    int data = 0;
    RefPtr<Node> root = readCCBIND(PULSE_DIR, PULSE, {listener.get(), &Listener::onFinishedWithData}, &data);
    scene->addChild(root);
    step(2 * FRAMES_PER_RUN);
    ASSERT_EQ(listener->datas.size(), 2u);
    EXPECT_EQ(listener->datas[0], &data);
    EXPECT_EQ(listener->datas[1], &data);
}

TEST_F(ReadCCBITest, OnceFormsCallBackThenLeaveTheirParent) {
    int data = 0;
    struct Case {
        const char* name;
        // Keeps the root alive after it has left the scene, so that its parent can still be asked
        // for.
        RefPtr<Node> root;
        std::size_t calls;
    };
    std::vector<Case> cases;
    cases.push_back({"with a callback", readCCBIOnce(PULSE_DIR, PULSE, {listener.get(), &Listener::onFinished}), 1});
    cases.push_back({"without a callback", readCCBIOnce(PULSE_DIR, PULSE), 0});
    cases.push_back(
        {"with data", readCCBIOnceND(PULSE_DIR, PULSE, {listener.get(), &Listener::onFinishedWithData}, &data), 1});
    for (const Case& c : cases) {
        ASSERT_TRUE(c.root) << c.name;
        scene->addChild(c.root);
    }
    // A callback that still sees the root on the stage shows that it runs before the removal.
    std::vector<bool> onStage;
    // The parent is turned into true or false at the moment of the call, true meaning still on the
    // scene. The vector must equal a single true, so a second call would show up as well.
    RefPtr<Node> probe = readCCBIOnce(PULSE_DIR, PULSE, [&](Node* root) { onStage.push_back(root->getParent()); });
    scene->addChild(probe);
    // 21 frames have room for three runs of six, so a form that went on repeating would record
    // more than one call.
    step(3 * FRAMES_PER_RUN);
    for (const Case& c : cases) EXPECT_EQ(c.root->getParent(), nullptr) << c.name;
    EXPECT_EQ(listener->roots.size(), 2u) << "one call each, not one per run";
    ASSERT_EQ(listener->datas.size(), 1u);
    EXPECT_EQ(listener->datas[0], &data);
    EXPECT_EQ(onStage, std::vector<bool>{true});
}

TEST_F(ReadCCBITest, AOnceRootHeldByNothingButItsParentGoesCleanly) {
    // A weak pointer doesn't keep the root alive, so once the autorelease hold is gone the scene
    // is its only owner. Leaving the parent then destroys the root.
    engine::WeakPtr<Node> root(readCCBIOnce(PULSE_DIR, PULSE));
    scene->addChild(root.get());
    step(FRAMES_PER_RUN);
    EXPECT_EQ(root.get(), nullptr);
    // Steps past the destruction, where a callback or timeline still using the freed root would
    // come to light.
    step(FRAMES_PER_RUN);
}

TEST_F(ReadCCBITest, TheManagerFormRunsNamedTimelines) {
    engine::TimelineManager* manager = nullptr;
    RefPtr<Node> root =
        readCCBIWithAnimationManager(PULSE_DIR, PULSE, {listener.get(), &Listener::onFinished}, &manager);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, engine::TimelineManager::forNode(root));
    scene->addChild(root);
    // The timeline started by the read is stopped first, so the one call counted comes from the
    // run started by name.
    manager->stopAnimations();
    manager->runAnimationsForSequenceNamed("pulse");
    step(FRAMES_PER_RUN);
    EXPECT_EQ(listener->roots.size(), 1u);
}

class PulseOwner : public engine::TimelineOwner {
public:
    // Returning true claims the name, and every other name is refused. The stored pointer is
    // borrowed and good only while the layout's root lives.
    bool onAssignMember(const std::string& name, Node* node) override {
        if (name != "pulse") return false;
        pulse = node;
        return true;
    }
    Node* pulse = nullptr;
};

TEST_F(ReadCCBITest, TheOwnerFormBindsMembersAndAlwaysHandsBackTheReader) {
    PulseOwner owner;
    engine::TimelineReader* reader = nullptr;
    RefPtr<Node> root = readCCBIWithOwner(PULSE_DIR, PULSE, &owner, {listener.get(), &Listener::onFinished}, &reader);
    ASSERT_TRUE(root);
    EXPECT_NE(reader, nullptr);
    EXPECT_EQ(owner.pulse, root->getChildByTag(7));
    scene->addChild(root);
    step(FRAMES_PER_RUN);
    EXPECT_EQ(listener->roots.size(), 1u);
}

TEST_F(ReadCCBITest, TheGuideArrowIsReadFromItsScreenFolder) {
    RefPtr<Node> arrow = createArrowGuideAnimation();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->getName(), "arrow");
}

TEST_F(ReadCCBITest, AnUnreadableLayoutGivesNullAndNoManager) {
    RefPtr<Node> good = readCCBI(PULSE_DIR, PULSE);
    // A real manager is put here first, so that null after the failed read shows the place was
    // overwritten and not just left as it was.
    engine::TimelineManager* manager = engine::TimelineManager::forNode(good);
    ASSERT_NE(manager, nullptr);
    testing_support::LogCapture log;
    EXPECT_EQ(readCCBI(PULSE_DIR, "absent.ccbi", {listener.get(), &Listener::onFinished}), nullptr);
    EXPECT_EQ(readCCBIOnce("", "broken.ccbi"), nullptr);
    EXPECT_EQ(readCCBIWithAnimationManager("", "broken.ccbi", nullptr, &manager), nullptr);
    EXPECT_EQ(manager, nullptr) << "the place is always written";
    // One problem for each of the three failed reads, whether the file is absent or broken.
    EXPECT_EQ(log.problems(), 3u);
}

} // namespace
