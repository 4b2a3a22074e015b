/*
 * Checks the icons that show a man player's running buffs. Buffs are granted to the player or to
 * units of the deck, and a refresh gathers them into condition records and builds one icon group
 * for each; with none to show, a neutral icon stands instead. Several groups take turns by fading,
 * driven by the stepped frames. The mapping from a buff record to its condition type is also
 * checked on its own.
 */
#include "reversi/scene/battle/parts/ConditionIconMan.h"

#include <gtest/gtest.h>

#include "reversi/scene/battle/parts/SideViewStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

class ConditionIconManTest : public SideViewStage {
protected:
    void SetUp() override {
        SideViewStage::SetUp();
        layout = {{"man_buf_icon", entry(20, 700)}, {"man_buf_value", entry(60, 700)}};
        // Slot 3 stays empty on purpose, so that slot 4 lies behind a hole.
        player = makeMan({1, 2, 4});
        icons = engine::makeAutoreleasedFrom<ConditionIconMan>(nullptr, host.get(), layout);
        // The target is set before any refresh, since a refresh collects the buffs of this player.
        icons->setTargetPlayer(player);
    }
    // The neutral state is an icon and a label, found by their tags; it counts as shown only when
    // both are there.
    bool showsDefault() const {
        return icons->getContainer()->getChildByTag(ConditionIconMan::DEFAULT_ICON_TAG) != nullptr &&
               icons->getContainer()->getChildByTag(ConditionIconMan::DEFAULT_LABEL_TAG) != nullptr;
    }

    engine::ValueMap layout;
    Object* player = nullptr;
    engine::RefPtr<ConditionIconMan> icons;
};

TEST_F(ConditionIconManTest, WithoutABuffTheNeutralIconShows) {
    icons->refresh();
    EXPECT_TRUE(showsDefault());
    EXPECT_TRUE(icons->getIconGroups().empty());
}

TEST_F(ConditionIconManTest, ABuffShowsItsIconAndTurnsAndTheNeutralIconGoes) {
    Buff attack;
    attack.scopeValue = 2;
    attack.turns = 3;
    grant(*player, attack);
    icons->refresh();
    EXPECT_FALSE(showsDefault());
    ASSERT_EQ(icons->getConditions().size(), 1u);
    // An attack buff takes its condition type from its scope value, here 2, and the turns are
    // carried over unchanged.
    EXPECT_EQ(icons->getConditions().front().conditionType, 2u);
    EXPECT_EQ(icons->getConditions().front().turns, 3u);
    ASSERT_EQ(icons->getIconGroups().size(), 1u);
    engine::Node* shown = icons->getIconGroups().front().get();
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(shown->getTag(), 1);
    bool labelled = false;
    // The turns label is found by its type among the group's children and must read as the plain
    // number.
    for (const auto& child : shown->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) labelled = label->getString() == "3";
    EXPECT_TRUE(labelled);
}

TEST_F(ConditionIconManTest, ABuffOnTheUnitBehindAnEmptySlotCounts) {
    Buff defence;
    defence.type = EffectData::DefenseUp;
    // A search that stopped at the first empty slot would end at slot 3 and miss this unit.
    grant(*unitAt(player, 4), defence);
    icons->refresh();
    ASSERT_EQ(icons->getConditions().size(), 1u);
    EXPECT_EQ(icons->getConditions().front().conditionType, 6u);
}

TEST_F(ConditionIconManTest, TwoBuffsTakeTurnsAndAnUnchangedRefreshKeepsTheirCycle) {
    Buff attack;
    Buff defence;
    defence.type = EffectData::DefenseUp;
    grant(*player, attack);
    grant(*unitAt(player, 2), defence);
    icons->refresh();
    ASSERT_EQ(icons->getIconGroups().size(), 2u);
    engine::Node* first = icons->getIconGroups().front().get();
    engine::Node* second = icons->getIconGroups().back().get();
    // The first is visible from 0.2 s to 1.2 s of each 2.4 s, the second one second later.
    seconds(0.7f);
    // At 0.7 s the first group is inside its window of 0.2 to 1.2 s. One second later, at 1.7 s,
    // the second is inside its own of 1.2 to 2.2 s.
    EXPECT_EQ(first->getOpacity(), 255);
    EXPECT_EQ(second->getOpacity(), 0);
    seconds(1.0f);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(second->getOpacity(), 255);
    icons->refresh();
    // The same node with a single running action shows that the refresh neither rebuilt the group
    // nor laid a second cycle over the first.
    EXPECT_EQ(icons->getIconGroups().front().get(), first);
    EXPECT_EQ(first->getNumberOfRunningActions(), 1u);
}

