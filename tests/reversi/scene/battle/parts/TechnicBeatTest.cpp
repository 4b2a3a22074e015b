/*
 * Checks the technic point gauge: how points given to it become a rise and a label, and how beat
 * titles are queued and released over time. Each test makes a player, or a group of four, and
 * creates the gauge on the stage's host from the layout set up by the fixture. Points and titles
 * only take visible effect as the stage's frames run, so the tests move time on between a call and
 * the expectation that follows it.
 */
#include "reversi/scene/battle/parts/TechnicBeat.h"

#include <gtest/gtest.h>

#include "reversi/battle/player/technic/Manage.h"
#include "reversi/scene/battle/parts/SideViewStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using Beat = reversi::battle::player::technic::Manage::E_Beat_Type;

class TechnicBeatTest : public SideViewStage {
protected:
    void SetUp() override {
        SideViewStage::SetUp();
        layout = {{"tp_gauge_background", entry(100, 500, 440)},
                  {"tp_gauge", entry(100, 500, 440)},
                  {"tp_gauge_frame", entry(100, 500, 440)}};
        // A group's gauge has its own layout keys, one set per letter, such as
        // "tp_gauge_frame_4_c". All four get the same values, so a test may pick whichever member
        // it likes.
        for (const char letter : {'a', 'b', 'c', 'd'})
            for (const char* key : {"tp_gauge_background", "tp_gauge", "tp_gauge_frame"})
                layout[std::string(key) + "_4_" + letter] = entry(100, 500, 100);
    }
    // The members of a four-player group, each with one unit.
    std::vector<Object*> makeFour() {
        // The group is kept by the fixture and owns the members; the pointers returned are good
        // only until the next call replaces it.
        group = std::make_unique<Group>(0);
        std::vector<Object*> members;
        for (int index = 0; index < 4; ++index) {
            auto member = std::make_unique<Object>(Object::E_Player_Id::Man);
            member->SetDeckNumber(1);
            member->GetDeck()->SetUnit(1, 1, makeUnit(member.get(), 1));
            // The plain pointer is taken before the move below, after which member is empty.
            members.push_back(member.get());
            group->Add(std::move(member));
        }
        return members;
    }
    engine::ValueMap layout;
};

TEST_F(TechnicBeatTest, TheGaugeFillsByThePointsGivenAndFourTimesThatInAGroup) {
    Object* solo = makeMan({1});
    engine::RefPtr<TechnicBeat> gauge = TechnicBeat::create(host.get(), layout, solo, nullptr);
    EXPECT_FLOAT_EQ(gauge->getPointCoefficient(), 1);
    gauge->addPoint(12);
    EXPECT_EQ(gauge->getValueLabel()->getString(), "+12");
    // Adding points only prepares the rise; the gauge itself moves once the animation is started
    // and has had time to run.
    gauge->startGaugeAnimation();
    seconds(1);
    EXPECT_FLOAT_EQ(gauge->getGauge()->getCurrentValue(), 12);

    const std::vector<Object*> members = makeFour();
    engine::RefPtr<TechnicBeat> shared = TechnicBeat::create(host.get(), layout, members[2], nullptr);
    // The coefficient comes from the group the member belongs to, with no setting by the caller: 1
    // for the lone player above, 4 here.
    EXPECT_FLOAT_EQ(shared->getPointCoefficient(), 4);
    shared->addPoint(5);
    // The rise is told in the member's own points.
    EXPECT_EQ(shared->getValueLabel()->getString(), "+5");
    shared->startGaugeAnimation();
    seconds(1);
    // 5 points times the coefficient 4 make 20, although the label says +5.
    EXPECT_FLOAT_EQ(shared->getGauge()->getCurrentValue(), 20);
}

TEST_F(TechnicBeatTest, NothingOrLessShowsNothing) {
    engine::RefPtr<TechnicBeat> gauge = TechnicBeat::create(host.get(), layout, makeMan({1}), nullptr);
    gauge->addPoint(0);
    // A loss is ignored just as zero is: the label stays empty and the gauge does not go down.
    gauge->addPoint(-3);
    EXPECT_EQ(gauge->getValueLabel()->getString(), "");
    EXPECT_FLOAT_EQ(gauge->getGauge()->getTmpRemainPercentIncrease(), 0);
}

