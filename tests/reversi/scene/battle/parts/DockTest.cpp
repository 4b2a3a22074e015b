/*
 * Checks the dock, the row of unit pieces below the battle: which unit stands on which piece, the
 * skill points and ready marks, touches, the raised piece, glows, unison counters and the turn
 * countdown. Deck slots count from 1 and may have holes, while dock positions count from 0 and are
 * filled without gaps, and many checks guard that mapping. Tests set up the deck first and create
 * the dock from it, then change the units and call the refresh in the order the scene uses.
 * Animations advance only by stepped frames, and the countdown follows a wall clock that the test
 * moves.
 */
#include "reversi/scene/battle/parts/Dock.h"

#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/core/WallClock.h"
#include "engine/render/Sprite.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/SideViewStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

// Where the middle of the row stands, in the space of the host node.
const engine::Vec2 CENTRE{320, 60};

class DockTest : public SideViewStage {
protected:
    // A dock of the man player's deck with units in `slots`, their counters as given by slot.
    Dock* makeDock(const std::vector<int32_t>& slots, const std::map<int32_t, uint32_t>& counters = {}) {
        player = makeMan(slots);
        // The counters are keyed by deck slot and set before the dock exists, so it is created
        // from their final values.
        for (const auto& [slot, counter] : counters) unitAt(player, slot)->SetSkillCounter(counter);
        dock = Dock::create(host.get(), player, CENTRE, nullptr);
        return dock.get();
    }
    // The skill-point refresh of the scene, in its order.
    void refreshSkillPoints() {
        // Recording stands last, after the numbers and the ready marks have been brought up to
        // date; from then on the recorded value equals the unit's counter.
        dock->updateSPValues();
        dock->attachReservationSPFullAnimation();
        dock->recordUnitsSP();
    }
    engine::Touch touchAt(engine::Vec2 point) const {
        engine::Touch touch;
        // A touch carries world coordinates, while the tests think in the host's space.
        touch.location = host->convertToWorldSpace(point);
        return touch;
    }
    engine::Vec2 pieceCentre(unsigned position) const {
        // Worked out from the box instead of the position, so it is right whatever the piece's
        // anchor or scale.
        const engine::Rect box = dock->getUnit(static_cast<int>(position))->getBoundingBox();
        return box.origin + engine::Vec2(box.size.width / 2, box.size.height / 2);
    }

    Object* player = nullptr;
    engine::RefPtr<Dock> dock;
};

TEST_F(DockTest, ADeckWithAHoleShowsEachUnitOnceAndHidesTheUnusedPiece) {
    makeDock({1, 2, 4}, {{1, 5}, {2, 12}, {4, 0}});
    // The dock always has its four pieces here; slots 1, 2 and 4 fill positions 0, 1 and 2, and
    // position 3 is left over and hidden.
    ASSERT_EQ(dock->size(), 4u);
    EXPECT_EQ(dock->getShownUnit(0), unitAt(player, 1));
    EXPECT_EQ(dock->getShownUnit(1), unitAt(player, 2));
    EXPECT_EQ(dock->getShownUnit(2), unitAt(player, 4));
    EXPECT_EQ(dock->getShownUnit(3), nullptr);
    for (unsigned position = 0; position < 3; ++position)
        EXPECT_TRUE(dock->getUnit(static_cast<int>(position))->isVisible());
    EXPECT_FALSE(dock->getUnit(3)->isVisible());
    EXPECT_EQ(dock->getDockItemIndexOfUnit(unitAt(player, 4)), 2);
    // The three shown pieces stand side by side around the centre, in slot order.
    EXPECT_LT(dock->getUnit(0)->getPositionX(), dock->getUnit(1)->getPositionX());
    EXPECT_LT(dock->getUnit(1)->getPositionX(), dock->getUnit(2)->getPositionX());
    // With three pieces shown the middle one stands on the centre, so the hidden fourth takes no
    // room in the row.
    EXPECT_NEAR(dock->getUnit(1)->getPositionX(), CENTRE.x, 0.5f);
}