TEST_F(ConditionIconManTest, ConditionTypesOfTheBuffRecords) {
    struct Case {
        Buff buff;
        int expected; // -1: no icon
    };
    // Builds a damage cut that differs only in its trigger, because the trigger decides which icon
    // it gets.
    const auto cut = [](uint32_t trigger, uint32_t value) {
        Buff b;
        b.type = EffectData::DamageCut;
        b.triggerType = trigger;
        b.triggerValue = value;
        return b;
    };
    Buff defence;
    defence.type = EffectData::DefenseUp;
    Buff attackFire;
    Buff attackOdd;
    attackOdd.scopeValue = 9;
    Buff attackUnscoped;
    attackUnscoped.scopeType = 1;
    Buff recovery;
    recovery.type = EffectData::RecoveryUp;
    // A cut without a trigger shares type 6 with the defence buff. Under trigger type 3 the value
    // is added to 6, so 1 gives 7 and 5 gives 11; value 6 falls back to 6 and value 7 has no icon.
    // Trigger type 2 has none either, nor has an attack with scope value 9 or another scope type.
    const Case cases[] = {{defence, 6},    {cut(2, 1), -1},      {cut(0, 0), 6},  {cut(3, 1), 7},
                          {cut(3, 5), 11}, {cut(3, 6), 6},       {cut(3, 7), -1}, {attackFire, 1},
                          {attackOdd, -1}, {attackUnscoped, -1}, {recovery, -1}};
    for (const Case& c : cases) {
        // The buffs pile up on one player, which does no harm here: the type is read from the
        // record just granted and not from a refresh.
        EffectSource* source = grant(*player, c.buff);
        ASSERT_NE(source, nullptr);
        const auto type = ConditionIconMan::getConditionTypeByEffectData(source->GetMasterData());
        EXPECT_EQ(type ? static_cast<int>(*type) : -1, c.expected) << c.buff.type << " " << c.buff.triggerType;
    }
    EXPECT_EQ(ConditionIconMan::getIconSpriteFrameNameByConditionType(7), "status/player/7.png");
}

TEST_F(ConditionIconManTest, RecordsWithoutTurnsOrWithoutAnIconAreNotShown) {
    icons->addConditionData(3, 0, 1);
    EXPECT_TRUE(icons->getConditions().empty());
    // A cut of trigger type 2 has no condition type, so it is dropped when added and again when
    // the refresh meets it on the player.
    Buff raceCut;
    raceCut.type = EffectData::DamageCut;
    raceCut.triggerType = 2;
    icons->addConditionData(grant(*player, raceCut));
    EXPECT_TRUE(icons->getConditions().empty());
    icons->refresh();
    EXPECT_TRUE(showsDefault());
}

TEST_F(ConditionIconManTest, AGlowForATypeWithoutAnIconPlaysNothing) {
    Buff attack;
    grant(*unitAt(player, 1), attack);
    icons->refresh();
    // The glow is a child of the container, so the child count tells whether one was played: none
    // for a defence buff nobody holds, exactly one for the attack buff shown.
    const size_t before = icons->getContainer()->getChildrenCount();
    icons->attachSkillEmphasize(unitAt(player, 1), EffectData::DefenseUp);
    EXPECT_EQ(icons->getContainer()->getChildrenCount(), before);
    icons->attachSkillEmphasize(unitAt(player, 1), EffectData::AttackUp);
    EXPECT_EQ(icons->getContainer()->getChildrenCount(), before + 1);
    // The glow plays beside the icon, which itself stays fully visible.
    EXPECT_EQ(icons->getIconGroups().front()->getOpacity(), 255);
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