TEST_F(TechnicBeatTest, BeatTitlesComeATenthApartAndLaterOnesQueueBehind) {
    engine::RefPtr<TechnicBeat> gauge = TechnicBeat::create(host.get(), layout, makeMan({1}), nullptr);
    gauge->attachBeatAnimations({{Beat::Corner, 1}, {Beat::Line, 1}, {Beat::Pass, 1}}, false);
    EXPECT_EQ(gauge->getPendingBeatCount(), 3u);
    // Added while three titles still wait, so it must line up behind them and not start at once.
    gauge->attachBeatAnimation(Beat::BoardAdvantage);
    EXPECT_EQ(gauge->getPendingBeatCount(), 4u);
    // The titles are due at 0, 0.1, 0.2 and 0.3 seconds. Two frames release the first, the next
    // tenth the second, and the quarter second after that the last two, giving 3, 2 and 0 waiting.
    frames(2);
    EXPECT_EQ(gauge->getPendingBeatCount(), 3u);
    seconds(0.1f);
    EXPECT_EQ(gauge->getPendingBeatCount(), 2u);
    seconds(0.25f);
    EXPECT_EQ(gauge->getPendingBeatCount(), 0u);
    // Each title stands 60 points below the one before, the queued one last.
    std::vector<float> heights;
    for (const auto& node : gauge->getBeatNodes()) heights.push_back(node->getPositionY());
    ASSERT_EQ(heights, (std::vector<float>{0, -60, -120, -180}));
    // Detaching clears the titles already shown, so the list of nodes is empty afterwards.
    gauge->detachBeatAnimation();
    EXPECT_TRUE(gauge->getBeatNodes().empty());
}

TEST_F(TechnicBeatTest, EnteredBeatsAddTheirPointsOnceAndClear) {
    Object* player = makeMan({1});
    engine::RefPtr<TechnicBeat> gauge = TechnicBeat::create(host.get(), layout, player, nullptr);
    gauge->entryBeat(Beat::Corner, false);
    // This beat is entered with the third argument true: it gets a title but, as the sum below
    // shows, adds no points.
    gauge->entryBeat(Beat::Line, false, true);
    gauge->attachEntriedBeatAnimationsAndClear(player);
    EXPECT_TRUE(gauge->getEntriedBeats().empty());
    // The expected value is asked of the same rules the gauge uses, so the test holds if the
    // points for a corner are changed.
    const double corner = reversi::battle::player::technic::Manage::GetTechnicPoint(Beat::Corner, player);
    EXPECT_FLOAT_EQ(gauge->getGauge()->getTmpRemainPercentIncrease(), static_cast<float>(corner));
    // Both beats wait for their titles, so the points and the titles are counted separately.
    EXPECT_EQ(gauge->getPendingBeatCount(), 2u);
}

TEST_F(TechnicBeatTest, TitlesAndNamesAsTheyAreShown) {
    EXPECT_EQ(TechnicBeat::beatTitleFile(Beat::AllColor), "5.ccbi");
    // Two beats share one title file, so the file name does not tell which beat is shown.
    EXPECT_EQ(TechnicBeat::beatTitleFile(Beat::BoardAdvantage), "5.ccbi");
    EXPECT_EQ(TechnicBeat::beatTitleFile(Beat::Corner), "2.ccbi");
    EXPECT_EQ(TechnicBeat::shortenName("Hero"), "Hero");
    // Names are cut to four characters and an ellipsis; one of exactly four is left whole.
    EXPECT_EQ(TechnicBeat::shortenName("Heroes"), "Hero…");
    // Length is counted in characters, not bytes: these four take twelve bytes in UTF-8 and must
    // still pass uncut.
    EXPECT_EQ(TechnicBeat::shortenName("ゆうしゃ"), "ゆうしゃ");
    EXPECT_EQ(TechnicBeat::shortenName("ゆうしゃさま"), "ゆうしゃ…");
    EXPECT_EQ(TechnicBeat::shortenName(""), "");
}

TEST_F(TechnicBeatTest, AGroupMemberShowsItsShortenedName) {
    const std::vector<Object*> members = makeFour();
    members[1]->SetPlayerName("Guinevere");
    engine::RefPtr<TechnicBeat> gauge = TechnicBeat::create(host.get(), layout, members[1], nullptr);
    ASSERT_NE(gauge->getNameLabel(), nullptr);
    EXPECT_EQ(gauge->getNameLabel()->getString(), "Guin…");
    gauge->setNameLabelVisible(false);
    EXPECT_FALSE(gauge->getNameLabel()->isVisible());
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
