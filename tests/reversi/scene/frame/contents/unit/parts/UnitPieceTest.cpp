/*
 * Places a UnitPiece in a live scene and checks the labels, colours and running actions that its
 * display and filter calls leave on it. The fixture makes a fresh piece for each test, and
 * labels() finds its direct child labels by exact text, so the checks read what the piece shows.
 * Child counts back this up by catching leftovers from an earlier call. The blink test also moves
 * scene time forward, as the two labels differ in opacity only by phase.
 */
#include "reversi/scene/frame/contents/unit/parts/UnitPiece.h"

#include "engine/actions/Action.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextBMFont.h"
#include "reversi/scene/SceneStage.h"

namespace reversi::scene::frame::contents::unit::parts {
namespace {

class UnitPieceTest : public testing::SceneStage {
protected:
    void SetUp() override {
        SceneStage::SetUp();
        // GTEST_SKIP returns from SetUp, so piece stays null. The test body is then not run, but
        // TearDown still is.
        if (!hasAsset(UnitPiece::NUMBER_WHITE_FONT_PATH)) GTEST_SKIP() << "no assets built";
        piece = UnitPiece::create();
        scene->addChild(piece);
    }
    void TearDown() override {
        piece = nullptr;
        SceneStage::TearDown();
    }
    // The pointers are borrowed from the piece, so fetch them again after a display call that
    // replaces its children.
    std::vector<engine::Label*> labels(const std::string& text) const {
        std::vector<engine::Label*> found;
        for (const auto& child : piece->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->getString() == text)
                found.push_back(label);
        return found;
    }

    engine::RefPtr<UnitPiece> piece;
};

TEST_F(UnitPieceTest, TheLevelReadsLAndTheLevelOrLmAtTheMaximum) {
    // Level 1 of 1 already reads lm, while 49 of 50 does not. {49, 50} must stay last, because the
    // position check after the loop looks for its label.
    const struct {
        int level, levelMax;
        const char* text;
    } cases[] = {{12, 50, "l12"}, {1, 1, "lm"}, {50, 50, "lm"}, {49, 50, "l49"}};
    for (const auto& c : cases) {
        piece->setDisplayTypeLevel(c.level, c.levelMax);
        ASSERT_EQ(piece->getChildrenCount(), 1u);
        EXPECT_EQ(labels(c.text).size(), 1u) << c.text;
        EXPECT_EQ(UnitPiece::createLevelUILabelBMFont(c.level, c.levelMax)->getStringValue(), c.text);
    }
    EXPECT_EQ(labels("l49").front()->getPosition(),
              (engine::Vec2{UnitPiece::UNIT_PIECE_WIDTH / 2, UnitPiece::UNIT_PIECE_HEIGHT / 2 - 42}));
}

TEST_F(UnitPieceTest, AValueAndTheLevelTakeTurnsAndALaterPieceBlinksInStep) {
    piece->setDisplayTypeAttack(1234, 12, 50);
    ASSERT_EQ(labels("1234").size(), 1u);
    ASSERT_EQ(labels("l12").size(), 1u);
    engine::Label* value = labels("1234").front();
    engine::Label* level = labels("l12").front();
    EXPECT_NE(value->getActionByTag(UnitPiece::TAG_PARAM_BLINK), nullptr);
    EXPECT_NE(level->getActionByTag(UnitPiece::TAG_LEVEL_BLINK), nullptr);
    // The two fades complement each other: what one label gains in opacity the other loses.
    EXPECT_EQ(value->getOpacity() + level->getOpacity(), 255);
    // Into the wait after the first fade: the value shows, the level does not.
    seconds(UnitPiece::UNIT_PARAM_FADE_DURATION + 1);
    EXPECT_EQ(value->getOpacity(), 255);
    EXPECT_EQ(level->getOpacity(), 0);

    engine::RefPtr<UnitPiece> later = UnitPiece::create();
    scene->addChild(later);
    later->setDisplayTypeHp(800, 12, 50);
    // Gives the new piece the time the first one has already run, so it reaches the same phase
    // without waiting.
    later->syncLabelAction(UnitPiece::UNIT_PARAM_FADE_DURATION + 1);
    for (const auto& child : later->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getOpacity(), label->getString() == "800" ? 255 : 0) << label->getString();
    }
    // A new display starts from a bare piece.
    piece->setDisplayTypeLevel(12, 50);
    EXPECT_EQ(piece->getChildrenCount(), 1u);
}

TEST_F(UnitPieceTest, SignsAreAddedOnceAndTheFavouriteComesOff) {
    piece->setDisplayTypeLevel(3, 10);
    piece->setUsingFilter(true, true);
    // Repeats the call on a marked piece: the sign must stay single and the grey must hold.
    piece->setUsingFilter(false, true);
    EXPECT_EQ(labels("u").size(), 1u);
    EXPECT_EQ(piece->getColor(), UnitPiece::GRAY_COLOR);
    EXPECT_NE(labels("u").front()->getNumberOfRunningActions(), 0u);

    piece->attachFavoriteIcon();
    ASSERT_NE(piece->getChildByTag(UnitPiece::TAG_FAVORITE_ICON), nullptr);
    piece->detachFavoriteIcon();
    EXPECT_EQ(piece->getChildByTag(UnitPiece::TAG_FAVORITE_ICON), nullptr);

    // Passing false still leaves the label as a child, so visibility is checked, not absence.
    piece->visibleGetNewLabel(false);
    ASSERT_EQ(labels("n").size(), 1u);
    EXPECT_FALSE(labels("n").front()->isVisible());
}

TEST_F(UnitPieceTest, TheBadgeShowsTheNumberAndADeckUnitGreysWithOrWithoutIt) {
    piece->setDeckUnitFilter(3, false);
    EXPECT_EQ(piece->getColor(), UnitPiece::GRAY_COLOR);
    EXPECT_EQ(piece->getChildrenCount(), 0u);
    piece->setDeckUnitFilter(3, true);
    EXPECT_EQ(labels("3").size(), 1u);
    EXPECT_EQ(labels("3").front()->getLocalZOrder(), UnitPiece::Z_BADGE_NUMBER);
    EXPECT_EQ(piece->getChildrenCount(), 2u);
    // This copy writes its number as a ui::Text, which labels() would not match, so its children
    // are walked by hand.
    engine::ui::ImageView* copy = UnitPiece::createNumberFilterUIImageView(7);
    ASSERT_NE(copy, nullptr);
    int numbers = 0;
    for (const auto& child : copy->getChildren())
        if (auto* text = dynamic_cast<engine::ui::Text*>(child.get()); text && text->getStringValue() == "7") ++numbers;
    EXPECT_EQ(numbers, 1);
}

} // namespace
} // namespace reversi::scene::frame::contents::unit::parts
