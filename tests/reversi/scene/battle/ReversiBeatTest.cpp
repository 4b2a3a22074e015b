// The beat mode inside a solo battle: a full gauge offers the entrance at the human's turn start, a swipe opens
// the mode, and when its time is over the battle's own board, dock, enemies and status come back and the
// next put works.
#include "reversi/scene/battle/ReversiStage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/mode/CrazyBeat.h"
#include "reversi/scene/battle/parts/Battle.h"
#include "reversi/scene/battle/parts/Dock.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"
#include "support/NodeTree.h"

namespace reversi::scene::battle::testing {
namespace {

class ReversiBeat : public ReversiStage {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        CopyBeatContents();
    }
    // The battle board's tile map is on the screen.
    bool MapShown() const {
        for (engine::Node* node : testing_support::inDrawingOrder(reversi.get()))
            if (std::string(node->typeName()) == "TMXTiledMap" && testing_support::isShown(*node)) return true;
        return false;
    }
    // A shown picture, text or colour that is not wholly transparent; bare holders paint nothing.
    static bool Paints(const engine::Node& node) {
        const bool painter = dynamic_cast<const engine::Sprite*>(&node) || dynamic_cast<const engine::Label*>(&node) ||
                             dynamic_cast<const engine::LayerColor*>(&node);
        return painter && testing_support::isShown(node) && node.getDisplayedOpacity() > 0;
    }
    // The first line of a node's description.
    static std::string Described(const engine::Node& node) {
        const std::string described = testing_support::describeTree(&node);
        return described.substr(0, described.find('\n') + 1);
    }
    // The painting nodes that are drawn after `top` and overlap it, one description a line.
    std::string Covering(engine::Node* top) const {
        const std::vector<engine::Node*> order = testing_support::inDrawingOrder(holder.get());
        const engine::Rect box = testing_support::worldBox(*top);
        std::string covering;
        for (auto at = std::find(order.begin(), order.end(), top); at != order.end(); ++at) {
            engine::Node* node = *at;
            const engine::Rect drawn = testing_support::worldBox(*node);
            if (testing_support::isWithin(node, top) || !Paints(*node) || drawn.size.width <= 0 ||
                drawn.size.height <= 0 || !drawn.intersects(box))
                continue;
            covering += Described(*node);
        }
        return covering;
    }
    // The painting nodes of the battle scene drawn before the beat scene, one description a line.
    std::string Beneath(engine::Node* beat) const {
        std::string beneath;
        for (engine::Node* node : testing_support::inDrawingOrder(reversi.get())) {
            if (node == beat) break;
            if (Paints(*node) && !testing_support::isWithin(node, beat)) beneath += Described(*node);
        }
        return beneath;
    }
};

TEST_F(ReversiBeat, NothingOfTheBattleIsDrawnOverTheBeatTitle) {
    Start();
    OpenBeatMode();
    if (HasFatalFailure()) return;
    // The title springs in over about a third of a second.
    seconds(0.4f);
    engine::Node* title = testing_support::findByName(reversi->getBeatScene(), "title");
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(testing_support::isShown(*title));
    EXPECT_EQ(Covering(title), "");
    EXPECT_FALSE(MapShown());
    // The beat mode's ground breathes: whatever lies beneath it shows through.
    EXPECT_EQ(Beneath(reversi->getBeatScene()), "");
}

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
    EXPECT_TRUE(MapShown()) << "the board's map is back";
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
