/*
 * Drives the header against a frozen clock and reads what its widgets show: the player's numbers,
 * the stamina countdown, the gauges and the jewel flight. A test builds a player record, hands it
 * to changeParameter and then moves the clock and the frames together, so the countdown does not
 * depend on real time. The header is one shared instance, so TearDown destroys it before the next
 * test asks for another.
 */
#include "reversi/scene/frame/UpperMenu.h"

#include "engine/core/WallClock.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MPlayerLevel.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/DataFixture.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::frame {
namespace {

constexpr double NOW = 1'700'000'000;

class UpperMenuTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(UpperMenu::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        // The clock is frozen before the header is made, so nothing in it starts from the real
        // time.
        engine::wallclock::freezeAt(NOW);
        header = UpperMenu::getInstance();
        ASSERT_NE(header, nullptr);
        scene->addChild(header);
        frames(1);
    }
    void TearDown() override {
        UpperMenu::Destroy();
        engine::wallclock::reset();
        SceneStage::TearDown();
    }
    // A player whose next point is `remain` seconds away as of now (no reply has come yet: the countdown
    // counts from time zero).
    static lib::orm::VPlayerMain player(unsigned life, unsigned max, unsigned remain) {
        lib::orm::VPlayerMain made;
        made.setLifePoint(life);
        made.setLifePointMax(max);
        // The field holds seconds counted from the last server contact. With that contact at 0 and
        // 100 seconds to go it becomes 1,700,000,100; the header takes off the 1,700,000,000
        // seconds since the contact and 100 are left. The sum fits a 32-bit unsigned, which ends
        // at 4,294,967,295.
        made.setLifePointRemainRecoverSecond(
            static_cast<unsigned>(NOW) + remain -
            static_cast<unsigned>(lib::orm::GameDataManager::GetInstance()->getLastServerConnectTime()));
        made.setNickName("Mirelle");
        made.setJewel(30);
        made.setGold(1200);
        made.setLevel(1);
        return made;
    }
    std::string text(const char* name) const {
        engine::ui::Widget* found = findWidget(header->getRootWidgetOfHeader(), name);
        if (auto* label = dynamic_cast<engine::ui::Text*>(found)) return label->getStringValue();
        if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(found)) return bitmap->getStringValue();
        return "<none>";
    }
    float percent(const char* name) const {
        auto* bar = findWidget<engine::ui::LoadingBar>(header->getRootWidgetOfHeader(), name);
        // An empty gauge is 0, so a missing bar answers -1 to stay apart from it.
        return bar ? bar->getPercent() : -1;
    }
    // Moves the clock on by whole seconds, a frame at a time.
    void wait(int secondsAway) {
        for (int i = 0; i < secondsAway; ++i) {
            // One frame per second of clock lets the header see each second in turn, where a
            // single jump would test the catching up instead.
            engine::wallclock::advance(1);
            frames(1);
        }
    }

    UpperMenu* header = nullptr;
};

TEST_F(UpperMenuTest, ShowsThePlayerAndCountsStaminaBackWithoutARequest) {
    const lib::orm::VPlayerMain five = player(5, 20, 100);
    header->changeParameter(&five);
    EXPECT_EQ(text("label_nick_name"), "Mirelle");
    EXPECT_EQ(text("label_jewel"), "30");
    EXPECT_EQ(text("label_gold"), "1200");
    EXPECT_EQ(text("label_life_point"), "5/20");
    EXPECT_EQ(text("label_life_point_time"), "1:40");
    EXPECT_FLOAT_EQ(percent("progress_bar_life_point"), 25);
    EXPECT_TRUE(header->isScheduled());

    wait(100);
    // After 100 seconds the count is at zero, which is written as a full interval. The sixth point
    // comes with second 101, when 179 seconds remain: "2:59".
    EXPECT_EQ(text("label_life_point_time"), "3:00");
    wait(1);
    EXPECT_EQ(header->getLifeShown(), 6);
    EXPECT_EQ(text("label_life_point"), "6/20");
    EXPECT_EQ(text("label_life_point_time"), "2:59");
    EXPECT_FLOAT_EQ(percent("progress_bar_life_point"), 30);
}

TEST_F(UpperMenuTest, AHeaderKeptFromAnEarlierStartTakesTheTopOfATallerScreenAndOnlyItsTouches) {
    constexpr float TALL = 1138;
    EXPECT_FLOAT_EQ(header->getRootWidgetOfHeader()->getPositionY(), testing::DESIGN_HEIGHT - UpperMenu::HEIGHT);
    // The game starts again on a taller window; the header made for the first one is added to the new frame.
    header->removeFromParent();
    // Both the stored window size and the director's resolution change before the header is added
    // again, and its place is expected to follow from the new height: 1138 less the header's own
    // height.
    native::PreferenceSingleton::GetInstance()->window.designHeight = TALL;
    engine::Director::instance().setDesignResolutionSize(testing::DESIGN_WIDTH, TALL,
                                                         engine::E_ResolutionPolicy::ShowAll);
    scene->addChild(header);
    frames(1);
    EXPECT_FLOAT_EQ(header->getRootWidgetOfHeader()->getPositionY(), TALL - UpperMenu::HEIGHT);
    // Where a page's button stands under the header of the taller screen, the header takes no touch.
    engine::Touch below{0, {90, TALL - UpperMenu::HEIGHT - 100}};
    EXPECT_FALSE(header->onTouchBegan(below));
    engine::Touch inside{0, {90, TALL - UpperMenu::HEIGHT / 2}};
    EXPECT_TRUE(header->onTouchBegan(inside));
}

