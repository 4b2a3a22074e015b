// The joined result of a multiplayer beat: every peer adds the same chains, bounded and only for members of
// the battle, reseeds the shared random source alike, shows the members in one cut-in and then attacks.
#include "reversi/scene/battle/mode/CrazyBeat.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "lib/RandomSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/scene/battle/mode/BeatFixture.h"

namespace reversi::scene::battle::mode::testing {
namespace {

using reversi::battle::player::combo::data::E_Combo_Type;

class MultiBeatResult : public BeatFixture {
protected:
    void SetUp() override {
        BeatFixture::SetUp();
        if (IsSkipped()) return;
        EnemyHitPoints(1000000);
        Enter();
        seconds(2.0f);
    }
    unsigned Chains() const {
        return beat->getMode()->GetEntrancePlayer()->GetComboManage()->GetCount(E_Combo_Type::Flip);
    }
};

TEST_F(MultiBeatResult, OnlyMembersCountNeverBelowNothingNorAboveTheBound) {
    struct Case {
        std::map<int64_t, int> chains;
        unsigned total;
    };
    // Player 77 is the battle's only member.
    const Case cases[] = {{{{77, 12}}, 12},
                          {{{77, 12}, {5, 40}}, 12},
                          {{{77, -3}}, 0},
                          {{{77, 2000000000}}, static_cast<unsigned>(CrazyBeat::MAX_MULTI_CHAIN)}};
    for (const Case& c : cases) {
        beat->resultMultiBeat(c.chains, 0);
        EXPECT_EQ(Chains(), c.total);
    }
}

TEST_F(MultiBeatResult, EveryPeerDrawsTheSameNumbersAfterwards) {
    lib::RandomSingleton::GetInstance()->Pop();
    beat->resultMultiBeat({{77, 4}}, 0);
    const int first = lib::RandomSingleton::GetInstance()->Peek();
    lib::RandomSingleton::Destroy();
    lib::RandomSingleton::GetInstance()->SetXorSeed(123456789, 362436069, 521288629, 88675123);
    EXPECT_EQ(lib::RandomSingleton::GetInstance()->Peek(), first);
}

TEST_F(MultiBeatResult, TheCutInShowsEachMembersChainsThenThePlayEnds) {
    beat->resultMultiBeat({{77, 7}, {5, 3}}, 0);
    engine::Node* cutIn = beat->getMultiCutIn();
    ASSERT_NE(cutIn, nullptr);
    // Position 0 is player 77; the second row of the two-player file has no member here and keeps its text.
    auto* number = dynamic_cast<engine::Label*>(lib::extension::util::getOffspringByTag(cutIn, 31));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "7");
    seconds(2.5f);
    EXPECT_EQ(beat->getMultiCutIn(), nullptr);
    EXPECT_GE(beat->getTask(), Task::Finishing);
}

} // namespace
} // namespace reversi::scene::battle::mode::testing