TEST_F(DockTest, SkillPointsStandOnThePieceOfTheirUnit) {
    makeDock({1, 2, 4}, {{1, 5}, {2, 12}, {4, 0}});
    refreshSkillPoints();
    EXPECT_EQ(dock->getShownSPValue(0), 5);
    EXPECT_EQ(dock->getShownSPValue(1), 12);
    // The assistor's skill is ready: its number gives way to the ready mark.
    EXPECT_EQ(dock->getShownSPValue(2), -1);
    // A counter of 0 means ready: the shown value becomes -1 and the badge changes, while the
    // recorded value is the plain 0.
    EXPECT_EQ(dock->getBadgeState(2), Dock::Ready);
    EXPECT_EQ(dock->getBadgeState(0), Dock::NotReady);
    EXPECT_EQ(dock->getRecordedSP(2), 0u);
    EXPECT_EQ(dock->getRecordedSP(1), 12u);
    // A later turn moves each number on its own piece.
    unitAt(player, 1)->SetSkillCounter(4);
    // Slot 4 leaves 0, so its number must come back and the ready mark must go, on position 2 and
    // nowhere else.
    unitAt(player, 4)->SetSkillCounter(2);
    refreshSkillPoints();
    EXPECT_EQ(dock->getShownSPValue(0), 4);
    EXPECT_EQ(dock->getShownSPValue(1), 12);
    EXPECT_EQ(dock->getShownSPValue(2), 2);
    EXPECT_EQ(dock->getBadgeState(2), Dock::NotReady);
}

TEST_F(DockTest, AfterEveryTurnEachShownNumberIsItsUnitsOwn) {
    makeDock({1, 2, 4}, {{1, 3}, {2, 5}, {4, 7}});
    const int32_t slots[] = {1, 2, 4};
    // The three units act in rotation, three times each. Slot 1 starts at 3 and falls to 2, 1 and
    // 0 on turns 0, 3 and 6, so from turn 6 on its piece is expected to be ready while the other
    // two still show numbers.
    for (int turn = 0; turn < 9; ++turn) {
        // The unit whose turn it is spends one point; a used skill starts again from its full count.
        Unit* acting = unitAt(player, slots[turn % 3]);
        if (acting->GetSkillCounter() == 0)
            acting->SetSkillCounter(6);
        else
            acting->SubSkillPoint(1);
        refreshSkillPoints();
        for (unsigned position = 0; position < 3; ++position) {
            const Unit* unit = dock->getShownUnit(position);
            // Checked on every turn, since a number could otherwise be right by chance on the
            // wrong piece.
            ASSERT_EQ(unit, unitAt(player, slots[position]));
            const auto counter = static_cast<int>(unit->GetSkillCounter());
            EXPECT_EQ(dock->getShownSPValue(position), counter == 0 ? -1 : counter) << "turn " << turn;
            EXPECT_EQ(dock->getBadgeState(position), counter == 0 ? Dock::Ready : Dock::NotReady) << "turn " << turn;
            EXPECT_EQ(dock->getRecordedSP(position), unit->GetSkillCounter());
        }
    }
}

