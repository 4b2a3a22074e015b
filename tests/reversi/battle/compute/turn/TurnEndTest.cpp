/*
 * Checks which lasting effects fire when a turn ends and that firing doesn't remove them. Damage
 * effects are attached to the enemy for both sides, then a single turn end is computed and the
 * enemy's hit points, the result and the effect list are compared.
 */
#include "reversi/battle/compute/turn/TurnEnd.h"

#include "reversi/battle/compute/skill/SkillFixture.h"

namespace reversi::battle::compute::turn {
namespace {

using namespace compute::skill::testing;

class TurnEnds : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        man = AddMan({{}});
        enemy = AddEnemy({{.hp = 500}});
    }
    // A turn-end damage effect on the enemy, granted by the human's unit and counted on `side`.
    void Poison(E_State side, int32_t value) {
        // The value doubles as the record id, so calls within one test need different positive
        // values.
        Data* record = WriteEffect(static_cast<uint32_t>(value), {.type = Data::FixDirectDamage,
                                                                  .value = value,
                                                                  .continuousType = 1,
                                                                  .continuousTurn = 3,
                                                                  .invocationType = Data::OnTurnEnd});
        enemy->GetEffectManage()->Add(
            std::make_unique<EffectSource>(record, side, EffectSource::TakeSkill, man->GetDeck()->GetDeckSlot(1, 1)),
            false);
    }

    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
    TurnEnd compute;
};

TEST_F(TurnEnds, OnlyTheSideToMoveFiresItsTurnEndEffects) {
    // Different amounts tell the sides apart: 500 - 40 is 460, whereas the other side's 7 firing
    // as well would leave 453.
    Poison(board->GetCurrentState(), 40);
    Poison(board->GetReverseCurrentState(), 7);
    // Belongs to the side to move but has no granting unit. Its 1000 would kill the enemy if it
    // ran.
    Data* unbound = WriteEffect(99, {.type = Data::FixDirectDamage, .value = 1000, .invocationType = Data::OnTurnEnd});
    enemy->GetEffectManage()->Add(
        std::make_unique<EffectSource>(unbound, board->GetCurrentState(), EffectSource::TakeSkill, nullptr), false);

    ASSERT_TRUE(compute.Init(board.get(), man, enemy));
    compute.Exec();
    EXPECT_EQ(enemy->GetHp(false), 460) << "no granting unit, no run; the other side's waits";
    ASSERT_EQ(compute.GetResult()->GetActions().size(), 1u);
    EXPECT_EQ(compute.GetResult()->GetDamageForOwner(enemy), 40);
    // The fired effect, the waiting one and the one without a unit are all still attached.
    EXPECT_EQ(enemy->GetEffectManage()->GetAllList().size(), 3u) << "a lasting effect stays after firing";
}

} // namespace
} // namespace reversi::battle::compute::turn
