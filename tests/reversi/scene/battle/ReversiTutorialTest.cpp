// The tutorial battle's guidance on the sample board: the first turn's dialogs with the emphasis between them,
// touches while a dialog stands, the guide left behind, and the put limit that the beat mode's end lifts.
#include "reversi/scene/battle/ReversiStage.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/LayerColor.h"
#include "reversi/battle/player/ConstraintBehaviorPutUnitPiece.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/tutorial/Observer.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/ArrowGuide.h"
#include "reversi/scene/battle/parts/Board.h"
#include "reversi/util/CCNotificationManager.h"

namespace reversi::scene::battle::testing {
namespace {

using Condition = reversi::battle::tutorial::TutorialDialogCondition;
// The constraint type that the put limit test asks the human player about, once while the limit
// stands and once after it is lifted.
constexpr uint32_t PUT_UNIT_PIECE = 1;

// A rig for the tutorial stage. The listener set by StartTutorial appends every dialog row to
// `shown`, so its size counts the dialogs so far and its last entry is the one to answer through
// callbackTutorialDialogOk. Tests about later moments go through PassTheFirstDialogs first,
// because the opening dialogs pause the scene and hold back touches.
class ReversiTutorial : public ReversiStage {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        stage.mStageMain.setMStageMainId(Reversi::TUTORIAL_STAGE_ID);
        // The guild's captain, who assists every tutorial battle.
        storeUnit(TUTORIAL_ASSISTOR);
    }
    static constexpr unsigned TUTORIAL_ASSISTOR = 13;
    // The listener can be set only after Start, which creates the scene it belongs to. That is
    // early enough, since the first dialog is due later in the battle.
    void StartTutorial() {
        Start();
        reversi->setTutorialDialogListener([this](const Condition& row) { shown.push_back(&row); });
    }
    // Starts the tutorial and answers each of the first turn's dialogs as it comes, until none is left.
    void PassTheFirstDialogs() {
        // The ASSERT lines here leave only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        StartTutorial();
        ASSERT_TRUE(RunUntil([&] { return reversi->isTutorialDialogShown(); }, 60));
        // A dialog counts as shown from the moment it is due, before the listener hears of it.
        // Without this second wait, shown.back() below would read an empty vector.
        ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }, 2));
        while (reversi->isTutorialDialogShown()) {
            // Taken before the answer because the callback may report the next row before it
            // returns. Answering the first row takes the size from 1 to 2 inside the call, so the
            // wait below ends at once; a count taken afterwards would wait for a third row.
            const size_t before = shown.size();
            reversi->callbackTutorialDialogOk(shown.back());
            if (reversi->isTutorialDialogShown()) {
                ASSERT_TRUE(RunUntil([&] { return shown.size() > before; }, 4));
            }
        }
    }
    // The tutorial dialog standing over the battle, or null.
    engine::Node* dialog() const {
        // Found by its z order among the scene's direct children. The pointer is borrowed from the
        // scene, so don't keep it across frames.
        for (const auto& child : reversi->getChildren())
            if (child->getLocalZOrder() == zorder::kTutorialDialog && child->isVisible()) return child.get();
        return nullptr;
    }
    // Gives the scene's own answer to a fresh touch: true when it claims it. All three positions
    // are equal, so the touch carries no movement.
    bool touchBegan(engine::Vec2 at) const {
        engine::Touch touch;
        touch.location = touch.startLocation = touch.previousLocation = at;
        return reversi->onTouchBegan(touch);
    }
    std::vector<const Condition*> shown;
};

