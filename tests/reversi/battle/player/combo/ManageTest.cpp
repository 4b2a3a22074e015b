/*
 * Counts combo sources and checks how effects on the participant raise the number. Sources are
 * stored as a list, and the effects are applied when the count is asked for, so the list itself
 * never grows from them.
 */
#include "reversi/battle/player/combo/Manage.h"

#include "reversi/battle/player/PlayerFixture.h"
#include "reversi/battle/player/combo/data/Flip.h"

namespace reversi::battle::player::testing {
namespace {

using combo::data::E_Combo_Type;

class ComboCount : public PlayerFixture {};

TEST_F(ComboCount, SourcesRaisedByComboEffects) {
    Object player(Object::E_Player_Id::Man);
    combo::Manage& combo = *player.GetComboManage();
    EXPECT_EQ(combo.GetCount(), 0u);
    EXPECT_EQ(combo.Get(0), nullptr);
    // The list takes ownership of the source, and Get hands back a plain pointer to it.
    combo.Add(std::make_unique<combo::data::Flip>(console::board::cell::Point(3, 4)));
    combo.SimpleAdd(E_Combo_Type::Plain, 2);
    EXPECT_EQ(combo.GetCount(), 3u);
    EXPECT_EQ(combo.GetCount(E_Combo_Type::Flip), 1u);
    EXPECT_EQ(combo.Get(0)->GetComboType(), E_Combo_Type::Flip);
    EXPECT_EQ(static_cast<combo::data::Flip*>(combo.Get(0))->GetPoint().x, 3);

    Grant(player, {.type = Data::ComboCountUp, .reference = Data::ValueFixed, .value = 2});
    Grant(player, {.type = Data::ComboCountUp, .reference = Data::ValueRelative, .value = 1500});
    EXPECT_EQ(combo.GetCount(), 7u); // (3 + 2) x 1.5
    // A count by type is raised in the same way and cut to a whole number: (1 + 2) x 1.5 = 4.5
    // gives 4.
    EXPECT_EQ(combo.GetCount(E_Combo_Type::Flip), 4u);
    EXPECT_EQ(player.GetConditionComboCount(), 7u);

    combo.Reset();
    EXPECT_TRUE(combo.GetList().empty());
    EXPECT_EQ(combo.GetCount(), 3u) << "(0 + 2) x 1.5";
}

TEST_F(ComboCount, AComboEffectThatHangsOnTheComboCountReadsTheRawNumber) {
    Object player(Object::E_Player_Id::Man);
    // The condition must look at the unraised count, or the effect would depend on its own result.
    // With 2 sources it stays off; the third turns it on and gives 3 + 10 = 13.
    Grant(player, {.type = Data::ComboCountUp,
                   .value = 10,
                   .condition = Data::ConditionComboCount,
                   .symbol = Data::GreaterOrEqual,
                   .conditionValue = 3});
    combo::Manage& combo = *player.GetComboManage();
    combo.SimpleAdd(E_Combo_Type::Flip, 2);
    EXPECT_EQ(combo.GetCount(), 2u);
    combo.SimpleAdd(E_Combo_Type::Flip, 1);
    EXPECT_EQ(combo.GetCount(), 13u);
}

} // namespace
} // namespace reversi::battle::player::testing
