// The scene base: input, notifications between owner and child, the back-key stack, the worker, the
// overlays and the layout stretching.
#include "reversi/scene/AbstractBaseScene.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/widgets/Button.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/HttpConnect.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::testing {
namespace {

// Records what the scene base calls on it. Every flag a test must read after the probe is gone
// lives in the test and is reached through a pointer.
class Probe : public AbstractBaseScene {
public:
    static Probe* create() { return engine::makeAutoreleased<Probe>(); }

    void onCCNotificationEvent(engine::Ref* payload) override {
        // A payload of another type, or none, is recorded as -1, so it still shows up in the list
        // instead of passing unnoticed.
        auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
        received.push_back(notification ? notification->getCCNotificationId() : -1);
    }
    void keyBackClicked() override { ++backs; }
    void onAsyncFunction() override {
        // The thread id is stored before the wait, and the body then spins until the test lets it
        // go. That gives the test control over how long the worker is running.
        workerThread = std::this_thread::get_id();
        while (!mayFinish.load()) std::this_thread::yield();
    }
    void onAsyncFunctionFinished() override {
        finishedThread = std::this_thread::get_id();
        ++finished;
    }

    std::vector<int> received;
    int backs = 0;
    int finished = 0;
    // True by default, so a worker ends at once unless a test holds it. It is atomic because the
    // main thread sets it while the worker reads it.
    std::atomic<bool> mayFinish{true};
    std::thread::id workerThread;
    std::thread::id finishedThread;
    // Set by the destructor. It points into the test, which could not ask a freed probe whether it
    // still exists.
    bool* destroyed = nullptr;

protected:
    ~Probe() override {
        if (destroyed) *destroyed = true;
    }
};

// Counts its own deletion in the test's counter, which shows when the scene gives up an input it
// owns.
class Input : public PrepareData {
public:
    explicit Input(int* deletions) : deletions_(deletions) {}
    ~Input() override { ++*deletions_; }

private:
    int* deletions_;
};

using AbstractBaseSceneTest = SceneStage;

TEST_F(AbstractBaseSceneTest, TheKeyIsTheTargetsAddressAndTheId) {
    int object = 0;
    std::ostringstream address;
    address << static_cast<const void*>(&object);
    EXPECT_EQ(util::CCNotificationManager::createCCNotificationKey(&object, 12), address.str() + "_12");
    // A search backwards from position 0 can only match at the very start, so 0 here means that
    // the printed address begins with 0x.
    EXPECT_EQ(address.str().rfind("0x", 0), 0u);
    EXPECT_EQ(util::CCNotificationManager::createCCNotificationKey(&object, -1), address.str() + "_-1");
}

TEST_F(AbstractBaseSceneTest, ChildrenReachOnlyTheOwnerThatRegistered) {
    constexpr int ID = 5;
    Probe* owners[] = {Probe::create(), Probe::create()};
    Probe* children[] = {Probe::create(), Probe::create()};
    for (int i = 0; i < 2; ++i) {
        scene->addChild(owners[i]);
        // Both owners register under the same id 5. Only the target's address in the key tells
        // them apart, so a key made of the id alone would deliver to the wrong owner.
        owners[i]->addCCNotification(owners[i], ID, &Probe::onCCNotificationEvent);
        children[i]->setParentNotificationId(ID);
        owners[i]->addChild(children[i]);
    }
    // The second child posts first, so the order of registration cannot be mistaken for the right
    // routing. The number posted, 21, is what the owner reads as the notification's id; the 5 only
    // selects the listener.
    children[1]->postToParent(21);
    children[0]->postToParent(20);
    EXPECT_EQ(owners[0]->received, std::vector<int>{20});
    EXPECT_EQ(owners[1]->received, std::vector<int>{21});

    // A set post target wins over the parent; a post with nobody listening does nothing.
    children[0]->setPostTarget(owners[1]);
    children[0]->postToParent(22);
    EXPECT_EQ(owners[1]->received, (std::vector<int>{21, 22}));
    // Nobody registered id 99 for this target, so the post has to return without calling anything.
    children[0]->postCCNotification(children[0], 99, util::CCNotificationManager::create());
    // Once the owner has unregistered, the child's 23 goes nowhere and the list stays at 21 and
    // 22.
    owners[1]->removeCCNotification(owners[1], ID);
    children[1]->postToParent(23);
    EXPECT_EQ(owners[1]->received, (std::vector<int>{21, 22}));
}

TEST_F(AbstractBaseSceneTest, OnlyTheTopOfTheBackKeyStackReacts) {
    Probe* lower = Probe::create();
    Probe* upper = Probe::create();
    scene->addChild(lower);
    scene->addChild(upper);
    pressBack();
    EXPECT_EQ(lower->backs + upper->backs, 0) << "an empty stack: nobody reacts";

    lower->setKeypadEnabled(true);
    upper->setKeypadEnabled(true);
    // Enabling a node that is already on the stack must not move it to the top. Otherwise the
    // order would become upper, lower and the next press would reach the wrong node.
    lower->setKeypadEnabled(true);
    EXPECT_EQ(common::KeypadStackSingleton::GetInstance()->getStack(), (std::vector<engine::Node*>{lower, upper}))
        << "enabling twice keeps the first place";
    pressBack();
    EXPECT_EQ(upper->backs, 1);
    EXPECT_EQ(lower->backs, 0);

    // The upper probe never disables its keypad. Leaving the stage has to take it off the stack,
    // or the stack would keep a node that can no longer react.
    upper->removeFromParent();
    pressBack();
    EXPECT_EQ(lower->backs, 1) << "the node below reacts once the top has left the stage";
    lower->setKeypadEnabled(false);
    pressBack();
    EXPECT_EQ(lower->backs, 1);
    EXPECT_TRUE(common::KeypadStackSingleton::GetInstance()->getStack().empty());
}

TEST_F(AbstractBaseSceneTest, ASecondInputDeletesTheFirst) {
    int deletions = 0;
    // The probe is on no scene, so this reference is what keeps it alive between the steps.
    engine::RefPtr<Probe> probe = Probe::create();
    probe->prepare(std::make_unique<Input>(&deletions));
    EXPECT_NE(probe->getPrepareDataAs<Input>(), nullptr);
    probe->prepare(std::make_unique<Input>(&deletions));
    EXPECT_EQ(deletions, 1);
    // The probe was created autoreleased, so letting go of the reference need not free it on the
    // spot. The deletions are counted after a frame has run.
    probe = nullptr;
    frames(1);
    EXPECT_EQ(deletions, 2) << "the scene deletes the input it holds";
}

TEST_F(AbstractBaseSceneTest, TheWorkerEndsOnTheMainThreadEvenOffTheStage) {
    bool destroyed = false;
    Probe* probe = Probe::create();
    probe->destroyed = &destroyed;
    // The worker has to be held before it is started. Otherwise it could end before the probe
    // leaves the stage, and the test would not see the case it is about.
    probe->mayFinish = false;
    scene->addChild(probe);
    probe->execAsyncFunction();
    EXPECT_EQ(probe->getAsyncState(), AbstractBaseScene::E_AsyncState::Running);
    // The test holds no reference of its own and the scene now drops its one, so only the running
    // worker's hold can keep the probe alive through the next frames.
    probe->removeFromParentAndCleanup(true);
    frames(3);
    ASSERT_FALSE(destroyed) << "kept alive while the worker runs";
    EXPECT_EQ(probe->finished, 0);

    probe->mayFinish = true;
    // The end of the worker is noticed on the main thread, which is why frames must run. The loop
    // looks at the local flag alone, because the probe pointer dangles as soon as that flag is
    // set. The 600 frames are a limit for the case that the end never comes.
    for (int i = 0; i < 600 && !destroyed; ++i) frames(1);
    ASSERT_TRUE(destroyed) << "let go once the end was seen";
}

TEST_F(AbstractBaseSceneTest, TheWorkersBodyRunsOffTheMainThread) {
    Probe* probe = Probe::create();
    scene->addChild(probe);
    probe->execAsyncFunction();
    // The finished counter can be a plain int because it is changed on the main thread, the one
    // that runs this loop; the comparison of the thread ids below proves it.
    for (int i = 0; i < 600 && probe->finished == 0; ++i) frames(1);
    ASSERT_EQ(probe->finished, 1);
    EXPECT_NE(probe->workerThread, std::this_thread::get_id());
    EXPECT_EQ(probe->finishedThread, std::this_thread::get_id());
    EXPECT_EQ(probe->getAsyncState(), AbstractBaseScene::E_AsyncState::Idle);
    // The second start is allowed because the state went back to Idle. The counter reaching 2
    // shows that the whole cycle ran again.
    probe->execAsyncFunction();
    for (int i = 0; i < 600 && probe->finished == 1; ++i) frames(1);
    EXPECT_EQ(probe->finished, 2) << "an idle worker starts again";
}

TEST_F(AbstractBaseSceneTest, TallerScreensRaiseAndStretchByTheDifference) {
    struct Case {
        float designHeight;
        float layoutHeight;
        bool half;
        float raised;
    };
    // The rise is the design height less the layout height: 1138 - 960 = 178, or 89 when halved.
    // Equal heights give 0, and a layout taller than the design, 960 - 1138 = -178, gives 0 as
    // well, so a widget is never lowered or shrunk.
    const Case cases[] = {{1138, 960, false, 178}, {1138, 960, true, 89}, {960, 960, false, 0}, {960, 1138, true, 0}};
    for (const Case& c : cases) {
        native::PreferenceSingleton::GetInstance()->window.designHeight = c.designHeight;
        engine::RefPtr<engine::ui::Button> widget = engine::ui::Button::create();
        widget->setPosition(10, 100);
        widget->setContentSize({50, 40});
        // Position and size are changed by separate calls with the same amount. In the first case
        // y goes from 100 to 278 and the height from 40 to 218, while x stays at 10.
        AbstractBaseScene::positionUpDisplaySizeDiff(widget, {640, c.layoutHeight}, c.half);
        AbstractBaseScene::sizeUpDisplaySizeDiff(widget, {640, c.layoutHeight}, c.half);
        EXPECT_FLOAT_EQ(widget->getPositionY(), 100 + c.raised) << c.designHeight << " " << c.layoutHeight;
        EXPECT_FLOAT_EQ(widget->getContentSize().height, 40 + c.raised) << c.designHeight << " " << c.layoutHeight;
        EXPECT_FLOAT_EQ(widget->getPositionX(), 10);
    }
}

TEST_F(AbstractBaseSceneTest, OverlaysAreAddedOnceAndRemovedFromWhereTheyStand) {
    Probe* probe = Probe::create();
    scene->addChild(probe);
    // Detaching with nothing attached has to be harmless. The child count is taken after these
    // calls, so it is the plain scene with the probe on it.
    AbstractBaseScene::detachHttpConnectDialog(nullptr);
    probe->detachWaitAnimation(nullptr);
    const std::size_t bare = scene->getChildrenCount();

    AbstractBaseScene::attachHttpConnectDialog(nullptr);
    AbstractBaseScene::attachHttpConnectDialog(nullptr);
    probe->attachWaitAnimation(nullptr, true, true);
    probe->attachWaitAnimation(nullptr, true, true);
    AbstractBaseScene::attachLockLayer(false);
    AbstractBaseScene::attachLockLayer(false);
    // Six attach calls leave three overlays, since a second attach of the same kind finds the tag
    // already there. One detach each is then enough to get back to the bare count.
    EXPECT_EQ(scene->getChildrenCount(), bare + 3);
    EXPECT_NE(dynamic_cast<common::HttpConnect*>(scene->getChildByTag(AbstractBaseScene::TAG_HTTP_CONNECT)), nullptr);
    EXPECT_NE(dynamic_cast<common::ModalBase*>(scene->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION)), nullptr);
    EXPECT_NE(dynamic_cast<common::ModalBase*>(scene->getChildByTag(AbstractBaseScene::TAG_LOCK_LAYER)), nullptr);
    AbstractBaseScene::detachHttpConnectDialog(nullptr);
    probe->detachWaitAnimation(nullptr);
    AbstractBaseScene::detachLockLayer();
    EXPECT_EQ(scene->getChildrenCount(), bare);

