/*
 * Exercises the base component through a concrete turn-end object: success rolls, walks along
 * board lines, neighbour lists and the running of one effect source. SetUp builds the opening
 * position with one man and one enemy of 500 hit points, then initialises the component with them.
 * Random numbers come from one shared sequence, so the roll test counts the draws taken as well as
 * the outcomes.
 */
#include "reversi/battle/compute/skill/AbstractComponent.h"

#include "reversi/battle/compute/skill/SkillFixture.h"
#include "reversi/battle/compute/turn/TurnEnd.h"

namespace reversi::battle::compute::skill::testing {
namespace {

class Components : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        Build({"........", "........", "........", "...ox...", "...xo...", "........", "........", "........"});
        man = AddMan({{}});
        enemy = AddEnemy({{.defense = 0, .hp = 500}});
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the component without checking it again.
        ASSERT_TRUE(component.Init(board.get(), man, enemy));
    }
    static std::vector<Point> Points(const std::vector<std::string>& squares) {
        std::vector<Point> points;
        for (const auto& square : squares) points.emplace_back(square);
        return points;
    }

    Object* man = nullptr;
    EnemyObject* enemy = nullptr;
    turn::TurnEnd component;
};

TEST_F(Components, OccurrenceRatesArePerMilleOfOneSharedDraw) {
    // Looks at the coming draws without consuming them, so that expectations can be worked out
    // from the values the calls will take.
    const std::vector<int> draws = ReadAhead(3);
    EXPECT_FALSE(AbstractComponent::CheckOccurrenceRate(0));
    EXPECT_FALSE(AbstractComponent::CheckOccurrenceRate(-5));
    EXPECT_EQ(PopCount(), 0) << "no draw for a rate that cannot occur";
    // A certain rate still takes draws[0], which is why the next two calls are compared with
    // draws[1] and draws[2]. A rate succeeds when the draw modulo 1000 is below it, so rate 1
    // needs a remainder of exactly 0.
    EXPECT_TRUE(AbstractComponent::CheckOccurrenceRate(1000));
    EXPECT_EQ(AbstractComponent::CheckOccurrenceRate(1), draws[1] % 1000 == 0);
    EXPECT_EQ(AbstractComponent::CheckOccurrenceRate(500), draws[2] % 1000 < 500);
    EXPECT_EQ(PopCount(), 3);
}

TEST_F(Components, WayPointsWalkTheLinesPassingWallsAndAroundListsKeepTheRing) {
    const Point centre("d4");
    // The start square comes first, then one arm outward to the edge, then the opposite arm, again
    // outward from the start.
    EXPECT_EQ(component.GetBoardWayPointListByLineDirection(centre, 9),
              Points({"d4", "d3", "d2", "d1", "d5", "d6", "d7", "d8"}));
    EXPECT_EQ(component.GetBoardWayPointListByLineDirection(centre, 6), Points({"d4", "e5", "f6", "g7", "h8"}));
    EXPECT_EQ(component.GetBoardWayPointListByLineDirection(centre, 13), Points({"d4"})) << "unknown code";
    // The rules never put a wall in the playing area; the walk passes one over all the same.
    board->GetCell(Point("d2"))->state = console::board::cell::Cell::Wall;
    EXPECT_EQ(component.GetBoardWayPointListByLineDirection(centre, 9),
              Points({"d4", "d3", "d1", "d5", "d6", "d7", "d8"}));

    const Point corner(1, 1);
    // Squares with coordinate 0 lie on the ring outside the playing area and stay in the list.
    // Code 1 gives the orthogonal neighbours, 2 the diagonal ones, 3 eight squares and 4 none.
    EXPECT_EQ(component.GetBoardAroundPointList(corner, 1), (std::vector<Point>{{1, 0}, {1, 2}, {0, 1}, {2, 1}}));
    EXPECT_EQ(component.GetBoardAroundPointList(corner, 2), (std::vector<Point>{{2, 0}, {0, 2}, {0, 0}, {2, 2}}));
    EXPECT_EQ(component.GetBoardAroundPointList(corner, 3).size(), 8u);
    EXPECT_TRUE(component.GetBoardAroundPointList(corner, 4).empty());
    // Given a side, the list keeps the neighbours holding its discs: e5 and d4 are the man's,
    // while e3 and f4 are empty.
    EXPECT_EQ(component.GetBoardAroundPointList(Point("e4"), kMan, 1), Points({"e5", "d4"}));
}

TEST_F(Components, EffectTypesRunTheirActionAndOthersSucceedWithoutOne) {
    Data* damage = WriteEffect(1, {.type = Data::FixDirectDamage, .value = 40});
    Data* attackUp = WriteEffect(2, {.type = Data::AttackUp, .value = 40});
    PlayerUnit* unit = man->GetDeck()->GetDeckSlot(1, 1);
    auto hit = SourceOf(damage, unit);
    auto boost = SourceOf(attackUp, unit);

    EXPECT_TRUE(component.RunEffectSource(enemy, unit, hit.get(), false));
    EXPECT_EQ(enemy->GetHp(false), 500) << "a preview changes nothing";
    EXPECT_TRUE(component.RunEffectSource(enemy, unit, hit.get(), true));
    EXPECT_EQ(enemy->GetHp(false), 460);
    ASSERT_EQ(component.GetResult()->GetActions().size(), 1u);
    EXPECT_EQ(component.GetResult()->GetDamageForOwner(enemy), 40);

    EXPECT_TRUE(component.RunEffectSource(enemy, unit, boost.get(), true)) << "a continuous effect has no action";
    EXPECT_EQ(component.GetResult()->GetActions().size(), 1u);
    EXPECT_FALSE(component.RunEffectSource(board->GetBattleCell(Point("a1")), unit, hit.get(), true))
        << "damage aims at participants only";
    EffectSource empty;
    EXPECT_FALSE(component.RunEffectSource(enemy, unit, &empty, true)) << "a source without its record";
}

} // namespace
} // namespace reversi::battle::compute::skill::testing