TEST_F(ReversiTutorial, TheFirstTurnShowsItsSixDialogsInOrderWithTheEmphasisBetweenThemThenTheArrows) {
    StartTutorial();
    ASSERT_NE(reversi->getTutorialObserver(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return reversi->isTutorialDialogShown(); }, 60));
    const engine::Vec2 centre{320, 300};
    // This has to stand before the next wait, as it checks the gap in which the dialog is due but
    // not yet reported.
    EXPECT_FALSE(touchBegan(centre)) << "a touch reaches nothing while a dialog is due";
    ASSERT_TRUE(RunUntil([&] { return !shown.empty(); }, 2)) << "the dialog follows a second later";
    EXPECT_TRUE(reversi->isPaused());
    EXPECT_NE(dialog(), nullptr);
    EXPECT_EQ(shown.front()->imagePath, "ui/SYS_UI/2015/tutorial_2.png");
    // The paused scene keeps the touch to itself; it chooses nothing.
    ASSERT_FALSE(mode()->GetBoard()->GetMovableList().empty());
    // With no legal square the helper would return a touch at (0, 0) and the check below would
    // prove nothing, hence the assertion above.
    engine::Touch touch = TouchAtFirstLegalSquare();
    reversi->onTouchBegan(touch);
    reversi->onTouchEnded(touch);
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty());

    // One entry for each of the first five answers. Zero means the next dialog follows inside the
    // callback; the other values are only told apart from zero.
    const std::vector<uint32_t> emphasis = {0, 1, 2, 3, 4};
    // Row 0 starts with one dialog and has two right after the answer. Row 1 starts with two,
    // stays at two during the emphasis, then reaches three. After row 4 there are six.
    for (size_t row = 0; row < emphasis.size(); ++row) {
        ASSERT_EQ(shown.size(), row + 1);
        reversi->callbackTutorialDialogOk(shown.back());
        if (emphasis[row] == 0) {
            EXPECT_EQ(shown.size(), row + 2) << "no emphasis: the next dialog at once";
            continue;
        }
        EXPECT_TRUE(reversi->isExistEmphasizeBattleObject()) << "row " << row + 1;
        EXPECT_EQ(shown.size(), row + 1) << "the emphasis stands alone first";
        // The scene is paused meanwhile, yet the emphasis ends and the next dialog comes.
        ASSERT_TRUE(RunUntil([&] { return shown.size() == row + 2; }, 4)) << "row " << row + 1;
        EXPECT_FALSE(reversi->isExistEmphasizeBattleObject());
    }
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.back()->imagePath, "ui/SYS_UI/2015/tutorial_8.png");
    reversi->callbackTutorialDialogOk(shown.back());
    EXPECT_EQ(shown.size(), 6u) << "the sequence ends with its sixth dialog";
    EXPECT_FALSE(reversi->isTutorialDialogShown());
    EXPECT_FALSE(reversi->isPaused());
    ASSERT_NE(reversi->getPartsArrowGuide(), nullptr);
    EXPECT_EQ(reversi->getPartsArrowGuide()->getKind(), parts::ArrowGuide::MovablePoints);
    EXPECT_FALSE(reversi->getPartsArrowGuide()->getArrows().empty()) << "an arrow over each legal square";
    frames(2);
    EXPECT_EQ(shown.size(), 6u) << "each dialog once";
    EXPECT_TRUE(reversi->getPartsBoard()->isTouchEnabled());
}

TEST_F(ReversiTutorial, APutLimitWithoutTermRefusesTheBoardUntilTheBeatModeEnds) {
    ASSERT_NO_FATAL_FAILURE(PassTheFirstDialogs());
    // The beat mode's own limit: term type 0, which no turn dissolves.
    reversi->setPlayerTutorialConstraintBehavior(1, 0, 0, 1, mode()->GetTurn());
    ASSERT_TRUE(man()->IsExistConstraintBehavior(PUT_UNIT_PIECE));
    const auto moves = mode()->GetBoard()->GetMovableList();
    ASSERT_FALSE(moves.empty());
    engine::Touch touch = TouchAtFirstLegalSquare();
    reversi->onTouchBegan(touch);
    reversi->onTouchEnded(touch);
    // Half a second of frames, so that a put started by the tap would have time to leave
    // TurnActive.
    frames(30);
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive) << "the tap put nothing";
    EXPECT_TRUE(man()->GetSelectPoint().HasEmpty());

    // The end of the beat mode lifts it.
    util::CCNotificationManager* report = util::CCNotificationManager::create();
    report->setCCNotificationData(static_cast<int32_t>(E_CCNotification_Id::BeatSceneEvent),
                                  mode::CrazyBeat::CCNotificationData::create(mode::CrazyBeat::E_Report::SmogGone));
    // The event goes straight to the scene's handler, so no beat mode has to be played to its end.
    reversi->onCCNotificationEvent(report);
    EXPECT_FALSE(man()->IsExistConstraintBehavior(PUT_UNIT_PIECE));
}

TEST_F(ReversiTutorial, TheDockItemGuideDarkensTheBoardUntilTheSkillIsChosenAndStartsNoAttack) {
    ASSERT_NO_FATAL_FAILURE(PassTheFirstDialogs());
    // Waiting for TurnActive first gives the last check its meaning: the task must be the same
    // after the guide as before it.
    ASSERT_TRUE(RunUntil([&] { return reversi->getTaskId() == Task::TurnActive; }, 10));
    Condition guide;
    guide.guide = Condition::GuideDockItem;
    // The row is made by hand and passed by address; being a local of the test, it outlives the
    // sixty frames below.
    reversi->finishTutorialDialog(&guide);
    frames(60);
    engine::LayerColor* dark = reversi->getPartsBoard()->getDarkLayer();
    ASSERT_TRUE(dark);
    EXPECT_GT(dark->getOpacity(), 128) << "the board stays dark while the guide points at the dock";
    EXPECT_EQ(reversi->getTaskId(), Task::TurnActive) << "no attack without a move";
}

} // namespace
} // namespace reversi::scene::battle::testing