    // A wait overlay on another node still goes when the scene-wide detach runs.
    Probe* page = Probe::create();
    scene->addChild(page);
    // The overlay stands on the page and not on the scene, so a detach that looked only at the
    // scene's direct children would miss it.
    probe->attachWaitAnimation(page, false, false);
    EXPECT_NE(page->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr);
    probe->detachWaitAnimation(nullptr);
    EXPECT_EQ(page->getChildByTag(AbstractBaseScene::TAG_WAIT_ANIMATION), nullptr);
}

TEST_F(AbstractBaseSceneTest, TheWaitOverlayBlocksTouchesAndMayTakeTheBackKey) {
    Probe* screen = Probe::create();
    scene->addChild(screen);
    engine::ui::Button* button = engine::ui::Button::create();
    button->setContentSize({200, 200});
    button->setPosition(320, 480);
    int presses = 0;
    button->addTouchEventListener([&presses](engine::Ref*, engine::ui::E_TouchEventType type) {
        // A tap reports several touch events; counting only the end makes one tap one press.
        if (type == engine::ui::E_TouchEventType::Ended) ++presses;
    });
    screen->addWidget(button);
    screen->setKeypadEnabled(true);
    tap({320, 480});
    ASSERT_EQ(presses, 1);

    screen->attachWaitAnimation(nullptr, false, true);
    frames(1);
    // The same point counted as a press a moment ago, so a counter that stays at 1 shows that the
    // overlay swallowed the touch. After the detach both the touch and the back key must reach the
    // screen again.
    tap({320, 480});
    pressBack();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(screen->backs, 0) << "the overlay took the back key";
    screen->detachWaitAnimation(nullptr);
    tap({320, 480});
    pressBack();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(screen->backs, 1);
}

} // namespace
} // namespace reversi::scene::testing
