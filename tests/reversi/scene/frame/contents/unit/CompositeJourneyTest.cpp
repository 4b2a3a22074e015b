// The fusion page against the local server, driven by touches: the preview is what the server then does,
// the result plays one level-up effect per level gained, and a skip in any phase ends on the same window.
#include "reversi/scene/frame/contents/unit/Composite.h"

#include <string>
#include <vector>

#include "ForgeStage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "lib/orm/VUnitComposite.h"
#include "lib/orm/VUnitCompositeUnitStatus.h"
#include "reversi/scene/Action.h"
#include "reversi/scene/SceneHelper.h"
#include "reversi/scene/frame/contents/lottery/modal/NewArrivalUnit.h"
#include "reversi/scene/frame/contents/unit/parts/CompositeAnimation.h"

namespace reversi::scene::frame::contents::unit {
namespace {

using fixtures::BASE_MASTER;
using fixtures::MATERIAL_MASTER;
using parts::CompositeAnimation;
using player::data::unit::UnitSingleton;
using E_Phase = CompositeAnimation::E_Phase;

std::string textOf(engine::ui::Widget* root, const std::string& name) {
    engine::ui::Widget* widget = findWidget(root, name);
    if (auto* plain = dynamic_cast<engine::ui::Text*>(widget)) return plain->getStringValue();
    if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(widget)) return bitmap->getStringValue();
    return "?";
}

class CompositeJourneyTest : public fixtures::ForgeStage {
protected:
    void SetUp() override {
        ForgeStage::SetUp();
        if (IsSkipped()) return;
        if (!hasAsset(Composite::LAYOUT_FILE)) GTEST_SKIP() << "no assets built";
    }
    void TearDown() override {
        page = nullptr;
        ForgeStage::TearDown();
    }
    // A base at level 10 (level^3 experience, and a little into the level) and two materials: one of its
    // element at level 10, one of another element at level 5. Together they carry it to level 14.
    void giveFusion() {
        base = giveUnit(BASE_MASTER, 10, 1000 + 50);
        same = giveUnit(BASE_MASTER, 10);
        other = giveUnit(MATERIAL_MASTER, 5);
        setGold(100000);
        fetchUnitsAndDecks();
    }
    void open(std::vector<uint32_t> ids) {
        PageRequest request;
        request.page = E_Page::UNIT_COMPOSITE;
        request.toAction = Action::UNIT_COMPOSITE;
        request.fromAction = Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT;
        request.unitIds = std::move(ids);
        page = dynamic_cast<Composite*>(PageMaker::Make(request));
        ASSERT_NE(page, nullptr);
        page->setParentNotificationId(5);
        page->setPostTarget(recorder.get());
        scene->addChild(page);
        seconds(0.5f);
    }
    void fuse() {
        tapWidget(findWidget(page->getLayout(), "button_composition"));
        settle();
        ASSERT_NE(page->getAnimation(), nullptr) << "the fusion was answered";
    }
    CompositeAnimation* animation() const { return page->getAnimation(); }
    void runUntil(E_Phase phase, float limit = 20) {
        for (float waited = 0; waited < limit && animation() && animation()->getPhase() != phase; waited += 0.1f)
            seconds(0.1f);
        ASSERT_TRUE(animation());
        ASSERT_EQ(animation()->getPhase(), phase);
    }
    void tapScreen() {
        tap({320, 480});
        frames(2);
    }
    const lib::orm::VUnitComposite* reply() const {
        const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_unit_composite");
        return rows.empty() ? nullptr : dynamic_cast<const lib::orm::VUnitComposite*>(rows.front());
    }

