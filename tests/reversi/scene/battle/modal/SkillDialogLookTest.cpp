// Draws the skill card and the skill cut-in over a running battle on an off-screen surface at both design
// heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/modal/BattleStage.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/modal/SkillPracticeCutIn.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterSkill.h"
#include "support/TempFolder.h"

namespace reversi::scene::battle::modal::testing {
namespace {

// The battle scene as the stage start leaves it, on the surface.
class BattleOnly : public engine::ApplicationDelegate {
public:
    explicit BattleOnly(std::function<void()> start) : start_(std::move(start)) {}
    bool applicationDidFinishLaunching() override {
        start_();
        return true;
    }

private:
    std::function<void()> start_;
};

class SkillDialogLookTest : public BattleStage, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        BattleStage::SetUp();
        if (IsSkipped()) return;
        const float height = GetParam();
        auto& window = native::PreferenceSingleton::GetInstance()->window;
        window.designHeight = height;
        window.screenType = height > 1000 ? SCREEN_TALL : SCREEN_SHORT;
        display = look::openSurface(height);
        if (!display) GTEST_SKIP() << "no off-screen GL surface";
    }
    void TearDown() override {
        application.reset();
        BattleStage::TearDown();
    }
    void launch() {
        application = std::make_unique<engine::Application>(std::make_unique<BattleOnly>([this] { boot(); }),
                                                            engine::E_RunMode::Offscreen, std::move(display));
        ASSERT_TRUE(application->launch());
    }
    void steps(float time) {
        for (int i = 0; i < static_cast<int>(time * 60); ++i) application->step();
    }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "skill", what, GetParam()); }

    static constexpr int SCREEN_SHORT = 1;
    static constexpr int SCREEN_TALL = 4;
    std::unique_ptr<engine::DisplayHost> display;
    std::unique_ptr<engine::Application> application;
    testing_support::TempFolder temp;
};

TEST_P(SkillDialogLookTest, TheCardOfTheLeadingUnitThenTheCutIn) {
    launch();
    if (HasFatalFailure()) return;
    reversi::unit::MasterSkill skill;
    skill.setName("Flame Rush");
    skill.setDescription("A burst of fire strikes every enemy on the board and leaves a burning floor behind it.");
    reversi::unit::MasterAbility first;
    first.setMUnitAbilityId(1);
    reversi::unit::MasterAbility second;
    second.setMUnitAbilityId(5);
    reversi::battle::player::Unit* unit = man()->GetDeck()->TopStackUnitList();
    unit->SetSkill(&skill);
    unit->SetMasterAbility(1, &first);
    unit->SetMasterAbility(2, &second);
    unit->BoostSkillPoint();
    SkillDialog* dialog = SkillDialog::create();
    dialog->prepare(reversi.get(), unit, true);
    reversi->addChild(dialog, zorder::kModal);
    steps(0.6f);
    shoot("card");
    dialog->removeFromParent();
    SkillPracticeCutIn* cutIn = SkillPracticeCutIn::create();
    SkillPracticeCutIn::PrepareData data;
    data.ownerPlayer = man();
    data.skillUnit = unit;
    cutIn->prepare(data);
    reversi->addChild(cutIn, zorder::kModal);
    steps(0.5f);
    shoot("cut-in");
}

INSTANTIATE_TEST_SUITE_P(Heights, SkillDialogLookTest, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::modal::testing
