/*
 * Follows the title screen through its phases, from the opening timeline over the logo to the
 * loop, and checks where the player number stands on different screen heights. The phase test
 * moves on by stage time and taps, whereas the label test calls the end of the logo animation
 * itself and so needs no waiting.
 */
#include "reversi/scene/title/Title.h"

#include <gtest/gtest.h>

#include "../SceneStage.h"
#include "engine/text/Label.h"

namespace reversi::scene::title {
namespace {

class TitleTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        testing_support::SkipWithoutAssets();
    }
    Title* open() {
        Title* title = Title::create();
        scene->addChild(title);
        // The two transition callbacks are called by hand, in the order of entering and then
        // fading in, to set the title going; one frame then lets it act on them.
        title->onEnterTransitionDidFinish();
        title->onCustomTransitionFadeInFinish();
        frames(1);
        return title;
    }
    static constexpr engine::Vec2 CENTRE{320, 480};
};

TEST_F(TitleTest, ATouchSkipsTheOpeningButNotTheLogoAndOnlyTheLoopStarts) {
    ASSERT_TRUE(hasAsset("ui/start/op/Published-iOS/1.ccbi"));
    Title* title = open();
    EXPECT_EQ(title->getPhase(), Title::E_Phase::DefaultTimeline);
    // Skipped: the loop follows behind a short black veil, with the corner labels.
    tap(CENTRE);
    seconds(0.3f);
    EXPECT_EQ(title->getPhase(), Title::E_Phase::Loop);

    // Played through: "logo_in" takes no touch.
    Title* again = open();
    seconds(1.7f);
    ASSERT_EQ(again->getPhase(), Title::E_Phase::LogoIn);
    tap(CENTRE);
    // Two frames are enough for a touch to take effect but too short for the logo to end by
    // itself, so an unchanged phase means the touch was ignored.
    frames(2);
    EXPECT_EQ(again->getPhase(), Title::E_Phase::LogoIn);
    seconds(1.0f);
    EXPECT_EQ(again->getPhase(), Title::E_Phase::Loop);
}

TEST_F(TitleTest, TheCornerLabelsDropOnScreensShorterThanTheirLayout) {
    for (const float height : {960.0f, 1136.0f, 1138.0f}) {
        // Set before the title is created, so that its labels are laid out for this height.
        native::PreferenceSingleton::GetInstance()->window.designHeight = height;
        Title* title = open();
        title->onOpLogoInAnimationFinish(nullptr);
        engine::Label* number = nullptr;
        // The label hangs one level down, under one of the title's children, so the tag is looked
        // up in each of them.
        for (const auto& child : title->getChildren())
            if (auto* found = dynamic_cast<engine::Label*>(child->getChildByTag(Title::TAG_PLAYER_NUMBER)))
                number = found;
        ASSERT_TRUE(number) << height;
        // A screen shorter than the layout lowers the label by the full difference; from the
        // layout's height upwards it stays at 1104.
        const float drop = height < Title::TEXT_LAYOUT_HEIGHT ? Title::TEXT_LAYOUT_HEIGHT - height : 0;
        EXPECT_FLOAT_EQ(number->getPositionY(), 1104 - drop) << height;
        EXPECT_EQ(number->getString(), "i 0") << "no player record yet";
        title->removeFromParent();
    }
}

} // namespace
} // namespace reversi::scene::title
