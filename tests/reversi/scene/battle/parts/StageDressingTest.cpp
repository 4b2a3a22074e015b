// The stage background with its veil and flash, the dock's plate and the tutorial's swipe hint.
#include <gtest/gtest.h>

#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/battle/parts/Background.h"
#include "reversi/scene/battle/parts/SideViewStage.h"
#include "reversi/scene/battle/parts/StatusBackground.h"
#include "reversi/scene/battle/parts/SwipeNavi.h"

namespace reversi::scene::battle::parts::testing {
namespace {

using StageDressingTest = SideViewStage;

TEST_F(StageDressingTest, TheBackgroundHasTheLayersItsFileNamesAndLetsThemGo) {
    // Background 1 gives 1 whichever flag is passed, while the unknown number 987 gives 0.
    EXPECT_EQ(Background::getFileNum(1, false), 1);
    EXPECT_EQ(Background::getFileNum(1, true), 1);
    EXPECT_EQ(Background::getFileNum(987, true), 0);
    engine::RefPtr<Background> background = engine::makeAutoreleasedFrom<Background>(
        nullptr, host.get(), engine::ValueMap{{"background_animation_node", entry(0, 0, 640, 960)}});
    background->attach(1);
    ASSERT_NE(background->getBackContainer(), nullptr);
    EXPECT_EQ(background->getBackContainer()->getParent(), host.get());
    EXPECT_EQ(background->getBackContainer()->getLocalZOrder(), 0);
    EXPECT_EQ(background->getFrontContainer()->getLocalZOrder(), 200);
    EXPECT_EQ(background->getBackContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(background->getFrontContainer()->getChildrenCount(), 1u);
    // Counted while both containers hang on the host, so the count after detaching must be exactly
    // two lower.
    const size_t withLayers = host->getChildrenCount();
    background->dettach();
    EXPECT_EQ(host->getChildrenCount(), withLayers - 2);
    // The background drops its own pointers too, so after detaching a caller gets null and not a
    // container that has left the host.
    EXPECT_EQ(background->getBackContainer(), nullptr);
}

TEST_F(StageDressingTest, TheVeilDarkensAboveTheBoardOnlyAndLiftsAgain) {
    engine::RefPtr<Background> background =
        engine::makeAutoreleasedFrom<Background>(nullptr, host.get(), engine::ValueMap{});
    const float height = designScreenSize().height;
    engine::LayerColor* veil = background->getVeil();
    EXPECT_EQ(veil->getOpacity(), 0);
    EXPECT_EQ(veil->getLocalZOrder(), 202);
    background->runBlackout(630, 0.5f);
    // The order changes at once, before a frame has run; only the darkening takes time.
    EXPECT_EQ(veil->getLocalZOrder(), 630);
    // Slightly longer than the half-second fade, so the opacity read is the final 165 and not a
    // value on the way there.
    seconds(0.6f);
    EXPECT_EQ(veil->getOpacity(), 165);
    background->runBlackoutBack();
    // Lifting the veil takes no duration, and two frames are enough for it to be fully clear.
    frames(2);
    EXPECT_EQ(veil->getOpacity(), 0);
    // The veil covers what lies above the board, edges included.
    EXPECT_TRUE(background->containsPointFromBackground({10, height - 10}));
    // The lower edge belongs to the veil: 576 counts as covered and 575 does not. An x of 0 checks
    // the left edge in the same way.
    EXPECT_TRUE(background->containsPointFromBackground({0, 576}));
    EXPECT_FALSE(background->containsPointFromBackground({10, 575}));
    const size_t before = host->getChildrenCount();
    // The flash adds one node to the host and takes it off again by itself within half a second,
    // so nobody has to clean up after it.
    background->runFlashAnimation();
    EXPECT_EQ(host->getChildrenCount(), before + 1);
    seconds(0.5f);
    EXPECT_EQ(host->getChildrenCount(), before);
}

TEST_F(StageDressingTest, ThePlateGoesToTheBeatModeAndComesBackUnderTheDock) {
    StatusBackground plate(host.get());
    plate.attachStatusBackground({320, 638}, 400);
    ASSERT_NE(plate.getSprite(), nullptr);
    EXPECT_EQ(plate.getSprite()->getParent(), host.get());
    engine::RefPtr<Host> beat = Host::create();
    scene->addChild(beat.get());
    // The same sprite moves between parents and takes the order given with each move: 0 in the
    // beat mode, 400 again under the dock.
    plate.swapParentScene(beat.get(), 0);
    EXPECT_EQ(plate.getSprite()->getParent(), beat.get());
    EXPECT_EQ(plate.getSprite()->getLocalZOrder(), 0);
    plate.swapParentScene(host.get(), 400);
    EXPECT_EQ(plate.getSprite()->getParent(), host.get());
    EXPECT_EQ(plate.getSprite()->getLocalZOrder(), 400);
    const size_t shown = host->getChildrenCount();
    plate.detachStatusBackground();
    // A second detach must do nothing. The host loses one child in total, not two.
    plate.detachStatusBackground();
    EXPECT_EQ(host->getChildrenCount(), shown - 1);
    EXPECT_EQ(plate.getSprite(), nullptr);
}

TEST_F(StageDressingTest, TheSwipeHintShowsHidesAndGoesOnce) {
    SwipeNavi navi(host.get());
    // Setting visibility before the hint exists must neither fail nor create it.
    navi.setVisible(true);
    EXPECT_EQ(navi.getNavi(), nullptr);
    navi.attachSwipeNavi();
    ASSERT_NE(navi.getNavi(), nullptr);
    EXPECT_EQ(navi.getNavi()->getLocalZOrder(), 1000);
    navi.setVisible(false);
    // Hiding keeps the node attached, so the next call can show the same hint again; only
    // detaching removes it.
    EXPECT_FALSE(navi.getNavi()->isVisible());
    navi.setVisible(true);
    EXPECT_TRUE(navi.getNavi()->isVisible());
    const size_t shown = host->getChildrenCount();
    navi.detachSwipeNavi();
    // Repeated on purpose: the count below allows for one removal only.
    navi.detachSwipeNavi();
    EXPECT_EQ(host->getChildrenCount(), shown - 1);
}

} // namespace
} // namespace reversi::scene::battle::parts::testing