TEST_F(DockTest, ASkillBecomesReadyOnceAndLeavesWhenItsPointsReturn) {
    makeDock({1}, {{1, 1}});
    refreshSkillPoints();
    EXPECT_EQ(dock->getShownSPValue(0), 1);
    unitAt(player, 1)->SetSkillCounter(0);
    refreshSkillPoints();
    EXPECT_EQ(dock->getBadgeState(0), Dock::Ready);
    // The child with tag 1 holds the ready animation; its own child count shows how many are
    // playing.
    engine::Node* holder = dock->getUnit(0)->getChildByTag(1);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    // The node is remembered so that a later refresh can be told apart: the same node means the
    // animation was kept, another one means it was replaced.
    engine::Node* first = holder->getChildren().front().get();
    // The next refresh at 0 keeps the animation it has.
    refreshSkillPoints();
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(holder->getChildren().front().get(), first);
    unitAt(player, 1)->SetSkillCounter(3);
    refreshSkillPoints();
    // The state changes at once, although the leaving animation goes on for a while in the holder.
    EXPECT_EQ(dock->getBadgeState(0), Dock::NotReady);
    EXPECT_EQ(dock->getShownSPValue(0), 3);
    // The ready animation is replaced by its leaving run, which removes itself.
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_NE(holder->getChildren().front().get(), first);
    seconds(2);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(DockTest, AUnitWithoutASkillShowsNoBadgeNumberOrMark) {
    player = makeMan({1, 2});
    unitAt(player, 2)->SetSkillCounter(0);
    // A unit built from an empty master record has no skill. It takes the place in the deck before
    // the dock is created, so the dock never sees the unit it replaces.
    auto skillless = std::make_unique<Unit>(unit::MasterUnitMain{}, player, 2);
    player->GetDeck()->SetUnit(1, 2, std::move(skillless));
    dock = Dock::create(host.get(), player, CENTRE, nullptr);
    refreshSkillPoints();
    EXPECT_EQ(dock->getShownSPValue(1), -1);
    EXPECT_EQ(dock->getBadgeState(1), Dock::NotReady);
    // The number labels may exist on the piece, but none of them may be visible.
    for (const auto& child : dock->getUnit(1)->getChildren())
        if (dynamic_cast<engine::Label*>(child.get())) {
            EXPECT_FALSE(child->isVisible());
        }
}

TEST_F(DockTest, ATouchFindsTheUnitOfThePieceUnderIt) {
    makeDock({1, 2, 4});
    engine::Touch onAssistor = touchAt(pieceCentre(2));
    EXPECT_EQ(dock->getTouchedUnit(&onAssistor), unitAt(player, 4));
    engine::Touch onLeader = touchAt(pieceCentre(0));
    EXPECT_EQ(dock->getTouchedUnit(&onLeader), unitAt(player, 1));
    engine::Touch outside = touchAt({CENTRE.x, CENTRE.y + 400});
    EXPECT_EQ(dock->getTouchedUnit(&outside), nullptr);
    // The hidden piece answers nothing, wherever it stands.
    dock->getUnit(3)->setPosition({600, CENTRE.y});
    // The piece now stands apart from the row, so a hit could come only from the hidden piece
    // itself.
    engine::Touch onHidden = touchAt(pieceCentre(3));
    EXPECT_EQ(dock->getTouchedUnit(&onHidden), nullptr);
}

TEST_F(DockTest, RaisingAPieceGrowsItLowersTheOtherAndReportsTheEnd) {
    makeDock({1, 2, 4});
    // The host has to listen before the piece is raised, or the report of the end would not be
    // recorded.
    host->listen(static_cast<int32_t>(E_CCNotification_Id::Unused12));
    dock->updatePickingItem(unitAt(player, 4));
    seconds(0.5f);
    EXPECT_EQ(dock->getCurrentPickedUnit(), dock->getUnit(2));
    EXPECT_FLOAT_EQ(dock->getUnit(2)->getScaleX(), 1.0f);
    // A lowered piece is drawn at 6/7 of its size, about 0.857, and the raised one at full size.
    EXPECT_NEAR(dock->getUnit(0)->getScaleX(), 6.0f / 7.0f, 1e-4f);
    // One raise gives exactly one report, even though the other pieces change as well.
    ASSERT_EQ(host->posted.size(), 1u);
    auto* data = host->posted.front()->getCCNotificationObjectAs<Dock::CCNotificationData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->value, 1);
    dock->updatePickingItem(unitAt(player, 1));
    seconds(0.5f);
    EXPECT_NEAR(dock->getUnit(2)->getScaleX(), 6.0f / 7.0f, 1e-4f);
    EXPECT_FLOAT_EQ(dock->getUnit(0)->getScaleX(), 1.0f);
    // The lowered piece must also lose its child with tag 5, not only its size.
    EXPECT_EQ(dock->getUnit(2)->getChildByTag(5), nullptr);
    // The raised piece keeps the row's gaps: neighbours never overlap.
    const engine::Rect left = dock->getUnit(0)->getBoundingBox();
    const engine::Rect middle = dock->getUnit(1)->getBoundingBox();
    // The boxes may touch but not cross, though the left piece has grown.
    EXPECT_LE(left.maxX(), middle.minX());
}

TEST_F(DockTest, NeighboursNeverOverlapWhileAPieceIsRaised) {
    makeDock({1, 2, 3, 4});
    // Returns the positions of the pieces that cross their right neighbour, so a failure names
    // them. Half a point of overlap is allowed for rounding.
    const auto overlapping = [&]() {
        std::string found;
        for (unsigned position = 0; position + 1 < dock->size(); ++position) {
            const engine::Rect left = dock->getUnit(static_cast<int>(position))->getBoundingBox();
            const engine::Rect right = dock->getUnit(static_cast<int>(position + 1))->getBoundingBox();
            if (left.maxX() > right.minX() + 0.5f) found += std::to_string(position) + " ";
        }
        return found;
    };
    // The battle raises its first unit as it opens, and the next one at the turn after, at the end of the
    // production before the turn; the focus frame grows from nothing in the first frames of each.
    for (unsigned raised : {0u, 1u}) {
        // Raising from an action makes the pick happen inside a frame's update, as in the battle,
        // and not between two frames.
        host->runAction(engine::CallFunc::create([&, raised] { dock->pickItem(raised); }));
        // Every one of the 40 frames, about 0.67 s, is checked, because pieces could cross on the
        // way and still end up apart.
        for (int frame = 0; frame < 40; ++frame) {
            frames(1);
            EXPECT_EQ(overlapping(), "") << "raising " << raised << ", frame " << frame;
        }
    }
}

