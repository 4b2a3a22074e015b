/*
 * Plays the evolution modal against a clock and checks what it shows, when a touch may close it
 * and how often it reports. An owner node holds the modal as its child and counts the reports that
 * come in under the parent id. The start helper measures how long loading took, because the
 * modal's own times begin only after a wait of the same length. The second test needs no modal: it
 * steps through a unit's idle frames directly.
 */
#include "reversi/scene/frame/contents/unit/modal/EvolutionAnimation.h"

#include <chrono>

#include "engine/core/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "reversi/scene/SceneStage.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::frame::contents::unit::modal {
namespace {

constexpr int32_t PARENT_ID = 1;
constexpr unsigned BASE = 101;
constexpr unsigned EVOLVED = 102;
constexpr unsigned MATERIAL = 107;

// Counts the finish reports posted to it.
class Owner : public AbstractBaseScene {
public:
    static Owner* create() { return engine::makeAutoreleased<Owner>(); }
    void listen() {
        addCCNotification(this, PARENT_ID, NotificationSelector([this](engine::Ref*) { ++reports; }));
    }
    // Goes up by one for each report; the test sets it back to 0 between cases.
    int reports = 0;
};

class EvolutionAnimationTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // One of the modal's own files stands for the whole asset build.
        if (!hasAsset(std::string(EvolutionAnimation::DIRECTORY) + "evolution_3.ccbi"))
            GTEST_SKIP() << "no assets built";
        owner = Owner::create();
        owner->listen();
        scene->addChild(owner);
    }
    void TearDown() override {
        animation = nullptr;
        owner = nullptr;
        SceneStage::TearDown();
    }
    // Starts a modal with `materials` copies of the same material unit. Id, post target and parent
    // are set before startAnimation(), and the owner must already be listening.
    void start(std::size_t materials, unsigned rarity) {
        animation = EvolutionAnimation::create();
        animation->setParentNotificationId(PARENT_ID);
        animation->setPostTarget(owner.get());
        owner->addChild(animation);
        EvolutionAnimationInfo info;
        info.baseUnitId = BASE;
        info.evolvedUnitId = EVOLVED;
        info.evolvedRarity = rarity;
        info.baseSize = 3;
        info.evolvedSize = 4;
        info.materialUnitIds.assign(materials, MATERIAL);
        // The animation waits as long again as its loading took, so the times below start after that.
        const auto started = std::chrono::steady_clock::now();
        animation->startAnimation(info);
        // Measured in real time around the call, as the loading happens inside it; the tests add
        // this to the modal's nominal times.
        loading = std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count();
        frames(2);
    }

    // Seconds the last startAnimation() call took.
    float loading = 0;

    engine::RefPtr<Owner> owner;
    engine::RefPtr<EvolutionAnimation> animation;
};

// With n materials the evolved unit and its rarity visual show at n x 0.1333 + 2.5333 s, and a touch closes
// the modal only from n x 0.1333 + 3.5333 s on; the owner hears of it once.
TEST_F(EvolutionAnimationTest, TheRevealAndTheCloseComeAtTheirTimes) {
    struct Case {
        std::size_t materials;
        unsigned rarity;
        bool visual;
    };
    // Rarity 1 brings no rarity visual and rarity 3 brings one, so the child count after the
    // reveal grows by 0 and by 1.
    for (const Case& c : {Case{0, 1, false}, Case{3, 3, true}}) {
        SCOPED_TRACE(c.materials);
        start(c.materials, c.rarity);
        engine::Node* root = animation->getRoot();
        ASSERT_NE(root, nullptr);
        // Stops 0.1 s before the reveal. Without materials that is 2.4333 s after loading, and the
        // next step of 0.2 s ends at 2.6333 s, just past it.
        seconds(loading + EvolutionAnimation::RevealSeconds(c.materials) - 0.1f);
        const std::size_t before = root->getChildrenCount();
        seconds(0.2f);
        EXPECT_EQ(root->getChildrenCount(), before + (c.visual ? 1 : 0)) << "the rarity visual";

        // Already 0.1 s past the reveal, so taking off 0.2 s ends 0.1 s before the finish: 2.6333
        // + 0.8 = 3.4333 s against 3.5333 s.
        seconds(EvolutionAnimation::FinishSeconds(c.materials) - EvolutionAnimation::RevealSeconds(c.materials) - 0.2f);
        // This early tap must be ignored; the same tap after the finish closes the modal.
        tap({320, 480});
        frames(2);
        EXPECT_EQ(animation->getState(), EvolutionAnimation::E_State::Running);
        EXPECT_EQ(owner->reports, 0);
        seconds(0.2f);
        ASSERT_EQ(animation->getState(), EvolutionAnimation::E_State::Finished);
        tap({320, 480});
        frames(2);
        EXPECT_EQ(animation->getState(), EvolutionAnimation::E_State::Closed);
        // The test's own reference keeps the modal alive, so it can still be asked for its parent.
        EXPECT_EQ(animation->getParent(), nullptr) << "it removes itself";
        EXPECT_EQ(owner->reports, 1);
        // The owner serves both cases, so the count starts again.
        owner->reports = 0;
    }
}

// The idle animation runs the unit's frames from "_01" up to the first missing one, 0.2 s each, and loops.
TEST_F(EvolutionAnimationTest, AUnitWithFourIdleFramesLoopsThem) {
    engine::Sprite* sprite = util_create_unit_with_animation(BASE);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    // Compares with the cached frame by name, for example "unit/101_02.png" for frame 2.
    const auto shows = [sprite](int frame) {
        return sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance().findSpriteFrame(
            "unit/" + std::to_string(BASE) + "_0" + std::to_string(frame) + ".png"));
    };
    EXPECT_TRUE(shows(1));
    // Frame 2 shows from 0.2 to 0.4 s. The checks fall at 0.3, 0.7 and 0.9 s, each in the middle
    // of a frame and so clear of the changes.
    seconds(0.3f);
    EXPECT_TRUE(shows(2));
    seconds(0.4f);
    EXPECT_TRUE(shows(4));
    seconds(0.2f);
    EXPECT_TRUE(shows(1)) << "four frames, then the first again";
    EXPECT_EQ(util_unit_waiting_aniamtion(999999), nullptr) << "a unit without idle frames has no animation";
}

} // namespace
} // namespace reversi::scene::frame::contents::unit::modal