    engine::RefPtr<Composite> page;
    unsigned base = 0;
    unsigned same = 0;
    unsigned other = 0;
};

TEST_F(CompositeJourneyTest, ThePreviewIsWhatTheServerDoesAndEachLevelPlaysOneEffect) {
    giveFusion();
    open({base, same, other});
    engine::ui::Widget* layout = page->getLayout();
    // Two times ceil(10 x 100); ceil(100 x 10 x 1.5) + ceil(100 x 5 x 1.0).
    EXPECT_EQ(textOf(layout, "label_need_money_value"), "2000");
    EXPECT_EQ(textOf(layout, "label_gain_exp_value"), "2000");
    const std::string previewLevel = textOf(layout, "label_up_level_value");
    EXPECT_TRUE(findWidget(layout, "label_up_level_value")->isVisible());
    EXPECT_TRUE(findWidget(layout, "button_composition")->isTouchEnabled());

    const unsigned goldBefore = serverGold();
    fuse();
    const lib::orm::VUnitComposite* summary = reply();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(goldBefore - serverGold(), 2000u);
    EXPECT_EQ(summary->getPrice(), 2000);
    EXPECT_EQ(summary->getExp(), 2000);
    EXPECT_EQ(previewLevel, "rl" + std::to_string(summary->getAfterLevel()));
    const int32_t gained = static_cast<int32_t>(summary->getAfterLevel() - summary->getBeforeLevel());
    EXPECT_EQ(summary->getAfterLevel(), 14u);
    ASSERT_EQ(gained, 4) << "the fixture passes several levels";

    // Right after the first level-up the window shows that level's own row, and the gain over the one before.
    for (int frame = 0; frame < 1200 && animation() && animation()->getLevelUpsShown() == 0; ++frame) frames(1);
    ASSERT_EQ(animation()->getLevelUpsShown(), 1);
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData("v_unit_composite_unit_status");
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(gained + 2)) << "from the level before to one above the last";
    const auto* first = dynamic_cast<const lib::orm::VUnitCompositeUnitStatus*>(rows[0]);
    const auto* second = dynamic_cast<const lib::orm::VUnitCompositeUnitStatus*>(rows[1]);
    const std::vector<std::string> levelled = animation()->getWindowTexts();
    EXPECT_EQ(levelled[0], std::to_string(second->getLevel()));
    EXPECT_EQ(levelled[2], std::to_string(second->getHp()));
    EXPECT_EQ(levelled[8], "p" + std::to_string(second->getHp() - first->getHp()));

    runUntil(E_Phase::Waiting);
    EXPECT_EQ(animation()->getLevelUpsShown(), gained);
    EXPECT_EQ(animation()->countWindows(), 1);
    // The gauge stops at the final level's share: (3050 - 14^3) / (15^3 - 14^3).
    ASSERT_NE(animation()->getGauge(), nullptr);
    EXPECT_NEAR(animation()->getGauge()->getCurrentPercent(), 100.0 * 306 / 631, 0.5);
    const std::vector<std::string> texts = animation()->getWindowTexts();
    EXPECT_EQ(texts[0], std::to_string(summary->getAfterLevel()));
    EXPECT_EQ(texts[6], std::to_string(summary->getAfterTotalExp()));

    // The closing tap brings the page back with the fused base alone and nothing left to fuse.
    tapScreen();
    seconds(0.5f);
    EXPECT_EQ(page->getAnimation(), nullptr);
    EXPECT_EQ(page->getUnitIds(), std::vector<uint32_t>{base});
    EXPECT_FALSE(findWidget(layout, "button_composition")->isTouchEnabled());
    EXPECT_EQ(textOf(layout, "label_level_value"), "l" + std::to_string(summary->getAfterLevel()));
    EXPECT_EQ(textOf(layout, "label_need_money_value"), "");
}

// A status that the fusion would lower (the server holds more than the level after gives) reads as a loss,
// "-" and the number, beside gains that read "p" and theirs.
TEST_F(CompositeJourneyTest, AStatusThatTheFusionLowersReadsAsALoss) {
    base = giveUnit(BASE_MASTER, 10, 1000 + 50);
    {
        SQLite::Database db = database();
        SQLite::Statement raise(db, "UPDATE player_unit SET attack = 9999 WHERE id = ?");
        raise.bind(1, static_cast<std::int64_t>(base));
        raise.exec();
    }
    same = giveUnit(BASE_MASTER, 10);
    other = giveUnit(MATERIAL_MASTER, 5);
    setGold(100000);
    fetchUnitsAndDecks();
    open({base, same, other});
    engine::ui::Widget* layout = page->getLayout();
    const std::string loss = textOf(layout, "attack_up_status_value");
    ASSERT_GE(loss.size(), 2u);
    EXPECT_EQ(loss.front(), '-') << loss;
    EXPECT_EQ(loss.find_first_not_of("0123456789", 1), std::string::npos) << loss;
    EXPECT_TRUE(findWidget(layout, "attack_up_status_value")->isVisible());
    EXPECT_EQ(textOf(layout, "hp_up_status_value").front(), 'p');
}

