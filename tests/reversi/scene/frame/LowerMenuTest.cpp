/*
 * Taps the footer's real buttons on a stage and checks that the page decides whether a press
 * selects a section. The footer offers the pressed item to the page given by setContent, and the
 * page's answer tells it to switch or to stay. The fixture builds a new footer and page for each
 * test, and the tests set the answer on the page before they press.
 */
#include "reversi/scene/frame/LowerMenu.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::frame {
namespace {

// A page that answers footer presses as told, and notes the items it was offered.
class Gatekeeper : public contents::BaseContent {
public:
    static Gatekeeper* create() { return engine::makeAutoreleased<Gatekeeper>(); }
    void getTexturePaths() override {}
    void postHttp() override {}
    // True lets the footer select the pressed section, false leaves the old one. The item is noted
    // in both cases, so a test can tell a refused press from one that never arrived.
    bool onTouchLowerMenuItem(engine::Ref*, util::CCNotificationManager*, int32_t item, engine::Ref*) override {
        offered.push_back(item);
        return accepts;
    }
    bool accepts = false;
    std::vector<int32_t> offered;
};

class LowerMenuTest : public testing::SceneStage {
protected:
    // When the assets are absent the skip returns at once and both references stay null, which
    // TearDown accepts since it only clears them.
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(LowerMenu::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        footer = LowerMenu::create();
        page = Gatekeeper::create();
        footer->setContent(page);
        scene->addChild(footer);
        scene->addChild(page);
        frames(1);
    }
    void TearDown() override {
        footer = nullptr;
        page = nullptr;
        SceneStage::TearDown();
    }
    void press(const char* name) { tap(footer->getButtonWidget(name)->getWorldPosition()); }

    engine::RefPtr<LowerMenu> footer;
    engine::RefPtr<Gatekeeper> page;
};

TEST_F(LowerMenuTest, ARefusedPressLeavesTheSelectedSectionButKeepsTheFingersFocus) {
    ASSERT_EQ(footer->getRunningAnimationName(), "quest");
    press("gacha");
    EXPECT_EQ(page->offered, std::vector<int32_t>{LowerMenu::GACHA});
    EXPECT_EQ(footer->getRunningAnimationName(), "quest");
    EXPECT_EQ(footer->getFocusedButtonName(), "gacha");
}

TEST_F(LowerMenuTest, AnAcceptedPressSelectsItsSection) {
    page->accepts = true;
    const struct {
        const char* button;
        int32_t item;
    } presses[] = {{"deck", LowerMenu::DECK},
                   {"friend", LowerMenu::FRIEND},
                   {"preference", LowerMenu::PREFERENCE},
                   {"quest", LowerMenu::QUEST}};
    // The footer starts on quest, so quest comes last: pressed first, it would show no change.
    for (const auto& p : presses) {
        press(p.button);
        EXPECT_EQ(page->offered.back(), p.item) << p.button;
        EXPECT_EQ(footer->getRunningAnimationName(), p.button);
        EXPECT_EQ(footer->getFocusedButtonName(), p.button);
    }
}

TEST_F(LowerMenuTest, ThePressedSlotStillLightsAfterAPageChangeEmptiedThePictureCache) {
    // What a page with another background leaves behind: only frames in use stay cached.
    engine::SpriteFrameCache::getInstance().removeUnusedSpriteFrames();
    // Compared with a count taken here, so that anything missed while the stage was set up does
    // not fail the test.
    const int missing = engine::log::missingCount();
    page->accepts = true;
    press("gacha");
    EXPECT_EQ(footer->getFocusedButtonName(), "gacha");
    EXPECT_EQ(engine::log::missingCount(), missing) << "the slot pictures are found again";
}

TEST_F(LowerMenuTest, ADisabledFooterIsGreyAndTakesNoPresses) {
    footer->setEnable(false);
    EXPECT_EQ(footer->getButtonWidget("quest")->getColor(), (engine::Color3B{150, 150, 150}));
    press("gacha");
    EXPECT_TRUE(page->offered.empty());
    footer->setEnable(true);
    press("gacha");
    // One entry, not two: the press made while disabled was dropped and not kept for later.
    EXPECT_EQ(page->offered.size(), 1u);
}

TEST(LowerMenuFilesTest, EachButtonNamesItsIconByPlace) {
    EXPECT_EQ(LowerMenu::getLowerMenuCCBIFileName("quest"), "1.ccbi");
    EXPECT_EQ(LowerMenu::getLowerMenuCCBIFileName("deck"), "2.ccbi");
    EXPECT_EQ(LowerMenu::getLowerMenuCCBIFileName("preference"), "5.ccbi");
    // A name that is no button gives an empty file name.
    EXPECT_EQ(LowerMenu::getLowerMenuCCBIFileName("battle"), "");
}

} // namespace
} // namespace reversi::scene::frame
