// Draws the board of a booted battle on an off-screen surface at both design heights, to be looked at: the
// opening with the human's legal squares lit, a long press's flip guide, a flip halfway and the 6 x 6 board. Pictures
// go to MQ_SCREENSHOT_DIR when set, else to a folder that goes with the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "reversi/scene/OffscreenLook.h"
#include "reversi/scene/battle/parts/BoardStage.h"

namespace reversi::scene::battle::parts::testing {
namespace {

class BoardLook : public BoardStage, public ::testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/battle/board/Published-iOS/board.plist"))
            GTEST_SKIP() << "no assets built";
        BoardStage::SetUp();
    }
    void TearDown() override {
        board = nullptr;
        application.reset();
        look::resetEngine();
        BoardStage::TearDown();
    }
    void Launch(bool smallMap) {
        const float height = GetParam();
        look::prepareDesign(height);
        battle::testing::lendSamplePictures(writable());
        Boot(smallMap, height);
        battle::testing::LookApplication opened = battle::testing::openLookApplication(height);
        if (!opened.application) GTEST_SKIP() << "no off-screen GL surface";
        application = std::move(opened.application);
        Draw(opened.scene.get());
        board->setTouchEnabled(true);
        board->visiblePutCellGuide(console::board::cell::Cell::First, true);
        board->setAllPlayerLayerCellEmphasis(man(), true);
    }
    void Shoot(const std::string& what) {
        for (int i = 0; i < 20; ++i) application->step();
        look::shoot(*application, writable(), "board", what, GetParam());
    }

    std::unique_ptr<engine::Application> application;
};

TEST_P(BoardLook, TheOpeningWithItsLegalSquaresLit) {
    Launch(false);
    Shoot("opening");
}

TEST_P(BoardLook, ALongPressShowsTheSquaresItWouldFlip) {
    Launch(false);
    const Point legal = model()->GetMovableList().front();
    board->notifycationTouchListener(centre(legal), 0);
    for (int i = 0; i < 22; ++i) application->step();
    ASSERT_TRUE(board->isGuideShown());
    look::shoot(*application, writable(), "board", "long-press", GetParam());
}

TEST_P(BoardLook, FlipsHalfwayWithTheirFlashes) {
    Launch(false);
    const Point legal = model()->GetMovableList().front();
    man()->SetSelectPoint(legal);
    PutChosen(man());
    board->setReverseCellAnimationInfo();
    board->runReverseCellAnimation();
    for (int i = 0; i < 6; ++i) application->step();
    look::shoot(*application, writable(), "board", "flipping", GetParam());
}

TEST_P(BoardLook, TheSmallBoard) {
    Launch(true);
    Shoot("small");
}

INSTANTIATE_TEST_SUITE_P(Heights, BoardLook, ::testing::Values(960.0f, 1138.0f));

} // namespace
} // namespace reversi::scene::battle::parts::testing