TEST_F(DockTest, TheLeaderGlowLandsOnThePieceOfTheUnitThatGaveIt) {
    makeDock({1, 2, 4});
    Unit* assistor = unitAt(player, 4);
    Buff leader;
    leader.type = EffectData::DefenseUp;
    leader.take = EffectSource::TakeLeaderSkill;
    // The buff lies on the unit of slot 1 but is given by the one of slot 4. The glow is asked for
    // by the holder and must appear on the giver's piece, at position 2.
    grant(*unitAt(player, 1), leader, assistor);
    const size_t before = dock->getUnit(2)->getChildrenCount();
    dock->attachLeaderSkillEmphasize(unitAt(player, 1), EffectData::DefenseUp);
    EXPECT_EQ(dock->getUnit(2)->getChildrenCount(), before + 1);
    // This piece is compared with the count taken from position 2, which relies on both pieces
    // having the same number of children at the start.
    EXPECT_EQ(dock->getUnit(0)->getChildrenCount(), before);
}

TEST_F(DockTest, UnisonCountersAddEveryFlipForEveryJoiningUnit) {
    makeDock({1, 2, 4});
    // The counters are set up before any unit joins.
    dock->initJoinAttackAnimation();
    dock->runJoinAttackAnimation(unitAt(player, 1), false);
    dock->runJoinAttackAnimation(unitAt(player, 4), true);
    dock->runJoinAttackPushComboAnimation(1u);
    dock->runJoinAttackPushComboAnimation(2u);
    // The pushes of 1 and 2 add up to 3 for each unit that joined; the sum is not shared between
    // them. Slot 2 never joined and stays at 0.
    EXPECT_EQ(dock->getJoinAttackCount(unitAt(player, 1)), 3u);
    EXPECT_EQ(dock->getJoinAttackCount(unitAt(player, 4)), 3u);
    EXPECT_EQ(dock->getJoinAttackCount(unitAt(player, 2)), 0u);
    int charged = 0;
    dock->runJoinAttackChargeAnimation([&charged] { ++charged; });
    seconds(1);
    // The callback runs once for the whole charge, although two units take part.
    EXPECT_EQ(charged, 1);
    dock->detachJoinAttackPushComboAnimation();
    EXPECT_EQ(dock->getJoinAttackCount(unitAt(player, 1)), 0u);
}

TEST_F(DockTest, TheTurnCountdownRunsOnlyWithAnotherPersonAndNeverGoesBelowZero) {
    group = std::make_unique<Group>(0);
    std::vector<Object*> members;
    for (int64_t person : {7, 8}) {
        auto member = std::make_unique<Object>(Object::E_Player_Id::Man);
        member->SetDeckNumber(1);
        member->SetControlTPlayerMainId(person);
        // The second term makes main ids 1 and 2 out of the persons 7 and 8, so each member brings
        // a different unit.
        member->GetDeck()->SetUnit(1, 1, makeUnit(member.get(), static_cast<int32_t>(person - 6)));
        // The plain pointer is taken before the group becomes the owner of the member.
        members.push_back(member.get());
        group->Add(std::move(member));
    }
    dock = Dock::create(host.get(), members[0], CENTRE, nullptr);
    // The dock is made from the first member only, yet position 1 shows the unit of the second: it
    // gathers its pieces over the whole group.
    EXPECT_EQ(dock->getShownUnit(1), unitAt(members[1], 1));
    // The countdown label sits on the raised piece, so one has to be picked first.
    dock->pickItem(0);
    dock->attachTurnLimitCountDown();
    ASSERT_TRUE(dock->isCountingDown());
    auto* label = dynamic_cast<engine::Label*>(dock->getUnit(0)->getChildByTag(7));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "15");
    engine::wallclock::advance(6.5);
    frames(2);
    // 15 - 6.5 leaves 8.5, shown as 9: a second that has begun counts in full.
    EXPECT_EQ(label->getString(), "9");
    engine::wallclock::advance(20);
    frames(2);
    // 26.5 s have passed in all, more than the 15 allowed. The label stops at 0 and the countdown
    // ends by itself.
    EXPECT_EQ(label->getString(), "0");
    EXPECT_FALSE(dock->isCountingDown());
    // The clock is shared by the whole program, so the shift is taken back for whatever runs next.
    engine::wallclock::reset();
    // The same player twice is no one to wait for.
    members[1]->SetControlTPlayerMainId(7);
    dock->deatachTurnLimitCountDown();
    // Gives the old countdown time to leave before another is asked for. Both members now belong
    // to person 7, so none starts.
    seconds(0.3f);
    dock->attachTurnLimitCountDown();
    EXPECT_FALSE(dock->isCountingDown());
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
