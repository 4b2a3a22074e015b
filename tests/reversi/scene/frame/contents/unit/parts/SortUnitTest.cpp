/*
 * Tests the sort panel that slides in over the unit list: its keys, the glow on the current key,
 * the slide and the touches it holds back. The panel gets its handler and is prepared before it
 * enters the scene, and each chosen sort type is noted in order. It starts hidden, so tests that
 * tap its keys first open it and wait for the slide to end.
 */
#include "reversi/scene/frame/contents/unit/parts/SortUnit.h"

#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::frame::contents::unit::parts {
namespace {

using E_Sort_Type = SortUnit::E_Sort_Type;

class SortUnitTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        if (!hasAsset(SortUnit::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
        panel = SortUnit::create();
        // The panel only asks for a sort type through this handler; the test notes the request and
        // applies nothing.
        panel->setSortHandler([this](E_Sort_Type type) { chosen.push_back(type); });
        panel->prepare();
        scene->addChild(panel);
        frames(1);
    }
    void TearDown() override {
        panel = nullptr;
        SceneStage::TearDown();
    }
    // Toggles the panel and waits 0.1 s longer than the slide, so it stands still before anything
    // is tapped. Called on a shown panel it would hide it.
    void open() {
        panel->switchAppearation();
        seconds(SortUnit::SLIDE_SECONDS + 0.1f);
    }

    engine::RefPtr<SortUnit> panel;
    std::vector<E_Sort_Type> chosen;
};

TEST_F(SortUnitTest, EveryKeyAsksItsOwnerForItsSortType) {
    open();
    for (const SortUnit::Panel& key : SortUnit::Panels()) {
        engine::ui::Widget* widget = panel->getPanel(key.type);
        ASSERT_NE(widget, nullptr) << key.widget;
        tap(widget->getWorldPosition());
        ASSERT_FALSE(chosen.empty()) << key.widget;
        EXPECT_EQ(chosen.back(), key.type) << key.widget;
    }
    // As many requests as keys, so no tap asked twice.
    EXPECT_EQ(chosen.size(), SortUnit::Panels().size());
}

TEST_F(SortUnitTest, TheGlowFollowsTheSortTypeAndAcquisitionOrderSharesOneKey) {
    ASSERT_NE(panel->getGlow(), nullptr);
    // Before any type is set, the glow sits on the attack key.
    EXPECT_EQ(panel->getGlow()->getParent(), panel->getPanel(E_Sort_Type::AttackDesc));
    const struct {
        E_Sort_Type type;
        const char* widget;
    } cases[] = {{E_Sort_Type::LevelDesc, "sort_panel_level"},
                 {E_Sort_Type::CreatedAtDesc, "sort_panel_gained_dtm"},
                 {E_Sort_Type::CreatedAtAsc, "sort_panel_gained_dtm"},
                 {E_Sort_Type::FavoriteFirst, "sort_panel_favorite"}};
    // Both acquisition orders lead to the same key; going from one to the other must keep the glow
    // there while the sort type still changes.
    for (const auto& c : cases) {
        panel->setSortType(c.type);
        EXPECT_EQ(panel->getSortType(), c.type);
        ASSERT_NE(panel->getGlow(), nullptr);
        EXPECT_EQ(panel->getGlow()->getParent(), findWidget(panel->getLayout(), c.widget)) << c.widget;
    }
    // The old glows are gone: one glow in the whole panel.
    int glows = 0;
    for (const SortUnit::Panel& key : SortUnit::Panels())
        for (const auto& child : panel->getPanel(key.type)->getChildren())
            glows += child.get() == panel->getGlow() ? 1 : 0;
    EXPECT_EQ(glows, 1);
}

TEST_F(SortUnitTest, ASecondToggleWhileSlidingIsIgnored) {
    panel->switchAppearation();
    // Two frames in, the slide is still under way when the second toggle comes.
    frames(2);
    panel->switchAppearation();
    seconds(SortUnit::SLIDE_SECONDS + 0.1f);
    // Had the second toggle counted, the panel would be on its way out again instead of resting at
    // x = 0.
    EXPECT_TRUE(panel->isShown());
    EXPECT_FLOAT_EQ(panel->getLayout()->getPosition().x, 0);
}

TEST_F(SortUnitTest, ShownItTakesEveryTouchAndTheBackKeyHidden) {
    open();
    ASSERT_TRUE(panel->isShown());
    // A touch 2 points in from the corner of the screen, away from the panel's keys.
    engine::Touch corner{0, {2, 2}, {2, 2}, {2, 2}};
    // A touch outside the panel is still taken: nothing below may answer it.
    EXPECT_TRUE(panel->onTouchBegan(corner));
    pressBack();
    seconds(SortUnit::SLIDE_SECONDS + 0.1f);
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(panel->isVisible());
    // Once hidden, the panel lets the same touch through to what lies below.
    EXPECT_FALSE(panel->onTouchBegan(corner));
    // Opened a second time to close it by its button, which also shows that it comes back after
    // the back key.
    open();
    tap(findWidget(panel->getLayout(), "button_close")->getWorldPosition());
    seconds(SortUnit::SLIDE_SECONDS + 0.1f);
    EXPECT_FALSE(panel->isShown());
}

TEST_F(SortUnitTest, DisappearHidesAtOnce) {
    open();
    // No time passes before the checks: the panel has to be at its hidden position without a
    // slide.
    panel->disappear();
    EXPECT_FALSE(panel->isShown());
    EXPECT_FLOAT_EQ(panel->getLayout()->getPosition().x, SortUnit::HIDDEN_X);
}

} // namespace
} // namespace reversi::scene::frame::contents::unit::parts
