/*
 * Tests what the computes inherit from their base class, using a subclass that adds no
 * calculation: the checks and stamping done by Init, the lower limit on damage, and the guts list.
 * Guts works in two steps, since CheckGutsAction notes candidates while they live and
 * ExecGutsAction later revives those that have died.
 */
#include "reversi/battle/compute/AbstractCompute.h"

#include "reversi/battle/compute/ComputeFixture.h"

namespace reversi::battle::compute::testing {
namespace {

// CreateResult hands out a plain result and Exec does nothing, so whatever the tests observe comes
// from the base class.
class Probe : public AbstractCompute {
public:
    struct Input : Option {};
    std::unique_ptr<ResultData> CreateResult() override { return std::make_unique<ResultData>(); }
    void Exec() override {}
};

class Computes : public ComputeFixture {
protected:
    void SetUp() override {
        ComputeFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        // The double braces make a list of one unit with default stats, not an empty list.
        man = AddMan({{}});
        enemy = AddEnemy({{}});
    }
    Probe probe;
    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
};

TEST_F(Computes, InitTakesTheOptionAndStampsTheResultOnlyWithBoardAndBothPlayers) {
    ASSERT_TRUE(probe.Init(board.get(), man, enemy, std::make_unique<Probe::Input>()));
    ASSERT_NE(probe.GetResultData(), nullptr);
    EXPECT_EQ(probe.GetResultData()->practicePlayer, man);
    EXPECT_EQ(probe.GetResultData()->targetPlayer, enemy);
    EXPECT_NE(probe.GetOption(), nullptr);

    // A run always destroys first; a refused Init leaves nothing behind.
    for (auto [b, p, t] : {std::tuple<board::Board*, Object*, Object*>{nullptr, man, enemy},
                           {board.get(), nullptr, enemy},
                           {board.get(), man, nullptr}}) {
        probe.Destroy();
        EXPECT_FALSE(probe.Init(b, p, t, std::make_unique<Probe::Input>()));
        EXPECT_EQ(probe.GetResultData(), nullptr);
        EXPECT_EQ(probe.GetOption(), nullptr);
    }
}

TEST_F(Computes, DamageIsAtLeastOneAndKeepsItsLow32Bits) {
    // The limit is applied to the 64-bit value, so 0 and -5 become 1. Only then is the upper half
    // dropped: 4294967303 is 2^32 + 7 and leaves 7.
    for (auto [value, expected] : {std::pair<long long, uint32_t>{0, 1}, {-5, 1}, {1, 1}, {5, 5}, {(1LL << 32) + 7, 7}})
        EXPECT_EQ(AbstractCompute::CorrectMinimumDamage(value), expected) << value;
}

TEST_F(Computes, GutsRevivesOnlyDeadCandidatesOnceAndInitForgetsThem) {
    EnemyObject* other = AddEnemy({{}});
    Grant(*enemy, {.type = Data::Guts});
    Grant(*other, {.type = Data::Guts});
    ASSERT_TRUE(probe.Init(board.get(), man, enemy));

    probe.CheckGutsAction(enemy);
    // Noting the same player twice must not list it twice among the revived.
    probe.CheckGutsAction(enemy);
    probe.CheckGutsAction(other);
    probe.CheckGutsAction(man); // no guts effect
    EXPECT_TRUE(probe.HasGutsPlayer(enemy));
    EXPECT_FALSE(probe.HasGutsPlayer(man));

    enemy->SubHp(enemy->GetHp(false), false);
    // Leaves exactly 40 hp: a candidate that is still alive must be neither revived nor set to 1.
    other->SubHp(other->GetHp(false) - 40, false);
    probe.ExecGutsAction();
    EXPECT_EQ(probe.GetInvocationGutsPlayer(), std::vector<Object*>{enemy});
    EXPECT_EQ(enemy->GetHp(false), 1);
    EXPECT_EQ(other->GetHp(false), 40);

    // No Destroy in between, so Init itself has to empty both the candidates and the revived list.
    ASSERT_TRUE(probe.Init(board.get(), man, enemy));
    EXPECT_FALSE(probe.HasGutsPlayer(enemy));
    EXPECT_TRUE(probe.GetInvocationGutsPlayer().empty());
}

} // namespace
} // namespace reversi::battle::compute::testing
