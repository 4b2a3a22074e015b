/*
 * Drives the battle's status display on a small stage and reads back what it shows after a set
 * amount of time. Hit points set the text, colour, gauge and blink together, while money goes
 * through a queue that counts up as frames pass. Button presses and floor changes leave the
 * display as posts, which the host records once it has been told to listen for their id. Most
 * tests use a hand-written layout; the last one reads the packaged layouts.
 */
#include "reversi/scene/battle/parts/Battle.h"

#include <gtest/gtest.h>

#include "engine/files/PropertyList.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/SideViewStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

// The layout is written out here, so these tests need no packaged layout file.
class BattleTest : public SideViewStage {
protected:
    // The base set-up has to come first, because the display is created on the host.
    void SetUp() override {
        SideViewStage::SetUp();
        layout = {{"treasure_icon", entry(20, 900)},      {"treasure_value", entry(60, 900)},
                  {"money_icon", entry(120, 900)},        {"money_value", entry(160, 900, 80)},
                  {"menu_icon", entry(580, 900)},         {"gauge_frame_man", entry(20, 600, 400)},
                  {"gauge_bar_man", entry(30, 605, 380)}, {"hp_value_man", entry(300, 620, 120)}};
        display = Battle::create(host.get(), nullptr, layout);
    }

    engine::ValueMap layout;
    engine::RefPtr<Battle> display;
};

