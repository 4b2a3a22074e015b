/*
 * Checks a group of participants: whose turn it is, how far off the others are, and what is
 * counted or summed over the members. The group owns its members, and the fixture keeps plain
 * pointers to them so that a test can change one from outside and ask the group again. The active
 * member follows from a position in the movable sequence, which the turn-passing calls move, so
 * later checks in a test build on earlier ones.
 */
#include "reversi/battle/player/PlayerFixture.h"

#include "reversi/battle/player/combo/Manage.h"

namespace reversi::battle::player::testing {
namespace {

class Groups : public PlayerFixture {
protected:
    // Four computer members (their hit points are their own), numbered 0 to 3 with player ids 10 to 13.
    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            auto member = std::make_unique<Object>(Object::E_Player_Id::Com);
            member->SetDeckNumber(1);
            Fill(*member, 1, {1, 2}, {.attack = 10});
            member->SetParameter(1);
            member->SetTPlayerMainId(10 + i);
            member->SetControlTPlayerMainId(10 + i);
            // The pointer is taken before the move empties member; the object itself stays where
            // it is, so the pointer holds for as long as the group does.
            members.push_back(member.get());
            group.Add(std::move(member));
        }
        group.SetMovableSequence({0, 1, 2, 3});
    }
    void Kill(int i) { members[static_cast<size_t>(i)]->SetHp(0, false); }

    Group group{2};
    std::vector<Object*> members;
};

TEST_F(Groups, TheTurnPassesOverTheDeadAndPlacesCountFromTheActiveMember) {
    Kill(1);
    Kill(3);
    // From position 0 the dead member 1 is passed over. The next search starts at 2, passes the
    // dead 3 and wraps round to 0.
    EXPECT_EQ(group.FindAndMoveAliveNextNumberOfGroup(), 2);
    EXPECT_EQ(group.GetSequencePosition(), 2u);
    group.AssignNowMovableSequenceNumber();
    EXPECT_EQ(members[2]->GetTurnOrderPlace(), 1);
    EXPECT_EQ(members[0]->GetTurnOrderPlace(), 2);
    EXPECT_EQ(members[1]->GetTurnOrderPlace(), 0) << "the dead keep their place";
    EXPECT_EQ(group.FindAndMoveAliveNextNumberOfGroup(), 0);
    EXPECT_EQ(group.GetPlayerListByMovableSequene(), (std::vector<Object*>{members[0], members[2]}));

    Kill(0);
    Kill(2);
    EXPECT_EQ(group.FindAndMoveAliveNextNumberOfGroup(), -1);
    EXPECT_EQ(group.GetSequencePosition(), 0u) << "nothing moves";
    EXPECT_EQ(group.FindAliveNumberOfGroup(), -1);
    EXPECT_EQ(group.FindHighestAttackPlayerNumberOfGroup(), -1);
    EXPECT_TRUE(group.HasAnnihilation());
}

TEST_F(Groups, TurnDistanceFromTheActiveMember) {
    group.SetSequencePosition(2);
    EXPECT_EQ(group.GetActiveNumberOfGroup(), 2);
    // The distance wraps round the four members: number 3 is 3 - 2 = 1 away, number 0 is 0 + 4 - 2
    // = 2 away. An absent id gives 2 * 4 - 2 = 6, above the 0 to 3 a real member can have.
    EXPECT_EQ(group.GetCurrentTurnDiff(13), 1);
    EXPECT_EQ(group.GetCurrentTurnDiff(10), 2);
    EXPECT_EQ(group.GetCurrentTurnDiff(11), 3);
    EXPECT_EQ(group.GetCurrentTurnDiff(12), 0);
    EXPECT_EQ(group.GetCurrentTurnDiff(99), 6) << "absent: twice the count less the active number";
}

TEST_F(Groups, MembersQueriesAndSums) {
    EXPECT_EQ(group.GetCount(), 4u);
    EXPECT_TRUE(group.IsMulti());
    EXPECT_EQ(group.GetPlayer(4), nullptr);
    EXPECT_EQ(group.GetPlayer(-1), nullptr);
    EXPECT_EQ(group.GetPlayerFromTPlayerMainId(12), members[2]);
    EXPECT_EQ(members[3]->GetNumberOfGroup(), 3u);
    EXPECT_EQ(members[3]->GetGroup(), &group);
    EXPECT_EQ(group.GetNumberOfHierarchy(), 2u);
    EXPECT_EQ(group.GetGroupPlayer()->GetPlayerId(), Object::E_Player_Id::GroupPlayer);
    EXPECT_EQ(group.AddTurn(), 2);

    // Two members run by one connected person count once; a disconnected member not at all.
    members[1]->SetControlTPlayerMainId(10);
    members[3]->SetIsConnecting(false);
    EXPECT_EQ(group.GetCountUniquePlayer(), 2u);
    EXPECT_EQ(members[0]->GetUniquePlayerCountOfGroup(), 2u);

    // The strongest alive deck, the first on ties.
    Fill(*members[2], 1, {3}, {.attack = 5});
    Fill(*members[3], 1, {3}, {.attack = 5});
    EXPECT_EQ(group.FindHighestAttackPlayerNumberOfGroup(), 2);
    Kill(0);
    EXPECT_EQ(group.FindAliveNumberOfGroup(), 1);
    EXPECT_EQ(group.GetUnitList().size(), 8u) << "two units each for 1 and 3 more on 2 and 3";
    // Each unit brings 3, so two units give 6 and three give 9. Unlike the unit list above, this
    // sum still includes member 0.
    EXPECT_EQ(group.GetRecovery(), 6 + 6 + 9 + 9) << "every member, the dead too";

    members[1]->AddCumulationCellCount(3);
    members[2]->AddCumulationCellCount(4);
    members[2]->AddCumulationCellCount(1);
    EXPECT_EQ(group.GetCumulationCellCount(), 8u);
    group.ResetCumulationCellCount();
    EXPECT_EQ(group.GetCumulationCellCount(), 0u);

    // Members 0 and 1 both get a choice, but only member 1 is alive, so Respawn clears that one
    // alone.
    members[1]->SetSelectPoint({3, 3});
    members[0]->SetSelectPoint({4, 4});
    members[2]->GetComboManage()->SimpleAdd(combo::data::E_Combo_Type::Flip, 2);
    group.Respawn();
    EXPECT_EQ(members[1]->GetSelectPoint().x, 0);
    EXPECT_EQ(members[0]->GetSelectPoint().x, 4) << "the dead keep their choice";
    EXPECT_EQ(members[2]->GetComboManage()->GetCount(), 0u);
}

} // namespace
} // namespace reversi::battle::player::testing
