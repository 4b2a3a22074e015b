// The scene base: input, notifications between owner and child, the back-key stack, the worker, the
// overlays and the layout stretching.
#include "reversi/scene/AbstractBaseScene.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/actions/Move.h"
#include "engine/widgets/Button.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/common/HttpConnect.h"
#include "reversi/scene/common/KeypadStackSingleton.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::testing {
namespace {

class Probe : public AbstractBaseScene {
public:
    static Probe* create() { return engine::makeAutoreleased<Probe>(); }

    void onCCNotificationEvent(engine::Ref* payload) override {
        auto* notification = dynamic_cast<util::CCNotificationManager*>(payload);
        received.push_back(notification ? notification->getCCNotificationId() : -1);
    }
    void keyBackClicked() override { ++backs; }
    void onAsyncFunction() override {
        workerThread = std::this_thread::get_id();
        while (!mayFinish.load()) std::this_thread::yield();
    }
    void onAsyncFunctionFinished() override {
        finishedThread = std::this_thread::get_id();
        ++finished;
        if (restarts > 0) {
            --restarts;
            execAsyncFunction();
        }
    }

    std::vector<int> received;
    int backs = 0;
    int finished = 0;
    // How many more workers the end of one starts.
    int restarts = 0;
    std::atomic<bool> mayFinish{true};
    std::thread::id workerThread;
    std::thread::id finishedThread;
    bool* destroyed = nullptr;

protected:
    ~Probe() override {
        if (destroyed) *destroyed = true;
    }
};

class Input : public PrepareData {
public:
    explicit Input(int* deletions) : deletions_(deletions) {}
    ~Input() override { ++*deletions_; }

private:
    int* deletions_;
};

class AbstractBaseSceneTest : public SceneStage {
protected:
    // Steps frames, giving the worker thread time, until `done` holds or ten seconds have passed.
    static bool settle(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(AbstractBaseSceneTest, TheKeyIsTheTargetsAddressAndTheId) {
    int object = 0;
    std::ostringstream address;
    address << static_cast<const void*>(&object);
    EXPECT_EQ(util::CCNotificationManager::createCCNotificationKey(&object, 12), address.str() + "_12");
    EXPECT_EQ(address.str().rfind("0x", 0), 0u);
    EXPECT_EQ(util::CCNotificationManager::createCCNotificationKey(&object, -1), address.str() + "_-1");
}

TEST_F(AbstractBaseSceneTest, ChildrenReachOnlyTheOwnerThatRegistered) {
    constexpr int ID = 5;
    Probe* owners[] = {Probe::create(), Probe::create()};
    Probe* children[] = {Probe::create(), Probe::create()};
    for (int i = 0; i < 2; ++i) {
        scene->addChild(owners[i]);
        owners[i]->addCCNotification(owners[i], ID, &Probe::onCCNotificationEvent);
        children[i]->setParentNotificationId(ID);
        owners[i]->addChild(children[i]);
    }
    children[1]->postToParent(21);
    children[0]->postToParent(20);
    EXPECT_EQ(owners[0]->received, std::vector<int>{20});
    EXPECT_EQ(owners[1]->received, std::vector<int>{21});

    // A set post target wins over the parent; a post with nobody listening does nothing.
    children[0]->setPostTarget(owners[1]);
    children[0]->postToParent(22);
    EXPECT_EQ(owners[1]->received, (std::vector<int>{21, 22}));
    children[0]->postCCNotification(children[0], 99, util::CCNotificationManager::create());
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
    lower->setKeypadEnabled(true);
    EXPECT_EQ(common::KeypadStackSingleton::GetInstance()->getStack(), (std::vector<engine::Node*>{lower, upper}))
        << "enabling twice keeps the first place";
    pressBack();
    EXPECT_EQ(upper->backs, 1);
    EXPECT_EQ(lower->backs, 0);

    upper->removeFromParent();
    pressBack();
    EXPECT_EQ(lower->backs, 1) << "the node below reacts once the top has left the stage";
    lower->setKeypadEnabled(false);
    pressBack();
    EXPECT_EQ(lower->backs, 1);
    EXPECT_TRUE(common::KeypadStackSingleton::GetInstance()->getStack().empty());
}

TEST_F(AbstractBaseSceneTest, ANodeThatRejoinsTheStackAboveAnotherIsTheOnlyOneToReact) {
    // The upper node, back on the stage, rejoins the stack on top; its handler then leaves the stack, and the
    // node below must not take the same press.
    class Closer : public Probe {
    public:
        static Closer* create() { return engine::makeAutoreleased<Closer>(); }
        void keyBackClicked() override {
            Probe::keyBackClicked();
            setKeypadEnabled(false);
        }
    };
    Closer* upper = Closer::create();
    Probe* lower = Probe::create();
    scene->addChild(upper);
    upper->setKeypadEnabled(true);
    upper->removeFromParent();
    scene->addChild(lower);
    lower->setKeypadEnabled(true);
    scene->addChild(upper);
    upper->setKeypadEnabled(true);
    ASSERT_TRUE(upper->isTopOfKeypadStack());
    pressBack();
    EXPECT_EQ(upper->backs, 1);
    EXPECT_EQ(lower->backs, 0) << "one press, one node";
}

TEST_F(AbstractBaseSceneTest, ASecondInputDeletesTheFirst) {
    int deletions = 0;
    engine::RefPtr<Probe> probe = Probe::create();
    probe->prepare(std::make_unique<Input>(&deletions));
    EXPECT_NE(probe->getPrepareDataAs<Input>(), nullptr);
    probe->prepare(std::make_unique<Input>(&deletions));
    EXPECT_EQ(deletions, 1);
    probe = nullptr;
    frames(1);
    EXPECT_EQ(deletions, 2) << "the scene deletes the input it holds";
}

TEST_F(AbstractBaseSceneTest, TheWorkerEndsOnTheMainThreadEvenOffTheStage) {
    bool destroyed = false;
    Probe* probe = Probe::create();
    probe->destroyed = &destroyed;
    probe->mayFinish = false;
    scene->addChild(probe);
    probe->execAsyncFunction();
    EXPECT_EQ(probe->getAsyncState(), AbstractBaseScene::E_AsyncState::Running);
    probe->removeFromParentAndCleanup(true);
    frames(3);
    ASSERT_FALSE(destroyed) << "kept alive while the worker runs";
    EXPECT_EQ(probe->finished, 0);

    probe->mayFinish = true;
    ASSERT_TRUE(settle([&] { return destroyed; })) << "let go once the end was seen";
}

TEST_F(AbstractBaseSceneTest, TheWorkersBodyRunsOffTheMainThread) {
    Probe* probe = Probe::create();
    scene->addChild(probe);
    probe->execAsyncFunction();
    ASSERT_TRUE(settle([&] { return probe->finished == 1; }));
    EXPECT_NE(probe->workerThread, std::this_thread::get_id());
    EXPECT_EQ(probe->finishedThread, std::this_thread::get_id());
    EXPECT_EQ(probe->getAsyncState(), AbstractBaseScene::E_AsyncState::Idle);
    probe->restarts = 1;
    probe->execAsyncFunction();
    EXPECT_TRUE(settle([&] { return probe->finished == 3; })) << "an idle worker starts again, even from its end";
    EXPECT_EQ(probe->getAsyncState(), AbstractBaseScene::E_AsyncState::Idle);
}

TEST_F(AbstractBaseSceneTest, PauseHoldsTheActionsOfTheWholeSubtree) {
    Probe* outer = Probe::create();
    Probe* inner = Probe::create();
    engine::Node* leaf = engine::Node::create();
    scene->addChild(outer);
    outer->addChild(inner);
    inner->addChild(leaf);
    leaf->runAction(engine::MoveBy::create(1.0f, engine::Vec2(100, 0)));
    outer->runAction(engine::MoveBy::create(1.0f, engine::Vec2(0, 100)));
    seconds(0.25f);
    outer->pause();
    EXPECT_TRUE(outer->isPaused());
    const engine::Vec2 leafAt = leaf->getPosition();
    const engine::Vec2 outerAt = outer->getPosition();
    seconds(0.5f);
    EXPECT_EQ(leaf->getPosition(), leafAt);
    EXPECT_EQ(outer->getPosition(), outerAt);
    outer->resume();
    EXPECT_FALSE(outer->isPaused());
    seconds(1.0f);
    EXPECT_FLOAT_EQ(leaf->getPositionX(), 100);
    EXPECT_FLOAT_EQ(outer->getPositionY(), 100);
}

TEST_F(AbstractBaseSceneTest, TallerScreensRaiseAndStretchByTheDifference) {
    struct Case {
        float designHeight;
        float layoutHeight;
        bool half;
        float raised;
    };
    const Case cases[] = {{1138, 960, false, 178}, {1138, 960, true, 89}, {960, 960, false, 0}, {960, 1138, true, 0}};
    for (const Case& c : cases) {
        native::PreferenceSingleton::GetInstance()->window.designHeight = c.designHeight;
        engine::RefPtr<engine::ui::Button> widget = engine::ui::Button::create();
        widget->setPosition(10, 100);
        widget->setContentSize({50, 40});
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
    AbstractBaseScene::detachHttpConnectDialog(nullptr);
    probe->detachWaitAnimation(nullptr);
    const std::size_t bare = scene->getChildrenCount();

    AbstractBaseScene::attachHttpConnectDialog(nullptr);
    AbstractBaseScene::attachHttpConnectDialog(nullptr);
    probe->attachWaitAnimation(nullptr, true, true);
    probe->attachWaitAnimation(nullptr, true, true);
    AbstractBaseScene::attachLockLayer(false);
    AbstractBaseScene::attachLockLayer(false);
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
        if (type == engine::ui::E_TouchEventType::Ended) ++presses;
    });
    screen->addWidget(button);
    screen->setKeypadEnabled(true);
    tap({320, 480});
    ASSERT_EQ(presses, 1);

    screen->attachWaitAnimation(nullptr, false, true);
    frames(1);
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