TEST_F(UpperMenuTest, TheLastPointHidesTheCountdown) {
    const lib::orm::VPlayerMain nine = player(9, 10, 2);
    header->changeParameter(&nine);
    // Below the maximum a point comes one second after the count reaches zero; the last one comes
    // at zero, so 2 seconds are enough here.
    wait(2);
    EXPECT_EQ(text("label_life_point"), "10/10");
    EXPECT_FALSE(header->isScheduled());
    seconds(1.1f);
    EXPECT_EQ(findWidget(header->getRootWidgetOfHeader(), "label_life_point_time")->getOpacity(), 0);
}

TEST_F(UpperMenuTest, StaminaAboveTheMaximumGlowsAndWritesItsDigitsApart) {
    const lib::orm::VPlayerMain twelve = player(12, 10, 0);
    header->changeParameter(&twelve);
    // Stamina above the maximum is written in letters, 1 as a and 2 as b, while the maximum keeps
    // its plain digits.
    EXPECT_EQ(text("label_life_point"), "ab/10");
    EXPECT_FALSE(findWidget(header->getRootWidgetOfHeader(), "label_life_point_time")->isVisible());
    EXPECT_FALSE(header->isScheduled());
    EXPECT_FLOAT_EQ(percent("progress_bar_life_point"), 100);
}

TEST_F(UpperMenuTest, GainedJewelsFlyToTheirCountOnceAtATime) {
    if (!hasAsset(UpperMenu::JEWEL_PARTICLE_FILE)) GTEST_SKIP() << "no assets built";
    header->createJewelGetParticleAnimation({320, 480});
    header->createJewelGetParticleAnimation({100, 100});
    int flights = 0;
    for (const auto& child : header->getChildren()) flights += child->getTag() == UpperMenu::TAG_JEWEL_PARTICLE;
    EXPECT_EQ(flights, 1);
    seconds(UpperMenu::JEWEL_FLIGHT_SECONDS + 0.1f);
    EXPECT_EQ(header->getChildByTag(UpperMenu::TAG_JEWEL_PARTICLE), nullptr);
}

TEST_F(UpperMenuTest, NoMaximumGivesAnEmptyGauge) {
    const lib::orm::VPlayerMain none = player(0, 0, 0);
    header->changeParameter(&none);
    EXPECT_FLOAT_EQ(percent("progress_bar_life_point"), 0);
}

// Player levels kept as local master records on a data folder of their own.
struct Levels : reversi_test::DataFixture {
    // gtest leaves TestBody pure virtual; the empty one makes this a complete class, so a test can
    // hold it as a plain object beside its own fixture.
    void TestBody() override {}
    void open() { DataFixture::SetUp(); }
    void close() { DataFixture::TearDown(); }
    void store(unsigned level, long long exp) const {
        lib::orm::MPlayerLevel row;
        row.setMPlayerLevelId(level);
        row.setLevel(level);
        row.setExp(exp);
        storeMaster(row, level);
    }
};

TEST_F(UpperMenuTest, TheLevelShowsTheExperienceStillNeededUpToTheLastLevel) {
    Levels levels;
    levels.open();
    levels.store(1, 0);
    levels.store(2, 100);
    levels.store(3, 100);
    lib::orm::VPlayerMain one = player(10, 10, 0);
    // Level 1 starts at 0 and level 2 at 100, so 40 points leave 60 to go and fill 40 percent.
    one.setExp(40);
    header->changeParameter(&one);
    EXPECT_EQ(text("label_level"), "1");
    EXPECT_EQ(text("label_next_level_exp"), "@60");
    EXPECT_FLOAT_EQ(percent("progress_bar_exp"), 40);
    // Two levels of the same experience: a full bar, not a division by zero.
    lib::orm::VPlayerMain two = player(10, 10, 0);
    two.setLevel(2);
    two.setExp(100);
    header->changeParameter(&two);
    EXPECT_FLOAT_EQ(percent("progress_bar_exp"), 100);
    // Level 3 has no following record, so nothing more is needed and the bar is full at 150.
    lib::orm::VPlayerMain last = player(10, 10, 0);
    last.setLevel(3);
    last.setExp(150);
    header->changeParameter(&last);
    EXPECT_EQ(text("label_next_level_exp"), "@0");
    EXPECT_FLOAT_EQ(percent("progress_bar_exp"), 100);
    levels.close();
}

TEST(UpperMenuExpTest, TheExperienceGaugeBetweenTwoLevels) {
    EXPECT_EQ(UpperMenu::ExpPercent(150, 100, 200), 50);
    EXPECT_EQ(UpperMenu::ExpPercent(100, 100, 200), 0);
    // Two levels of equal experience must not divide by zero.
    EXPECT_EQ(UpperMenu::ExpPercent(100, 100, 100), 100);
}

} // namespace
} // namespace reversi::scene::frame
