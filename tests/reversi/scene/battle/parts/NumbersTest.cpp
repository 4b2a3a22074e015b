// The combo counter's digits and layouts, the player's total's text and the item drops.
#include "reversi/scene/battle/parts/Combo.h"

#include "reversi/scene/battle/parts/EffectsFixture.h"

namespace reversi::scene::battle::parts::effects_testing {
namespace {

class Numbers : public EffectsFixture {};

// From 5 on, each digit is written as a letter, a to i for 1 to 9 and j for 0. So 109 becomes a,
// j, i, while 4 stays a digit.
TEST_F(Numbers, ComboDigitsTurnToLettersFromTheFifth) {
    const std::pair<unsigned, const char*> cases[] = {{0, "0"},   {1, "1"},   {4, "4"},    {5, "e"},
                                                      {10, "aj"}, {12, "ab"}, {109, "aji"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(Combo::comboText(count), text) << count;
}

// Damage gets a minus and recovery a plus only above zero. A recovery of 0 reads "-0", and -3
// shows a single minus.
TEST_F(Numbers, TheTotalsReadAsThePlayersKnowThem) {
    using E = BaseDamage::E_DamageType;
    EXPECT_EQ(Damage::manText(0, E::Damage), "0");
    EXPECT_EQ(Damage::manText(12, E::Damage), "-12");
    EXPECT_EQ(Damage::manText(5, E::Recovery), "+5");
    EXPECT_EQ(Damage::manText(0, E::Recovery), "-0");
    EXPECT_EQ(Damage::manText(-3, E::Recovery), "-3");
    EXPECT_EQ(BaseDamage::fontFor(E::Damage, 3), "number/damage_3.fnt");
    EXPECT_EQ(BaseDamage::fontFor(E::Recovery, 3), "number/green_gradation_small.fnt");
}

// Four single pushes stay below the crossing; the fifth brings the count to 5, the first value
// written as a letter, and removes the normal label.
TEST_F(Numbers, TheCounterSwitchesToItsStrongLookOnceAtTheCrossing) {
    combo = Combo::create(nullptr, stage.get());
    combo->pushToStack(1);
    EXPECT_TRUE(combo->getLabel());
    EXPECT_FALSE(combo->getStrongLabel());
    for (int i = 0; i < 3; ++i) combo->pushToStack(1);
    EXPECT_FALSE(combo->getFireBack());
    combo->pushToStack(1);
    EXPECT_EQ(combo->getStackedComboNumString(), "e");
    EXPECT_FALSE(combo->getLabel());
    // The strong look comes from an asset file, so it is checked only where that file is present.
    // The text and the missing normal label are checked either way.
    if (hasAsset("battle/production/combo/Published-iOS/combo_strong.ccbi")) {
        EXPECT_TRUE(combo->getStrongLabel());
        EXPECT_TRUE(combo->getFireBack());
    }
    combo->finish();
    // The count restarts from zero, which is why the next push of six reads "f" and not the text
    // for eleven.
    EXPECT_EQ(combo->getCount(), 0u);
    EXPECT_FALSE(combo->getNumber());
    // A first push of six crosses at once: no normal label.
    combo->pushToStack(6);
    EXPECT_FALSE(combo->getLabel());
    EXPECT_EQ(combo->getStackedComboNumString(), "f");
}

// On the 960-point screen the enemies stand just under its top edge: a hit's number rises no further than
// the edge, whatever its relation's size, and one lower down still rises its full height.
TEST_F(Numbers, AnEnemysNumberEndsItsRiseOnTheScreen) {
    // A full rise from 900 would end at 1000, beyond the 960-point screen, while one from 600 ends
    // at 700 and has room.
    constexpr float FULL_RISE = 100;
    const engine::Vec2 high{320, 900};
    const engine::Vec2 low{320, 600};
    damage = Damage::create(stage.get(), layout);
    for (int32_t relation : {BaseDamage::Weak, BaseDamage::Neutral, BaseDamage::Strong})
        damage->attachDamageToCom(110, high, 1, relation);
    damage->attachDamageToCom(21, low, 1, BaseDamage::Neutral);
    seconds(2);
    ASSERT_EQ(held.size(), 4u);
    const float screenTop = engine::Director::instance().getVisibleSize().height;
    // Stops before the last label, which belongs to the low hit and is checked on its own below.
    for (size_t i = 0; i + 1 < held.size(); ++i) {
        const engine::Label& number = *held[i];
        // Upper edge of the scaled text: with an anchor of 0.5, a height of 80 and a scale of 1,
        // it lies 40 above the position.
        const float top = number.getPositionY() +
                          number.getContentSize().height * number.getScaleY() * (1 - number.getAnchorPoint().y);
        EXPECT_LE(top, screenTop + 0.5f) << i;
        EXPECT_GT(number.getPositionY(), high.y) << i;
    }
    EXPECT_NEAR(held.back()->getPositionY(), low.y + FULL_RISE, 0.5f);
}

// Type 1 is delivered as kind 0, types 7, 8 and 9 as kind 1; the others are refused on attaching.
// Amounts are ten times the type, so each arrival can be traced to its drop.
TEST_F(Numbers, OnlyMoneyAndTheThreeTreasuresDrop) {
    auto drops = engine::RefPtr<ItemDrop>(ItemDrop::create());
    drops->setLayout(layout);
    drops->setParentNode(stage.get(), 627);
    drops->setNotificationId(kDropId);
    for (int32_t type : {0, 2, 3, 5, 6, 10}) {
        auto* item = ItemDrop::DropItem::create();
        item->dropType = type;
        item->dropAmount = 3;
        EXPECT_FALSE(drops->attachDropAnimation(item)) << type;
    }
    for (int32_t type : {1, 7, 8, 9}) {
        auto* item = ItemDrop::DropItem::create();
        item->dropType = type;
        item->dropAmount = static_cast<uint32_t>(type * 10);
        EXPECT_TRUE(drops->attachDropAnimation(item)) << type;
    }
    // Already true here, with all four posts still to come, so it does not tell that the amounts
    // have arrived.
    EXPECT_TRUE(drops->hasFinish());
    // Each amount arrives once, 2.15 s after its drop, and not before.
    seconds(2.1f);
    EXPECT_TRUE(stage->posts[kDropId].empty());
    seconds(0.1f);
    std::vector<std::pair<int32_t, uint32_t>> arrived;
    for (const auto& payload : stage->posts[kDropId]) {
        auto* data = dynamic_cast<ItemDrop::CCNotificationData*>(payload.get());
        ASSERT_NE(data, nullptr);
        arrived.emplace_back(data->dropKind, data->dropAmount);
    }
    EXPECT_EQ(arrived, (std::vector<std::pair<int32_t, uint32_t>>{{0, 10}, {1, 70}, {1, 80}, {1, 90}}));
    // Three more seconds show that no drop posts its amount a second time.
    seconds(3);
    EXPECT_EQ(stage->posts[kDropId].size(), 4u);
}

} // namespace
} // namespace reversi::scene::battle::parts::effects_testing
