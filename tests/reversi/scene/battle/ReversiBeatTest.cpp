// The beat mode inside a solo battle: a full gauge offers the entrance at the human's turn start, a swipe opens
// the mode, and when its time is over the battle's own board, dock, enemies and status come back and the
// next put works.
#include "reversi/scene/battle/ReversiStage.h"

#include <string>

#include "engine/input/Touch.h"
#include "engine/text/Label.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/modal/CrazyBeatEntrance.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

namespace reversi::scene::battle::testing {
namespace {

class ReversiBeat : public ReversiStage {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        CopyBeatContents();
    }
    // Holds the entrance's button and swipes it up by a hundred points.
    void SwipeUp() const {
        modal::CrazyBeatEntrance* entrance = reversi->getBeatEntrance();
        const engine::Rect& rect = entrance->getTouchRect();
        engine::Touch touch;
        touch.location = {rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2};
        ASSERT_TRUE(entrance->onTouchBegan(touch));
        touch.location.y += 100;
        entrance->onTouchMoved(touch);
        entrance->onTouchEnded(touch);
    }
};

TEST_F(ReversiBeat, AFullGaugeOpensTheModeAndAfterItTheBattleIsWholeAndTheNextPutWorks) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    EXPECT_EQ(reversi->getBeatEntrance(), nullptr) << "an empty gauge offers nothing";
    FillGauges();
    man()->SetSelectPoint(mode()->GetBoard()->GetMovableList().front());
    ASSERT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60));
    ASSERT_TRUE(RunUntilHumanTurn());
    ASSERT_NE(reversi->getBeatEntrance(), nullptr) << "the full gauge offers the beat mode";
    const std::string before = Discs();

    SwipeUp();
    ASSERT_TRUE(RunUntilTask(Task::BeatRunning, 20));
    ASSERT_NE(reversi->getBeatScene(), nullptr);
    // No move is made: the time runs out, the one attack is dealt and the battle comes back.
    ASSERT_TRUE(RunUntil([&] { return !reversi->isInCrazyBeat() && reversi->getBeatScene() == nullptr; }, 60));
    ASSERT_TRUE(RunUntilHumanTurn(30));

    EXPECT_EQ(Discs(), before) << "the battle's own board";
    EXPECT_EQ(PiecesApartFromTheModel(), "");
    ASSERT_NE(reversi->getPartsDock(), nullptr);
    EXPECT_NE(reversi->getPartsDock()->getCurrentPickedUnit(), nullptr);
    parts::Enemy* enemy = reversi->getPartsEnemies()->find(0);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->getShownHitPoint(), enemy->getEnemyObject()->GetHp(false));
    EXPECT_LT(enemy->getShownHitPoint(), static_cast<int64_t>(ENEMY_HIT_POINTS)) << "the beat's attack landed";
    ASSERT_NE(reversi->getPartsBattle()->getHPValue(), nullptr);
    EXPECT_EQ(reversi->getPartsBattle()->getHPValue()->getString().rfind(std::to_string(man()->GetHp(false)), 0), 0u);
    EXPECT_EQ(reversi->getBeatEntrance(), nullptr) << "the gauge was spent";

    man()->SetSelectPoint(mode()->GetBoard()->GetMovableList().front());
    EXPECT_TRUE(RunUntil([&] { return mode()->GetPracticePlayer() == com(); }, 60)) << "the next put is played";
}

} // namespace
} // namespace reversi::scene::battle::testing
