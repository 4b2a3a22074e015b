/*
 * Checks that a turn change brings skill counters down by one for the human group and leaves them
 * alone when the computer is the one to move. The compute object is initialised anew with the
 * mover and the opponent before each execution.
 */
#include "reversi/battle/compute/turn/TurnChange.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::turn {
namespace {

using namespace compute::testing;

class TurnChanges : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
    }
    static std::vector<Unit*> Units(const Object& player) { return player.GetDeck()->GetDeckSlotList(1); }
    // Starts the counters at 3, so that one step shows as 2.
    static void Wind(const std::vector<Unit*>& units) {
        for (Unit* unit : units) unit->SetSkillCounter(3);
    }

    TurnChange compute;
};

TEST_F(TurnChanges, EveryUnitOfTheHumanGroupComesOneTurnNearerItsSkill) {
    Object* first = AddMan({{}, {}});
    Object* second = AddMan({{}});
    EnemyObject* enemy = AddEnemy({{}});
    Wind(Units(*first));
    Wind(Units(*second));
    Wind(Units(*enemy));

    // The second human is the mover, yet the first one's units have to count down too.
    ASSERT_TRUE(compute.Init(board.get(), second, enemy));
    compute.Exec();
    for (const Object* member : {first, second})
        for (const Unit* unit : Units(*member)) EXPECT_EQ(unit->GetSkillCounter(), 2u);

    // The computer's turn changes nothing.
    ASSERT_TRUE(compute.Init(board.get(), enemy, first));
    compute.Exec();
    EXPECT_EQ(Units(*enemy)[0]->GetSkillCounter(), 3u);
    EXPECT_EQ(Units(*first)[0]->GetSkillCounter(), 2u);
}

} // namespace
} // namespace reversi::battle::compute::turn
