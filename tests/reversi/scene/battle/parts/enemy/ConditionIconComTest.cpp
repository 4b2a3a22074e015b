/*
 * Checks which conditions of an enemy and its units are shown as icons, and when those icons are
 * made anew. A test grants buffs to the enemy or to a unit, calls refresh(), and reads back both
 * the list of conditions and the containers built from it. The two lists run in parallel, so a
 * container's index is also the index of its condition.
 */
#include "reversi/scene/battle/parts/enemy/ConditionIconCom.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "reversi/scene/battle/parts/SideViewStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using enemy::ConditionIconCom;

class ConditionIconComTest : public SideViewStage {
protected:
    void SetUp() override {
        SideViewStage::SetUp();
        // The icons take their frames from this atlas by name, so it must be loaded before a
        // refresh builds them; shown() checks that a frame was found.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("battle/atlas/batte_enemy.plist");
        enemyObject = makeMan({1, 2});
        icons = std::make_unique<ConditionIconCom>(nullptr);
        icons->setTargetPlayer(enemyObject);
    }
    void TearDown() override {
        // The icons still point at the enemy made through the stage, so they go before the stage
        // is taken down.
        icons.reset();
        SideViewStage::TearDown();
    }
    Buff buff(uint32_t type, uint32_t turns, EffectSource::E_Take_Type take = EffectSource::TakeSkill) {
        Buff made;
        made.type = type;
        made.turns = turns;
        made.take = take;
        return made;
    }
    // What container `m` shows: its icon's frame and its number.
    std::pair<bool, std::string> shown(size_t m) const {
        // An index past the last container throws and fails the test, while a missing icon or
        // number merely reads as false or an empty string.
        engine::Node* container = icons->getIconContainers().at(m).get();
        auto* icon = dynamic_cast<engine::Sprite*>(container->getChildByTag(ConditionIconCom::ICON_TAG));
        auto* turns = dynamic_cast<engine::Label*>(container->getChildByTag(ConditionIconCom::TURNS_TAG));
        return {icon && icon->getSpriteFrame(), turns ? turns->getString() : ""};
    }

    Object* enemyObject = nullptr;
    std::unique_ptr<ConditionIconCom> icons;
};

TEST_F(ConditionIconComTest, SkillConditionsOfTheEnemyAndItsUnitsShowInTypeOrderWithTheirTurns) {
    // Granted in the order 4, 3, 1, so the sorted result below can't come about by chance.
    grant(*enemyObject, buff(EffectData::DefenseDown, 4));
    grant(*unitAt(enemyObject, 2), buff(EffectData::AbnormalStateImmunity, 2));
    grant(*unitAt(enemyObject, 1), buff(EffectData::AttackUp, 3));
    // Not taken from a skill, so not shown; and the first manager holding a type wins.
    grant(*unitAt(enemyObject, 1), buff(EffectData::DefenseUp, 5, EffectSource::TakeAbility));
    // The enemy itself already holds this type with 4 turns, and its own buffs are looked at
    // before its units', so these 9 turns must not appear.
    grant(*unitAt(enemyObject, 2), buff(EffectData::DefenseDown, 9));
    icons->refresh();

    const std::vector<ConditionData>& conditions = icons->getCurrentConditions();
    ASSERT_EQ(conditions.size(), 3u);
    // Pairs of type and turns: attack up for 3, immunity for 2, defence down for 4. The buff taken
    // from an ability is absent.
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {{1, 3}, {3, 2}, {4, 4}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(conditions[i].conditionType, expected[i].first) << i;
        EXPECT_EQ(conditions[i].turns, expected[i].second) << i;
    }
    ASSERT_EQ(icons->getIconContainers().size(), 3u);
    // Index 1 is the second condition, type 3, whose 2 turns appear as the number.
    EXPECT_EQ(shown(1), std::make_pair(true, std::string("2")));
    EXPECT_EQ(ConditionIconCom::getIconSpriteFrameNameByConditionType(3), "status/3.png");
}

TEST_F(ConditionIconComTest, ASpentConditionShowsNothingAndAnUnchangedRefreshKeepsTheIcons) {
    // With zero turns left, the condition is dropped on being added and never reaches the list.
    icons->addConditionData(ConditionData{1, 0, EffectData::AttackUp});
    EXPECT_TRUE(icons->getCurrentConditions().empty());

    grant(*enemyObject, buff(EffectData::AttackUp, 3));
    icons->refresh();
    ASSERT_EQ(icons->getIconContainers().size(), 1u);
    // The node is remembered so that the next refresh, with nothing changed, can be seen to keep
    // it and not build another.
    const engine::Node* first = icons->getIconContainers().front().get();
    icons->refresh();
    ASSERT_EQ(icons->getIconContainers().size(), 1u);
    EXPECT_EQ(icons->getIconContainers().front().get(), first) << "same conditions, same icons";

    // A new type changes the list, so this refresh has to build icons again, now two of them.
    grant(*enemyObject, buff(EffectData::DefenseUp, 1));
    icons->refresh();
    EXPECT_EQ(icons->getIconContainers().size(), 2u);
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
