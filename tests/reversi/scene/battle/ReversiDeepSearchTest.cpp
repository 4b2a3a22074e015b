// The battle scene while the computer's deep search runs: taps, drags, cancelled touches and long presses on
// the board and the dock read and preview on the live board, then the player leaves the battle mid-search. The
// search works on its own copy of the rules, so the board stays as it was, and leaving waits for the search
// before the battle goes. The thread checker runs this too.
#include "reversi/scene/battle/ReversiStage.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/render/Sprite.h"
#include "lib/orm/MEnemyAi.h"
#include "reversi/battle/com/Manage.h"
#include "reversi/battle/com/situation/board/Com.h"
#include "reversi/scene/battle/parts/Dock.h"

namespace reversi::scene::battle::testing {
namespace {

using Search = reversi::battle::com::situation::board::Com;

// Deep enough that the search outlasts the touches below many times over, in every build and on a busy
// machine; leaving waits for it, so no deeper.
constexpr unsigned DEEP_LOOK_AHEAD = 13;
// Past the board's long-press delay, so that the guides run.
constexpr float LONG_PRESS = reversi::scene::battle::parts::Board::kLongPressSeconds + 0.1f;
// Places of each kind to touch: squares the enemy may take, and pieces of the dock.
constexpr size_t PLACES = 2;

class ReversiDeepSearch : public ReversiStage {
protected:
    void SetUp() override {
        ReversiStage::SetUp();
        if (IsSkipped()) return;
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(7);
        ai.setLookAheadTurn(DEEP_LOOK_AHEAD);
        storeMaster(ai, 7);
        // An empty book before the packaged one: every move of the computer is searched.
        std::ofstream(writable() + "reversi.book");
    }

    Search* search() const { return battle()->GetComManage()->GetBoardCom(); }
    int32_t lookupState() const {
        search()->Lock();
        const int32_t state = search()->GetLookupState();
        search()->Unlock();
        return state;
    }
    // Touches at squares the side to move may take and at pieces of the dock.
    std::vector<engine::Touch> TouchPlaces() const {
        std::vector<engine::Vec2> squares = reversi->getPartsBoard()->getMovablePointsWorldPosition(battle());
        std::vector<engine::Vec2> places(squares.begin(),
                                         squares.begin() + static_cast<long>(std::min(PLACES, squares.size())));
        size_t pieces = 0;
        for (engine::Sprite* piece : reversi->getPartsDock()->getDockItemList())
            if (piece && piece->getParent() && pieces++ < PLACES)
                places.push_back(piece->getParent()->convertToWorldSpace(piece->getPosition()));
        std::vector<engine::Touch> touches;
        for (const engine::Vec2& place : places) {
            engine::Touch touch;
            touch.location = touch.startLocation = touch.previousLocation = place;
            touches.push_back(touch);
        }
        return touches;
    }
    // A tap, a drag to the next place, a cancelled touch and a press held past the guides' delay.
    void Handle(engine::Touch touch, const engine::Vec2& next) {
        reversi->onTouchBegan(touch);
        frames(1);
        reversi->onTouchEnded(touch);
        reversi->onTouchBegan(touch);
        touch.previousLocation = touch.location;
        touch.location = next;
        reversi->onTouchMoved(touch);
        frames(1);
        reversi->onTouchEnded(touch);
        touch.location = touch.previousLocation;
        reversi->onTouchBegan(touch);
        frames(1);
        reversi->onTouchCancelled(touch);
        reversi->onTouchBegan(touch);
        seconds(LONG_PRESS);
        reversi->onTouchEnded(touch);
    }
};

TEST_F(ReversiDeepSearch, TouchesAndLongPressesDuringTheSearchChangeNothingAndLeavingMidSearchIsClean) {
    Start();
    ASSERT_TRUE(RunUntilHumanTurn());
    frames(2);
    engine::Touch put = TouchAtFirstLegalSquare();
    ASSERT_TRUE(reversi->onTouchBegan(put));
    reversi->onTouchEnded(put);
    ASSERT_TRUE(
        RunUntil([&] { return reversi->getTaskId() == Task::ComLookup && lookupState() == Search::Searching; }, 60))
        << "the computer's search never started";
    const std::string discs = Discs();
    const unsigned moves = mode()->GetBoard()->GetMoveIndex();

    const std::vector<engine::Touch> touches = TouchPlaces();
    ASSERT_EQ(touches.size(), 2 * PLACES) << "squares and dock pieces to touch";
    for (size_t i = 0; i < touches.size(); ++i) Handle(touches[i], touches[(i + 1) % touches.size()].location);

    ASSERT_EQ(lookupState(), Search::Searching) << "the search ended before the battle was left";
    EXPECT_EQ(reversi->getTaskId(), Task::ComLookup);
    EXPECT_EQ(Discs(), discs) << "the search and the touches left the live board as it was";
    EXPECT_EQ(mode()->GetBoard()->GetMoveIndex(), moves);
    EXPECT_EQ(mode()->GetPracticePlayer(), com());

    // Leaving mid-search: the scene and the battle go while the worker still searches.
    reversi = nullptr;
    holder = engine::Scene::create();
    engine::Director::instance().replaceScene(holder.get());
    frames(3);
    engine::AutoreleasePool::current().clear();
    EXPECT_EQ(engine::Director::instance().getRunningScene(), holder.get());
}

} // namespace
} // namespace reversi::scene::battle::testing
