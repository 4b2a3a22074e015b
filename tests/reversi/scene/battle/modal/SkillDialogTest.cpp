// The skill card over a running battle, driven by touches: what it shows for the unit, which buttons answer
// for an active or a waiting unit, the order of its reports, and that only the first choice counts while it
// fades out.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/modal/BattleStage.h"
#include "reversi/scene/battle/modal/ModalStage.h"
#include "reversi/scene/battle/modal/SkillDialog.h"
#include "reversi/unit/MasterAbility.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::modal::testing {
namespace {

using Id = E_CCNotification_Id;
constexpr auto id(Id value) { return static_cast<int32_t>(value); }

// Each test opens a card with open(), sends it touches and lets frames run, then reads what the
// listener collected, in the order it arrived. The skill belongs to the fixture, so a test can
// change its text before opening the card.
class SkillDialogTest : public BattleStage {
protected:
    void SetUp() override {
        BattleStage::SetUp();
        // A skip or a fatal failure inside a called function only returns from that function, so
        // both are asked for here before the battle is used.
        if (IsSkipped()) return;
        boot();
        if (HasFatalFailure()) return;
        listener = Parent::create();
        holder->addChild(listener.get());
        // All four ids are heard although no test expects all of them: the tests compare the whole
        // list of ids, so a report that should not have come makes them fail too.
        for (Id heard : {Id::SkillDialogButton, Id::SkillDialogCancel, Id::SkillDialogUse, Id::SkillDialogShown})
            listener->addCCNotification(reversi.get(), id(heard), &Parent::heard);
        skill.setName("Flame Rush");
        skill.setDescription(DESCRIPTION);
    }
    void TearDown() override {
        // The listener lets go of its node while the stage that holds its parent still stands; the
        // base tears that down next.
        listener = nullptr;
        BattleStage::TearDown();
    }
    reversi::battle::player::Unit* leader() const { return man()->GetDeck()->TopStackUnitList(); }
    // The card for `unit`, added as the battle adds it.
    SkillDialog* open(reversi::battle::player::Unit* unit, bool active) {
        // The skill has to be on the unit before prepare() reads the unit. The text it has at this
        // moment is the one the card shows, so a later change to the skill does not reach the
        // labels.
        unit->SetSkill(&skill);
        SkillDialog* dialog = SkillDialog::create();
        dialog->prepare(reversi.get(), unit, active);
        reversi->addChild(dialog, zorder::kModal, kModalTagBase + static_cast<int>(E_TaskId::SkillDialog));
        // A tenth of a second more than the fade, so that the card is fully open and ready for
        // touches when it is returned.
        seconds(SkillDialog::FADE_SECONDS + 0.1f);
        return dialog;
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        // The middle is taken in the node's own space and then converted, as the dispatcher is
        // given world positions. A node of 200 by 80 gives (100, 40) before the conversion,
        // wherever its anchor or its parent puts it.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Press and release come at the same point with no frame between them. What a button sets off
    // over time shows only after the test has stepped frames.
    static void tapOn(engine::Node* node) {
        auto& touches = engine::Director::instance().getTouchDispatcher();
        touches.touchBegan(0, centreOf(node));
        touches.touchEnded(0, centreOf(node));
    }

    // Long enough to overflow the three description labels together, which the test of the cut
    // text relies on; a shorter text would make it fail.
    static constexpr const char* DESCRIPTION =
        "A burst of fire strikes every enemy on the board and leaves a burning floor behind it for three turns";
    reversi::unit::MasterSkill skill;
    engine::RefPtr<Parent> listener;
};

TEST_F(SkillDialogTest, AWaitingUnitsCardCannotInvokeButGoesBack) {
    reversi::battle::player::Unit* unit = leader();
    unit->BoostSkillPoint();
    // The reference keeps the card alive after it has left its parent, so that its parent can
    // still be asked for at the end.
    engine::RefPtr<SkillDialog> dialog(open(unit, false));
    EXPECT_EQ(dialog->getInvokeButtonLabel()->getString(), "発動できません");
    EXPECT_EQ(dialog->getInvokeButton()->getColor(), (engine::Color3B{60, 60, 60}));
    EXPECT_FALSE(dialog->setBackButtonEnabled(false)) << "only a card that can invoke may lose its back button";
    tapOn(dialog->getInvokeButton());
    // Time for a wrong report to arrive; checking right after the tap could miss one that is sent
    // only when a fade ends.
    seconds(0.5f);
    EXPECT_TRUE(listener->posts.empty()) << "the grey invoke button does not answer";
    tapOn(dialog->getBackButton());
    seconds(SkillDialog::FADE_SECONDS + 0.1f);
    // The press is reported first and the outcome once the card has faded. The list is exact, so
    // it also shows that a waiting unit's card never reports itself as shown.
    ASSERT_EQ(listener->ids(), (std::vector<int32_t>{id(Id::SkillDialogButton), id(Id::SkillDialogCancel)}));
    EXPECT_EQ(listener->payload<SkillDialog::CCNotificationData>(0)->buttonType, SkillDialog::BACK);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(SkillDialogTest, OnlyTheFirstChoiceCountsWhileTheCardFadesOut) {
    reversi::battle::player::Unit* unit = leader();
    unit->BoostSkillPoint();
    engine::RefPtr<SkillDialog> dialog(open(unit, true));
    ASSERT_EQ(listener->ids(), std::vector<int32_t>{id(Id::SkillDialogShown)}) << "shown, the invoke button is named";
    EXPECT_EQ(listener->posts[0].object.get(), static_cast<engine::Ref*>(dialog->getInvokeButton()));
    EXPECT_EQ(dialog->getInvokeButtonLabel()->getString(), "発動");
    // The three inputs follow each other without a frame between them, so the back button and the
    // back key both reach a card that has already taken its choice but is still there.
    tapOn(dialog->getInvokeButton());
    tapOn(dialog->getBackButton());
    engine::Director::instance().getKeypadDispatcher().backPressed();
    seconds(SkillDialog::FADE_SECONDS + 0.1f);
    // A single press and a single outcome: had the back button or the key counted as well, a
    // second press or a cancel would stand in this list.
    ASSERT_EQ(listener->ids(),
              (std::vector<int32_t>{id(Id::SkillDialogShown), id(Id::SkillDialogButton), id(Id::SkillDialogUse)}));
    // The payload is at index 1 here, because the active card's shown report took index 0.
    EXPECT_EQ(listener->payload<SkillDialog::CCNotificationData>(1)->buttonType, SkillDialog::INVOKE);
    EXPECT_EQ(dialog->getButtonType(), SkillDialog::INVOKE);
}

TEST_F(SkillDialogTest, WithoutItsBackButtonOnlyInvokeClosesTheCard) {
    reversi::battle::player::Unit* unit = leader();
    unit->BoostSkillPoint();
    engine::RefPtr<SkillDialog> dialog(open(unit, true));
    EXPECT_TRUE(dialog->setBackButtonEnabled(false));
    tapOn(dialog->getBackButton());
    engine::Director::instance().getKeypadDispatcher().backPressed();
    seconds(0.5f);
    // Neither the button nor the key added anything to the report made on opening, so both ways
    // back are closed.
    EXPECT_EQ(listener->ids(), std::vector<int32_t>{id(Id::SkillDialogShown)});
    tapOn(dialog->getInvokeButton());
    seconds(SkillDialog::FADE_SECONDS + 0.1f);
    EXPECT_EQ(listener->ids().back(), id(Id::SkillDialogUse));
}

TEST_F(SkillDialogTest, TheCardShowsTheUnitItsSkillAndItsAbilitiesInOrder) {
    reversi::battle::player::Unit* unit = leader();
    reversi::unit::MasterAbility second;
    second.setMUnitAbilityId(2);
    // The first ability is left empty on purpose, to see whether the icons close the gap or keep
    // to their own numbers.
    unit->SetMasterAbility(1, nullptr);
    unit->SetMasterAbility(2, &second);
    engine::RefPtr<SkillDialog> dialog(open(unit, true));
    EXPECT_EQ(dialog->getHeadingLabel()->getString(), unit->GetName() + " / " + unit->GetRaceName());
    // The description runs on over the three labels, each cut where its width ends; what is left is not shown.
    std::string joined;
    for (int i = 0; i < SkillDialog::DESCRIPTION_LABELS; ++i) {
        EXPECT_TRUE(dialog->getDescriptionLabel(i)->isVisible()) << i;
        EXPECT_FALSE(dialog->getDescriptionLabel(i)->getString().empty()) << i;
        joined += dialog->getDescriptionLabel(i)->getString();
    }
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the joined labels are the beginning of the description, with nothing lost or repeated
    // where one label passes on to the next.
    EXPECT_EQ(std::string(DESCRIPTION).rfind(joined, 0), 0u) << joined;
    // Without this check a text that fitted completely would pass too, and the cut at the end of
    // the third label would go untested.
    EXPECT_LT(joined.size(), std::string(DESCRIPTION).size());
    ASSERT_EQ(dialog->getAbilityIcons().size(), 1u);
    EXPECT_EQ(dialog->getAbilityIcons()[0]->getPosition(), dialog->getAbilitySlots()[0]->getPosition())
        << "the second ability's icon takes the first slot";
    // Slots do not follow the icon count: with one icon drawn, the second slot is still visible
    // and only the third is hidden.
    EXPECT_TRUE(dialog->getAbilitySlots()[1]->isVisible());
    EXPECT_FALSE(dialog->getAbilitySlots()[2]->isVisible());
}

TEST_F(SkillDialogTest, AShortDescriptionLeavesTheOtherLabelsHidden) {
    // Set before open(), which hands the skill to the card; the long text put back afterwards must
    // not show up in the labels.
    skill.setDescription("Heals a little.");
    engine::RefPtr<SkillDialog> dialog(open(leader(), true));
    skill.setDescription(DESCRIPTION);
    EXPECT_EQ(dialog->getDescriptionLabel(0)->getString(), "Heals a little.");
    EXPECT_FALSE(dialog->getDescriptionLabel(1)->isVisible());
    EXPECT_FALSE(dialog->getDescriptionLabel(2)->isVisible());
}

} // namespace
} // namespace reversi::scene::battle::modal::testing
