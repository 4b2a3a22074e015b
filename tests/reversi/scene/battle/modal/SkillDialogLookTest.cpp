// Draws the skill card and the skill cut-in over a running battle on an off-screen surface at both design
// heights, to be looked at: in MQ_SCREENSHOT_DIR when set, else in a folder that goes with the test. The card's
// buttons are checked for their size on the way.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Types.h"
#include "lib/extension/util/NodeUtil.h"
#include "engine/render/Sprite.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/modal/BattleStage.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/scene/battle/modal/SkillPracticeCutIn.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterSkill.h"
#include "support/NodeTree.h"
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

    static engine::Vec2 centreOf(const engine::ValueMap& layout, const char* key) {
        return lib::extension::util::getCenterPositionForKeyByLayout(key, layout);
    }
    static float heightOf(const engine::ValueMap& layout, const char* key) {
        return layout.at(key).asValueMap().at("height").asFloat();
    }
    static constexpr float BUTTON_HEIGHT = 80;
    static constexpr const char* DESCRIPTION = "dialog/skill/desc_value_label1";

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
    // Both buttons are as tall as the game's other wide buttons, and stay on the card below its description.
    const engine::ValueMap& layout = reversi->getLayout();
    const std::pair<engine::Sprite*, const char*> buttons[] = {{dialog->getInvokeButton(), "dialog/skill/button_shoot"},
                                                               {dialog->getBackButton(), "dialog/skill/button_back"}};
    for (const auto& [button, key] : buttons) {
        ASSERT_NE(button, nullptr) << key;
        const engine::Rect face = testing_support::worldBox(*button);
        EXPECT_GE(face.size.height, BUTTON_HEIGHT) << key;
        // The card stands centred on the screen: its layout moves with it.
        const float moved = face.minY() + face.size.height / 2 - centreOf(layout, key).y;
        EXPECT_LT(face.maxY(), centreOf(layout, DESCRIPTION).y + moved - heightOf(layout, DESCRIPTION) / 2) << key;
    }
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
