// Draws the skill card and the skill cut-in over a running battle on an off-screen surface at both design
// heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test.
#include <gtest/gtest.h>

#include <string>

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

class SkillDialogLookTest : public BattleStage, public ::testing::WithParamInterface<float> {
protected:
    void launch() {
        OpenLook(GetParam());
        if (IsSkipped() || HasFatalFailure()) return;
        StartLook();
        ASSERT_TRUE(RunUntilHumanTurn()) << "the player's first turn";
    }
    void steps(float time) { Steps(static_cast<int>(time * 60)); }
    void shoot(const std::string& what) { look::shoot(*application, temp.path(), "skill", what, GetParam()); }

    testing_support::TempFolder temp;
};

TEST_P(SkillDialogLookTest, TheCardOfTheLeadingUnitThenTheCutIn) {
    launch();
    if (IsSkipped() || HasFatalFailure()) return;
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
