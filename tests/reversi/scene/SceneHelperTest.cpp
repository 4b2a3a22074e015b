// The helpers every screen repeats: widgets by name, buttons wired with the decision sound, dialogs on top.
#include "reversi/scene/SceneHelper.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/widgets/Layout.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::testing {
namespace {

// Counts how often its method is called through a wired button. It is autoreleased like a real
// screen, so the test can let it die while the button lives on.
class Owner : public AbstractBaseScene {
public:
    static Owner* create() { return engine::makeAutoreleased<Owner>(); }
    void onDecide() { ++decisions; }
    int decisions = 0;
};

using SceneHelperTest = SceneStage;

TEST_F(SceneHelperTest, AButtonIsFoundByNameAndAnswersEveryReleaseWithTheDecisionSound) {
    testing_support::SkipWithoutAssets();
    if (IsSkipped()) return;
    engine::RefPtr<engine::ui::Layout> root = engine::ui::Layout::create();
    engine::ui::Button* button = engine::ui::Button::create();
    button->setName("button_ok");
    root->addChild(button);
    EXPECT_EQ(findWidget<engine::ui::Button>(root, "button_ok"), button);
    const int missesBefore = engine::log::missingCount();
    EXPECT_EQ(findWidget(root, "button_none"), nullptr);
    EXPECT_EQ(findWidget<engine::ui::Layout>(root, "button_ok"), nullptr) << "of another type";
    // Two lookups failed above, one for an absent name and one for a wrong type, but together they
    // may raise the count by only one.
    EXPECT_EQ(engine::log::missingCount(), missesBefore + 1) << "a missing widget is logged by name";

    engine::RefPtr<Owner> owner = Owner::create();
    ASSERT_EQ(wireButton(root, "button_ok", owner.get(), &Owner::onDecide), button);
    EXPECT_TRUE(button->isTouchEnabled());
    const auto& listener = button->getTouchEventListener();
    // The listener is called directly, without a touch. Began and Canceled must do nothing and
    // each Ended counts, so the decisions go 0, 1, 1, 2.
    listener(button, engine::ui::E_TouchEventType::Began);
    listener(button, engine::ui::E_TouchEventType::Ended);
    listener(button, engine::ui::E_TouchEventType::Canceled);
    listener(button, engine::ui::E_TouchEventType::Ended);
    EXPECT_EQ(owner->decisions, 2);
    if (engine::AudioEngine::getInstance().isAvailable()) {
        // The sound was asked for twice, but the same effect is loaded once.
        EXPECT_EQ(engine::AudioEngine::getInstance().loadedEffectCount(), 1u) << "the decision sound played";
    }

    // The button never keeps its screen alive, nor calls it dead.
    engine::WeakPtr<Owner> gone(owner.get());
    // Dropping the pointer may not be enough, since the autorelease pool can still hold the owner
    // until a frame has run.
    owner = nullptr;
    frames(1);
    ASSERT_EQ(gone.get(), nullptr);
    // The owner is gone by now, so this call must return without touching it.
    listener(button, engine::ui::E_TouchEventType::Ended);
    EXPECT_EQ(wireButton(root, "button_none", [] {}), nullptr);
}

// showDialog is given no scene, so it has to find the running one, which is the fixture's.
TEST_F(SceneHelperTest, ADialogGoesOverEverythingOfTheRunningScene) {
    engine::Node* dialog = engine::Node::create();
    showDialog(dialog);
    EXPECT_EQ(dialog->getParent(), scene.get());
    EXPECT_EQ(dialog->getLocalZOrder(), AbstractBaseScene::Z_ORDER_TOP);
}

} // namespace
} // namespace reversi::scene::testing