// A fusion that lands exactly on a level's first point: the gauge ends empty, as the unit has made no way
// through its new level yet, and the window counts the whole level to the next one.
TEST_F(CompositeJourneyTest, AFusionEndingOnALevelsStartEndsWithAnEmptyGauge) {
    // 1228 + ceil(100 x 5 x 1.0) = 1728, the first point of level 12 (12^3); level 13 starts at 2197.
    base = giveUnit(BASE_MASTER, 10, 1228);
    other = giveUnit(MATERIAL_MASTER, 5);
    setGold(100000);
    fetchUnitsAndDecks();
    open({base, other});
    fuse();
    runUntil(E_Phase::Waiting);
    ASSERT_NE(reply(), nullptr);
    EXPECT_EQ(reply()->getAfterLevel(), 12u);
    EXPECT_EQ(reply()->getAfterTotalExp(), 1728);
    ASSERT_NE(animation()->getGauge(), nullptr);
    EXPECT_NEAR(animation()->getGauge()->getCurrentPercent(), 0.0, 0.5);
    EXPECT_EQ(animation()->getWindowTexts()[7], std::to_string(2197 - 1728));
}

// The final window after a skip in each phase is the one a fusion left to play shows: same labels, one window.
TEST_F(CompositeJourneyTest, ASkipInAnyPhaseEndsOnTheSameWindow) {
    std::vector<std::string> played;
    for (int skipAt = -1; skipAt < 3; ++skipAt) {
        SCOPED_TRACE(skipAt);
        giveFusion();
        open({base, same, other});
        fuse();
        if (skipAt >= 0) {
            const E_Phase phases[] = {E_Phase::Materials, E_Phase::Success, E_Phase::Gauge};
            runUntil(phases[skipAt]);
            if (phases[skipAt] == E_Phase::Gauge) seconds(0.2f);
            tapScreen();
        }
        runUntil(E_Phase::Waiting);
        EXPECT_EQ(animation()->countWindows(), 1);
        const std::vector<std::string> texts = animation()->getWindowTexts();
        for (std::size_t plus = 8; plus < texts.size(); ++plus) EXPECT_EQ(texts[plus], "") << "plus " << plus;
        if (skipAt < 0)
            played = texts;
        else
            EXPECT_EQ(texts, played);
        tapScreen();
        page->removeFromParent();
        page = nullptr;
        frames(2);
    }
}

// A material made a favourite on its card, opened by a long press, leaves the slots: a favourite is never used.
TEST_F(CompositeJourneyTest, AMaterialMadeAFavouriteOnItsCardLeavesTheSlots) {
    giveFusion();
    open({base, same, other});
    engine::ui::Widget* slot = findWidget(page->getLayout(), "layer_material_1");
    ASSERT_NE(slot, nullptr);
    const engine::Vec2 at = slot->convertToWorldSpace({50, 50});
    touches().touchBegan(0, at);
    seconds(0.4f);
    touches().touchEnded(0, at);
    seconds(0.5f);
    EXPECT_TRUE(recorder->posts.empty()) << "a long press shows the unit and leads nowhere";
    ASSERT_TRUE(UnitSingleton::GetInstance()->SetUserUnitFavorite(same, true));
    lottery::modal::NewArrivalUnit* card = nullptr;
    for (engine::Node* child : page->getChildren())
        if (auto* found = dynamic_cast<lottery::modal::NewArrivalUnit*>(child)) card = found;
    ASSERT_NE(card, nullptr);
    card->closeThisContent();
    settle();
    seconds(0.5f);
    EXPECT_EQ(page->getUnitIds(), (std::vector<uint32_t>{base, other}));
    EXPECT_EQ(page->getMaterials().size(), 1u);
    EXPECT_EQ(textOf(page->getLayout(), "label_need_money_value"), "1000");
}

TEST_F(CompositeJourneyTest, ARefusedFusionLeavesThePageWorking) {
    giveFusion();
    open({base, same, other});
    // The server no longer agrees: the player spent the gold elsewhere.
    setGold(0);
    tapWidget(findWidget(page->getLayout(), "button_composition"));
    settle();
    seconds(0.5f);
    EXPECT_EQ(page->getAnimation(), nullptr);
    EXPECT_EQ(page->getUnitIds(), (std::vector<uint32_t>{base, same, other}));
    // Close the error dialog, then the page still leads on to the material choice.
    pressBack();
    seconds(0.5f);
    tapWidget(findWidget(page->getLayout(), "layer_material_4"));
    seconds(0.5f);
    ASSERT_EQ(recorder->posts.size(), 1u);
    EXPECT_EQ(recorder->posts[0].toAction, Action::UNIT_COMPOSITE_MATERIAL_BULK_SELECT);
    EXPECT_EQ(recorder->posts[0].unitIds, (std::vector<uint32_t>{base, same, other}));
    // The page has chosen: a second tap posts nothing more.
    tapWidget(findWidget(page->getLayout(), "image_base_unit"));
    seconds(0.5f);
    EXPECT_EQ(recorder->posts.size(), 1u);
}

} // namespace
} // namespace reversi::scene::frame::contents::unit
