// The modal base: it swallows touches below it, opens and closes with a scale, and may keep on top.
#include "reversi/scene/common/ModalBase.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/TouchGroup.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::testing {
namespace {

// Puts a button of 200 by 200 in the middle of the stage, under whatever modal a test adds. Its
// press count tells whether a touch got through: it stays 0 as long as the modal swallows them.
class ModalBaseTest : public SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        below = engine::ui::TouchGroup::create();
        engine::ui::Button* button = engine::ui::Button::create();
        button->setContentSize({200, 200});
        button->setPosition(320, 480);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::E_TouchEventType type) {
            if (type == engine::ui::E_TouchEventType::Ended) ++presses;
        });
        below->addWidget(button);
        scene->addChild(below);
    }
    // The modal is shown before it has a parent; the caller adds it to the scene and runs the
    // frames.
    common::ModalBase* shownModal(bool animate) {
        common::ModalBase* modal = common::ModalBase::create();
        modal->show(animate);
        return modal;
    }

    engine::ui::TouchGroup* below = nullptr;
    int presses = 0;
};

TEST_F(ModalBaseTest, NothingBelowReactsUnlessSwallowingIsCleared) {
    common::ModalBase* modal = shownModal(false);
    scene->addChild(modal);
    tap({320, 480});
    tap({10, 10});
    EXPECT_EQ(presses, 0);
    // The same tap that was swallowed before now reaches the button, which proves that the modal
    // was what stopped it.
    modal->setSwallowTouches(false);
    tap({320, 480});
    EXPECT_EQ(presses, 1);
}

TEST_F(ModalBaseTest, CloseIsIgnoredWhileOpeningAndRemovesTheModalAfterwards) {
    // Closing takes the modal out of the scene, so this reference keeps it alive for the last
    // check of its parent.
    engine::RefPtr<common::ModalBase> modal = shownModal(true);
    scene->addChild(modal);
    frames(1);
    EXPECT_LT(modal->getScale(), 1.0f);
    // Only one frame of the opening has run, so this close is dropped, not queued: after the wait
    // the modal is still there at full size, and a new close is needed to remove it.
    modal->close();
    seconds(0.3f);
    ASSERT_EQ(modal->getParent(), scene.get()) << "a close during the opening animation does nothing";
    EXPECT_FLOAT_EQ(modal->getScale(), 1.0f);
    modal->close();
    seconds(0.3f);
    EXPECT_EQ(modal->getParent(), nullptr);
}

TEST_F(ModalBaseTest, ShownWithoutAnimationItIsFullSizeAtOnceAndCentred) {
    common::ModalBase* modal = shownModal(false);
    scene->addChild(modal);
    frames(1);
    EXPECT_FLOAT_EQ(modal->getScale(), 1.0f);
    EXPECT_EQ(modal->getPosition(), engine::Vec2(320, 480));
}

TEST_F(ModalBaseTest, KeepOnTopPassesANodeAddedAboveIt) {
    common::ModalBase* modal = shownModal(false);
    modal->setKeepOnTop(true);
    // The modal starts at 5, below the node added at 100, and has to lift itself to Z_ORDER_MAX
    // within the next frames.
    scene->addChild(modal, 5);
    engine::Node* later = engine::Node::create();
    scene->addChild(later, 100);
    frames(2);
    EXPECT_EQ(modal->getLocalZOrder(), common::ModalBase::Z_ORDER_MAX);
}

} // namespace
} // namespace reversi::scene::testing
