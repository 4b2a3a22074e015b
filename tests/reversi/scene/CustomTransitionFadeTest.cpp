// Scene changes: covered until the incoming layer proceeds, a plain fade otherwise.
#include "reversi/scene/CustomTransitionFade.h"

#include "engine/scene/Director.h"
#include "reversi/scene/AbstractTransitionFadeScene.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::testing {
namespace {

// Counts how often the transition calls its two hooks, and reports its own destruction through a
// flag that outlives it.
class Layer : public AbstractTransitionFadeScene {
public:
    static Layer* create() { return engine::makeAutoreleased<Layer>(); }
    void onCustomTransitionFadeInFinish() override { ++fadeIns; }
    void onCustomTransitionFadeOutFinish() override { ++fadeOuts; }
    int fadeIns = 0;
    int fadeOuts = 0;
    bool* destroyed = nullptr;

protected:
    ~Layer() override {
        if (destroyed) *destroyed = true;
    }
};

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

class CustomTransitionFadeTest : public SceneStage {
protected:
    // Puts a layer that takes part in the transition on the stage first, because the covered
    // change needs such a layer on both sides. The two frames let the director make this scene the
    // running one.
    void SetUp() override {
        SceneStage::SetUp();
        outgoing = Layer::create();
        outgoing->destroyed = &outgoingDestroyed;
        engine::Director::instance().replaceScene(sceneWith(outgoing));
        frames(2);
    }
    void TearDown() override {
        outgoing = nullptr;
        SceneStage::TearDown();
    }
    static engine::Scene* running() { return engine::Director::instance().getRunningScene(); }
    // While a change is going on, the running scene is the transition itself, so this stays true
    // until the incoming scene has taken its place.
    static bool covering() { return running() && running()->isTransition(); }

    Layer* outgoing = nullptr;
    bool outgoingDestroyed = false;
};

TEST_F(CustomTransitionFadeTest, ASlowSceneStaysCoveredUntilItProceedsAndTheOldOneIsFreed) {
    Layer* incoming = Layer::create();
    engine::Scene* next = sceneWith(incoming);
    engine::Director::instance().replaceScene(CustomTransitionFade::create(0.5f, next));
    // The old scene, and the layer with it, is freed during the change. The pointer is cleared at
    // once and the end of the layer is read from the flag.
    outgoing = nullptr;
    // The first half of the 0.5 seconds covers the screen and the second half uncovers it. After
    // 0.3 seconds the 0.25 of the first half are over: the cover is opaque and the incoming hook
    // has run.
    seconds(0.3f);
    ASSERT_TRUE(covering());
    EXPECT_EQ(incoming->fadeIns, 1);
    EXPECT_EQ(incoming->fadeOuts, 0);
    auto* cover = running()->getChildByTag(CustomTransitionFade::COVER_TAG);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->getOpacity(), 255);
    // Ten times the length of the whole fade, so a transition that merely ran on its clock would
    // be long over.
    seconds(5);
    EXPECT_TRUE(covering()) << "never lifted before the incoming layer is ready";
    EXPECT_EQ(cover->getOpacity(), 255);

    incoming->SetCustomTransitionFadeProceed(true, false);
    // The uncovering starts at the proceed and not at the start of the transition. After 0.1 of
    // its 0.25 seconds the cover is partly clear; after 0.4 it is gone.
    seconds(0.1f);
    EXPECT_TRUE(covering()) << "the cover fades out first";
    EXPECT_LT(cover->getOpacity(), 255);
    seconds(0.3f);
    EXPECT_EQ(running(), next);
    EXPECT_TRUE(outgoingDestroyed) << "the outgoing scene is freed";
}

TEST_F(CustomTransitionFadeTest, BothHooksRunWhenTheScreenIsCovered) {
    Layer* incoming = Layer::create();
    // The proceed comes before the transition exists, so it has to be remembered until the cover
    // is closed.
    incoming->SetCustomTransitionFadeProceed(true, false);
    engine::Director::instance().replaceScene(CustomTransitionFade::create(0.5f, sceneWith(incoming)));
    // At 0.1 seconds the screen is still being covered and no hook may have run; at 0.3 it is past
    // the middle at 0.25, and each layer has had its one call.
    seconds(0.1f);
    EXPECT_EQ(outgoing->fadeOuts, 0);
    seconds(0.2f);
    EXPECT_EQ(outgoing->fadeOuts, 1);
    EXPECT_EQ(incoming->fadeIns, 1);
    EXPECT_EQ(outgoing->fadeIns, 0);
    seconds(0.35f);
    EXPECT_FALSE(covering()) << "an early proceed fades out right after the cover";
}

TEST_F(CustomTransitionFadeTest, ProceedingAtOnceLiftsTheCoverInOneFrame) {
    Layer* incoming = Layer::create();
    engine::Scene* next = sceneWith(incoming);
    engine::Director::instance().replaceScene(CustomTransitionFade::create(0.5f, next));
    seconds(0.3f);
    // The second argument skips the fade of the cover, so two frames are enough where the ordinary
    // way needs another 0.25 seconds.
    incoming->SetCustomTransitionFadeProceed(true, true);
    frames(2);
    EXPECT_EQ(running(), next);
}

TEST_F(CustomTransitionFadeTest, WithoutBothLayersItIsAPlainFade) {
    struct Case {
        bool incomingIsLayer;
        bool incomingTakesPart;
    };
    // Either the incoming node is no transition layer at all, or it is one that has opted out.
    for (const Case c : {Case{false, false}, Case{true, false}}) {
        engine::Node* layer = engine::Node::create();
        if (c.incomingIsLayer) {
            Layer* transitionLayer = Layer::create();
            transitionLayer->SetUseCustomTranstionFade(c.incomingTakesPart);
            layer = transitionLayer;
        }
        engine::Scene* next = sceneWith(layer);
        engine::Director::instance().replaceScene(CustomTransitionFade::create(0.5f, next));
        // Nobody calls proceed here. The change must end by its own clock, and 0.7 seconds leave
        // some room after the 0.5 of the fade.
        seconds(0.7f);
        EXPECT_EQ(running(), next) << "never waits";
    }
}

} // namespace
} // namespace reversi::scene::testing