// One player goes through the cases in rising order, so each case also checks the change from the
// state before it. With 1000 as the maximum, 400 gives "400/1000", yellow, a blinking frame and a
// gauge scale of 0.4; at 700 that blink must have stopped.
TEST_F(BattleTest, HitPointsShowTheirTextAndTheColourOfTheirState) {
    struct Case {
        int32_t hp;
        const char* text;
        engine::Color3B colour;
        bool blinks;
    };
    const Case cases[] = {
        {100, "100/1000", Battle::hp_value_man_color_red, true},
        {400, "400/1000", Battle::hp_value_man_color_yellow, true},
        {700, "700/1000", Battle::hp_value_man_color_blue, false},
        {1000, "1000/1000", Battle::hp_value_man_color_green, false},
    };
    Object* player = makeMan({1}, false);
    for (const Case& c : cases) {
        player->SetHp(c.hp, true);
        display->obtainHitPoint(player);
        // A rise in hit points does not reach the gauge at once, so the scale is read only after
        // the animation has had time to end.
        seconds(1.1f);
        EXPECT_EQ(display->getHPValue()->getString(), c.text);
        EXPECT_EQ(display->getHPValue()->getColor(), c.colour) << c.hp;
        // The blink is the action with tag 2 on the frame; finding none means the frame is steady.
        EXPECT_EQ(display->getFrame()->getActionByTag(2) != nullptr, c.blinks) << c.hp;
        EXPECT_NEAR(display->getGauge()->getScaleX(), static_cast<float>(c.hp) / 1000, 1e-3f);
    }
    // The blink of the two low states must not leave its tint behind once the player has
    // recovered.
    EXPECT_EQ(display->getFrame()->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(BattleTest, TheSameStateKeepsItsBlinkAndAHitDropsTheGaugeAtOnce) {
    Object* player = makeMan({1}, false);
    player->SetHp(100, true);
    display->obtainHitPoint(player);
    engine::Action* blink = display->getFrame()->getActionByTag(2);
    ASSERT_NE(blink, nullptr);
    player->SetHp(50, true);
    display->obtainHitPoint(player);
    // Comparing the pointers shows that the running blink was kept; one stopped and started again
    // would restart its rhythm at each hit.
    EXPECT_EQ(display->getFrame()->getActionByTag(2), blink);
    // A hit sets the gauge at once; the fade behind it follows later.
    EXPECT_NEAR(display->getGauge()->getScaleX(), 0.05f, 1e-4f);
    // No time has been advanced in this test yet, so the fade still has its full width although
    // hit points were set twice, to 100 and then to 50.
    EXPECT_NEAR(display->getGaugeFade()->getScaleX(), 1.0f, 1e-4f);
    seconds(1);
    EXPECT_NEAR(display->getGaugeFade()->getScaleX(), 0.05f, 1e-3f);
    // A heal waits, then rises.
    player->SetHp(600, true);
    display->obtainHitPoint(player);
    // Six frames fall inside the wait before a heal, so the gauge still shows 50 of 1000.
    frames(6);
    EXPECT_NEAR(display->getGauge()->getScaleX(), 0.05f, 1e-4f);
    seconds(1);
    EXPECT_NEAR(display->getGauge()->getScaleX(), 0.6f, 1e-3f);
}

// Amounts are counted one after the other, not added together: 100 takes the first second and 50
// the next. The text is near 50 after 0.5 s, just above 100 after 1.1 s and at 150 after 2.1 s.
TEST_F(BattleTest, MoneyCountsUpEachQueuedAmountOverASecondInTurn) {
    display->addMoneyValue(100);
    display->addMoneyValue(50);
    EXPECT_EQ(display->getMoneyValue()->getString(), "0");
    seconds(0.5f);
    const int half = std::stoi(display->getMoneyValue()->getString());
    // The range leaves room for where the frames happen to fall around the halfway point.
    EXPECT_GE(half, 40);
    EXPECT_LE(half, 60);
    seconds(0.6f);
    // This sum takes in an amount only when its count is finished, so it stays at 100 while the
    // text is already on its way to 150.
    EXPECT_EQ(display->getMoneyShown(), 100u);
    const int second = std::stoi(display->getMoneyValue()->getString());
    EXPECT_GE(second, 100);
    EXPECT_LT(second, 150);
    seconds(1);
    EXPECT_EQ(display->getMoneyValue()->getString(), "150");
    EXPECT_EQ(display->getQueuedMoneyCount(), 0u);
    // Nothing to count is dropped on the next frame.
    display->addMoneyValue(0);
    frames(2);
    EXPECT_EQ(display->getQueuedMoneyCount(), 0u);
    EXPECT_EQ(display->getMoneyValue()->getString(), "150");
    // Treasures have no queue: the text is right without a single frame in between.
    display->addTreasureValue(2);
    display->addTreasureValue(1);
    EXPECT_EQ(display->getTreasureValue()->getString(), "3");
}

TEST_F(BattleTest, TheMenuButtonTellsTheScene) {
    host->listen(static_cast<int32_t>(E_CCNotification_Id::MenuButton));
    display->menuTouchEventListener(nullptr);
    ASSERT_EQ(host->posted.size(), 1u);
    // Comparing with a plain number makes a renumbering of the enumeration fail here, even if the
    // listener and the sender still agree with each other.
    EXPECT_EQ(host->posted.front()->getCCNotificationId(), 13);
    auto* data = host->posted.front()->getCCNotificationObjectAs<Battle::CCNotificationData>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->value, 0);
}

TEST_F(BattleTest, MovingTheDisplayKeepsItWholeAndTheBeatModeOnlyMovesNormalModes) {
    engine::RefPtr<Host> beat = Host::create();
    scene->addChild(beat.get());
    // The last argument is the base of the drawing order, and the views keep their offsets from
    // it: 700 puts the hit point text at 703 and the menu at 704.
    display->swapParentScene(beat.get(), nullptr, Battle::E_Game_Mode::CrazyBeat, 700);
    EXPECT_EQ(display->getHPValue()->getParent(), beat.get());
    EXPECT_EQ(display->getHPValue()->getLocalZOrder(), 703);
    EXPECT_EQ(display->getMenu()->getLocalZOrder(), 704);
    EXPECT_EQ(display->getGauge()->getParent(), beat.get());
    // A request with mode value 2 is ignored, so the views stay in the beat's node.
    display->swapParentScene(host.get(), nullptr, static_cast<Battle::E_Game_Mode>(2), 550);
    EXPECT_EQ(display->getHPValue()->getParent(), beat.get());
    // The counter keeps running in its new home.
    display->addMoneyValue(10);
    seconds(1.2f);
    EXPECT_EQ(display->getMoneyValue()->getString(), "10");
}

// The second argument picks the animation. Types 0 and 7 post the end of the change within the
// call itself, whereas 10000 posts nothing there and adds one node to the host instead.
TEST_F(BattleTest, EveryFloorButTheBossFloorEndsItsChange) {
    host->listen(static_cast<int32_t>(E_CCNotification_Id::FloorChangeShown));
    display->runFloorChangeFinishAnimation(2, 0, nullptr);
    EXPECT_EQ(host->posted.size(), 1u);
    // An unknown animation type is an ordinary floor, so the battle goes on.
    display->runFloorChangeFinishAnimation(3, 7, nullptr);
    EXPECT_EQ(host->posted.size(), 2u);
    // Counted after the two ordinary floors, so that nothing they may have added is taken for the
    // boss floor's node.
    const size_t before = host->getChildrenCount();
    display->runFloorChangeFinishAnimation(4, 10000, nullptr);
    EXPECT_EQ(host->posted.size(), 2u);
    ASSERT_EQ(host->getChildrenCount(), before + 1);
    EXPECT_EQ(host->getChildren().back()->getLocalZOrder(), 648);
}

// The money count is right-aligned: on every screen height's packaged layout a five-figure purse stays clear of
// the money icon on its left and of the treasure icon on its right.
TEST_F(SideViewStage, AGrowingMoneyCountStaysBetweenItsIconsAtEveryHeight) {
    for (const char* file : {"battle/layout/9_13.5.plist", "battle/layout/9_15.2.plist", "battle/layout/9_16.plist"}) {
        // The skip leaves the whole test, so the first file not found also ends the check of those
        // after it.
        if (!hasAsset(file)) GTEST_SKIP() << "no assets built";
        const engine::Value read = engine::plist::readFile(file);
        ASSERT_EQ(read.getType(), engine::Value::E_Type::Map) << file;
        const engine::ValueMap& layout = read.asValueMap();
        // A missing key or field throws from at() and fails the test instead of being read as
        // zero.
        const auto box = [&](const char* key, const char* field) {
            return layout.at(key).asValueMap().at(field).asFloat();
        };
        engine::RefPtr<Battle> battle = Battle::create(host.get(), nullptr, layout);
        // Setting the text directly goes round the counting, so the full width can be measured
        // without advancing time.
        battle->getMoneyValue()->setString("99999");
        const engine::Rect count = battle->getMoneyValue()->getBoundingBox();
        EXPECT_GE(count.minX(), box("money_icon", "x") + box("money_icon", "width")) << file;
        EXPECT_LE(count.maxX(), box("treasure_icon", "x")) << file;
    }
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
