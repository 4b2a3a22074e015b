// The guides of a long press: the skill range is previewed on a copy of the shared random source.
#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/skill/Unit.h"
#include "reversi/battle/mode/ModeFixture.h"

namespace reversi::battle::mode::testing {
namespace {

using compute::skill::testing::Data;
using Point = console::board::cell::Point;

// Seats a player with 1000 hit points against an enemy with 800 on the opening board, and gives
// the player's top unit a skill that picks its squares at random. The random choice matters: it is
// what would disturb the shared sequence if the guide drew from it.
class SkillRangeGuide : public compute::skill::testing::SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        man = AddMan({{.hp = 1000}});
        com = AddEnemy({{.hp = 800}});
        participants.SetActiveGroup(player::Object::E_Player_Id::Man, &men);
        participants.SetActiveGroup(player::Object::E_Player_Id::Com, &enemies);
        participants.SetActivePlayer(player::Object::E_Player_Id::Man, man);
        participants.SetActivePlayer(player::Object::E_Player_Id::Com, com);
        participants.SetPlayerStateMap();
        Stage stage;
        stage.stageStart.vFloorMap[1].setBoardMax(1);
        normal = std::make_unique<PictureNormal>(stage, &participants, kOpening);
        // The mode registers its computes first and the board lays its sheet after that; the guide
        // below uses both.
        ASSERT_TRUE(normal->Init(true));
        ASSERT_TRUE(normal->GetBoard()->Init());
        man->GetDeck()->SetStackUnitList(1);
        // The unit is taken from the stack that was filled with one unit in the line before.
        unit = man->GetDeck()->TopStackUnitList();
        // Three barriers on free squares chosen at random.
        WriteEffect(2, {.type = Data::Barrier,
                        .unitType = 3,
                        .scope = 55,
                        .scopeCount = 3,
                        .continuousType = 1,
                        .continuousTurn = 2});
        GiveSkill(unit, {{2, 1000}});
    }
    std::vector<Point> Guide() const { return normal->GetGuidePointList(Point("d3"), Normal::GuideSkill); }

    player::Manage participants;
    player::Object* man = nullptr;
    player::EnemyObject* com = nullptr;
    player::Unit* unit = nullptr;
    std::unique_ptr<PictureNormal> normal;
};

TEST_F(SkillRangeGuide, AReservedSkillShowsItsSquaresWithoutMovingTheSharedSequence) {
    EXPECT_TRUE(Guide().empty()) << "no reservation, no range";
    ASSERT_TRUE(unit->SetSkillTriggerReservation(true));
    Reseed();
    // The values are looked at without being drawn: the same eight are expected from Pop at the
    // end, and the pop count is taken as the baseline.
    const std::vector<int> ahead = ReadAhead(8);
    const int pops = PopCount();

    const std::vector<Point> shown = Guide();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(PopCount(), pops);
    EXPECT_EQ(Guide(), shown) << "the same copy of the source, no choice kept from the last press";
    // The three barriers were just previewed, so no shown square may hold an effect afterwards.
    for (const Point& square : shown)
        EXPECT_TRUE(normal->GetBoard()->GetBattleCell(square)->GetEffectManage()->GetAllList().empty());
    EXPECT_EQ(normal->GetCompute(Normal::SkillUnit)->GetResultData(), nullptr) << "the compute is cleared";
    // The real draws come last, since they move the sequence that the checks above need untouched.
    std::vector<int> next;
    for (int i = 0; i < 8; ++i) next.push_back(lib::RandomSingleton::GetInstance()->Pop());
    EXPECT_EQ(next, ahead);
}

TEST_F(SkillRangeGuide, TheRunThatFollowsDrawsAsWithoutTheGuide) {
    ASSERT_TRUE(unit->SetSkillTriggerReservation(true));
    // Simulates the skill on the same unit and square as the guide and returns the pop count
    // afterwards. Destroy comes first so that Init does not meet what an earlier use left in the
    // compute, and ReleaseSimulation drops the simulated result before the next run.
    const auto run = [this] {
        auto data = std::make_unique<compute::skill::Unit::PracticeData>();
        data->unit = unit;
        data->point = Point("d3");
        auto* skill = static_cast<compute::skill::Unit*>(normal->GetCompute(Normal::SkillUnit));
        skill->Destroy();
        EXPECT_TRUE(skill->Init(normal->GetBoard(), man, com, std::move(data)));
        EXPECT_EQ(skill->Check(), 1);
        skill->ReleaseSimulation();
        return PopCount();
    };
    // Both runs start from the same seed, so equal counts show that the two guides in between cost
    // no draw. The count of draws is compared here, not the chosen squares.
    Reseed();
    const int unguided = run();
    Reseed();
    Guide();
    Guide();
    EXPECT_EQ(run(), unguided);
}

} // namespace
} // namespace reversi::battle::mode::testing
