#include <vector>

#include "engine/scene/StageFixture.h"
#include "engine/actions/Actions.h"
#include "engine/core/AutoreleasePool.h"

namespace engine::stage_test {
namespace {

using ActionLifetimeTest = StageTest;

// An owner that is not a node, as the effect objects that throw spheres are.
class Thrower : public Ref {
public:
    static Thrower* make(std::vector<Node*>* landed, bool* destroyed) {
        Thrower* thrower = new Thrower();
        thrower->landed_ = landed;
        thrower->destroyed_ = destroyed;
        return thrower;
    }
    void onLanded(Node* sphere) { landed_->push_back(sphere); }

protected:
    ~Thrower() override { *destroyed_ = true; }

private:
    std::vector<Node*>* landed_ = nullptr;
    bool* destroyed_ = nullptr;
};

TEST_F(ActionLifetimeTest, ACallActionKeepsItsTargetAliveAfterTheOwnerLetsGo) {
    std::vector<Node*> landed;
    bool throwerDestroyed = false;
    Thrower* thrower = Thrower::make(&landed, &throwerDestroyed);
    Node* sphere = staged();
    sphere->runAction(Sequence::create(MoveBy::create(0.4f, 0, -100), CallFuncN::create(thrower, &Thrower::onLanded),
                                       FadeOut::create(1 / 30.0f), RemoveSelf::create()));
    thrower->release();
    EXPECT_FALSE(throwerDestroyed);
    frames(30);
    EXPECT_EQ(landed, (std::vector<Node*>{sphere}));
    EXPECT_TRUE(throwerDestroyed) << "released with the finished action";
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionLifetimeTest, CallbacksRemoveTheirOwnNodeAndItDiesAfterThePass) {
    struct Case {
        const char* name;
        FiniteTimeAction* (*removal)(int* calls);
    };
    static int payload = 42;
    const Case cases[] = {
        {"call", [](int* calls) -> FiniteTimeAction* { return CallFunc::create([calls] { ++*calls; }); }},
        {"call with node",
         [](int* calls) -> FiniteTimeAction* {
             return CallFuncN::create([calls](Node* node) {
                 ++*calls;
                 node->removeFromParent();
                 EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
             });
         }},
        {"call with node and data",
         [](int* calls) -> FiniteTimeAction* {
             return CallFuncND::create(
                 [calls](Node* node, void* data) {
                     EXPECT_EQ(data, &payload);
                     ++*calls;
                     node->removeFromParentAndCleanup(true);
                 },
                 &payload);
         }},
        {"remove self",
         [](int* calls) -> FiniteTimeAction* {
             ++*calls;
             return RemoveSelf::create();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool destroyed = false;
        int calls = 0;
        Node* node = Tracked::create(&destroyed);
        scene_->addChild(node);
        FiniteTimeAction* removal = c.removal(&calls);
        const bool plainCall = std::string(c.name) == "call";
        // The plain call removes the node through its sibling in a spawn.
        FiniteTimeAction* step =
            plainCall ? Spawn::create(removal, CallFuncN::create([](Node* n) { n->removeFromParent(); })) : removal;
        node->runAction(Sequence::create(DelayTime::create(0.1f), step, MoveBy::create(1, 10, 0)));
        node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        node = nullptr;
        frames(3, 0.05f);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(destroyed);
        EXPECT_EQ(scene_->getChildrenCount(), 0u);
    }
}

TEST_F(ActionLifetimeTest, ActionsStartedOffStageWaitAndCleanupStopsThem) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(1, 10, 0));
    frames(2, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene_->addChild(node);
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    scene_->addChild(node);
    node->release();
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);
}

TEST_F(ActionLifetimeTest, AFinishedOrRemovedActionIsReleased) {
    const int before = Ref::liveCount();
    Node* node = staged();
    node->runAction(Sequence::create(MoveBy::create(0.1f, 1, 0), CallFunc::create([] {})));
    Action* forever = node->runAction(RepeatForever::create(RotateBy::create(1, 1)));
    frames(10);
    node->stopAction(forever);
    node->removeFromParent();
    frames(1);
    AutoreleasePool::current().clear();
    EXPECT_EQ(Ref::liveCount(), before);
}

} // namespace
} // namespace engine::stage_test
