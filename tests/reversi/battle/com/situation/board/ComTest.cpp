/*
 * Runs the computer opponent's move search on boards loaded from layout files and checks the
 * square it picks. The fixture writes an AI record, a deck record that points to it and, where
 * needed, an opening book into the test folder; MakeEnemy loads an enemy from those records. A
 * search takes Init with the opponent, the mover and the board, then ExecLookupAsync, then
 * AwaitPoint, which polls until the state is Found and reads the square from the mover. Files have
 * to be written before the board and the enemy that load them.
 */
#include "reversi/battle/com/situation/board/Com.h"

#include "lib/orm/MEnemyAi.h"
#include "lib/orm/MStageEnemyDeck.h"
#include "reversi/DataFixture.h"
#include "reversi/battle/board/BoardFixture.h"
#include "reversi/battle/enemy/ComSingleton.h"
#include "reversi/battle/enemy/Enemy.h"
#include "reversi/battle/enemy/stage/DeckSingleton.h"
#include "reversi/battle/player/EnemyObject.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <fstream>

namespace reversi::battle::com::situation::board {
namespace {

using battle::board::testing::LayoutXml;
using battle::board::testing::Rows;
using console::board::cell::Point;
using Id = player::Object::E_Player_Id;
constexpr unsigned kDeck = 70;
constexpr unsigned kAi = 7;

// The standard opening, so that the book answers on the first moves.
const Rows kStandard = {"........", "........", "........", "...EP...", "...PE...", "........", "........", "........"};
// Other starting discs and obstacles: book answers taken from the standard opening land on illegal squares.
const Rows kOdd = {"#......#", "........", "..P.E...", "...PE...", "..#EP...", "...E.P..", "........", "#.....##"};
// A 6x6 sheet: the ring of the 8x8 tiles is blocked.
const Rows kSix = {"########", "#......#", "#......#", "#..PE..#", "#..EP..#", "#......#", "#......#", "########"};

class ComputerOpponent : public battle::board::testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Depth 2 is the default; a test that wants another depth calls WriteEnemy again before
        // MakeEnemy.
        WriteEnemy(2);
    }
    void TearDown() override {
        // The singletons outlive the test, so they are emptied here to keep its records out of the
        // next one.
        enemy::ComSingleton::GetInstance()->Clear();
        enemy::stage::DeckSingleton::GetInstance()->Clear();
        BoardFixture::TearDown();
    }
    void WriteEnemy(unsigned lookAhead) const {
        // Clearing comes with every rewrite: a second call, such as from depth 2 to depth 10, must
        // not leave records loaded under the first one in use.
        enemy::ComSingleton::GetInstance()->Clear();
        enemy::stage::DeckSingleton::GetInstance()->Clear();
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(kAi);
        ai.setLookAheadTurn(lookAhead);
        reversi_test::writeMaster(folder.path(), ai, kAi);
        lib::orm::MStageEnemyDeck deck;
        deck.setMStageEnemyDeckId(kDeck);
        // Links the two records: an enemy built from deck 70 gets its look-ahead through AI 7.
        deck.setMEnemyAiId(kAi);
        reversi_test::writeMaster(folder.path(), deck, kDeck);
    }
    static std::unique_ptr<player::EnemyObject> MakeEnemy() {
        auto enemy = std::make_unique<player::EnemyObject>(std::make_unique<enemy::Enemy>(kDeck),
                                                           lib::orm::VStagePlayerEnemy(), Id::Com);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(enemy->Load());
        enemy->SetState(console::board::cell::Cell::Second);
        return enemy;
    }
    void WriteLayout(const Rows& rows, const std::string& sizeType) const {
        WriteSigned(battle::board::Board::kQuestTilemapPath + "data/3/2/1/1.tmx", LayoutXml(rows, 0, sizeType));
    }
    void WriteBook() const {
        // Mixes CRLF and LF line ends, so the book reader has to cope with both. The stream is a
        // temporary, so the file is flushed and closed when the statement ends, before a search
        // can open it.
        std::ofstream(folder.path() + "reversi.book") << "f5d6c3d3c4f4c5b3c2\r\nf5f6e6f4e3c5c4\r\nf5f4e3f6d3\n";
    }
    // Waits as the battle scene does, reading the state under the lock once a frame.
    static Point AwaitPoint(Com& com, const player::Object& mover) {
        // Loops until the state is Found, so ExecLookupAsync must have been called first. State
        // and square are read in the same locked section, so a square seen together with Found is
        // the finished answer.
        for (;;) {
            com.Lock();
            const bool found = com.GetLookupState() == Com::Found;
            const Point point = mover.GetSelectPoint();
            com.Unlock();
            if (found) return point;
            std::this_thread::yield();
        }
    }
};

TEST_F(ComputerOpponent, TheEnemysLookAheadIsTheDepthAndAutomaticPlayKeepsIt) {
    WriteLayout(kStandard, "8x8");
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    player::Object man(Id::Man);
    const std::unique_ptr<player::EnemyObject> enemy = MakeEnemy();

    Com com;
    // The second argument is the mover. With the human there Init returns false, yet the search is
    // still set up, as the lookup further down shows.
    EXPECT_FALSE(com.Init(enemy.get(), &man, &board)) << "the human on automatic play";
    EXPECT_EQ(com.GetDepth(), 0) << "before any enemy turn";
    EXPECT_FALSE(com.Init(&man, enemy.get(), nullptr));
    EXPECT_TRUE(com.Init(&man, enemy.get(), &board));
    EXPECT_EQ(com.GetDepth(), 2);
    EXPECT_EQ(com.GetLookupState(), Com::Idle);
    EXPECT_FALSE(com.Init(enemy.get(), &man, &board));
    EXPECT_EQ(com.GetDepth(), 2) << "the last enemy turn's depth";

    // Square (4, 4) holds a disc in the opening, so a search that never stored its answer would
    // fail the legality check below.
    man.SetSelectPoint({4, 4});
    com.ExecLookupAsync();
    const Point point = AwaitPoint(com, man);
    const std::vector<Point> legal = board.GetMovableList();
    EXPECT_NE(std::find(legal.begin(), legal.end(), point), legal.end());
    EXPECT_EQ(board.GetMoveIndex(), 0u) << "the live board is not searched";
}

TEST_F(ComputerOpponent, ItFinishesSheetsOfOtherLayoutsWithABookNeverChoosingAnIllegalSquare) {
    WriteBook();
    struct Case {
        const Rows* rows;
        const char* sizeType;
        unsigned lookAhead;
    };
    for (const Case& c : {Case{&kStandard, "8x8", 1}, Case{&kOdd, "8x8", 2}, Case{&kSix, "6x6", 3}}) {
        SCOPED_TRACE(c.sizeType);
        WriteLayout(*c.rows, c.sizeType);
        WriteEnemy(c.lookAhead);
        battle::board::Board board;
        ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
        board.SetGimmickObstacle();
        player::Object man(Id::Man);
        man.SetState(console::board::cell::Cell::First);
        const std::unique_ptr<player::EnemyObject> enemy = MakeEnemy();
        Com com;
        unsigned moves = 0;
        while (!board.HasGameOver()) {
            // The side to move is asked of the board each round rather than alternated, since a
            // pass can give one side two moves in a row.
            const bool enemyMoves = board.GetCurrentState() == enemy->GetState();
            player::Object& mover = enemyMoves ? static_cast<player::Object&>(*enemy) : man;
            // The result is ignored on purpose: it is false on the human's turns, although the
            // lookup works for both sides.
            com.Init(enemyMoves ? &man : static_cast<player::Object*>(enemy.get()), &mover, &board);
            com.ExecLookupAsync();
            const Point point = AwaitPoint(com, mover);
            // Without a legal move the search still reaches Found and answers (0, 0). The turn is
            // then passed and not counted as a move.
            if (!board.HasMovable()) {
                EXPECT_EQ(point, Point(0, 0));
                ASSERT_TRUE(board.Pass());
                continue;
            }
            const std::vector<Point> legal = board.GetMovableList();
            ASSERT_NE(std::find(legal.begin(), legal.end(), point), legal.end()) << std::string(point);
            // Movable does more than ask: it plays the disc and its flips on the live board.
            // TurnChange then hands the turn over.
            ASSERT_TRUE(board.Movable(point));
            board.TurnChange();
            ++moves;
        }
        // The smallest sheet has 36 open squares less 4 discs, so 32 moves at most. A bound of 20
        // allows for a game that ends early but catches one that stops after a few moves.
        EXPECT_GT(moves, 20u);
    }
}

TEST_F(ComputerOpponent, ABookAnswerThatIsNotLegalHereLeavesTheChoiceToTheSearch) {
    // The only reply the book knows is a corner, which no second move can take.
    std::ofstream(folder.path() + "reversi.book") << "f5a1\r\n";
    WriteLayout(kStandard, "8x8");
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    // The four first moves of the standard opening mirror one another; the test relies on the
    // book's f5 line answering whichever the list puts first.
    ASSERT_TRUE(board.Movable(board.GetMovableList().front()));
    board.TurnChange();
    player::Object man(Id::Man);
    const std::unique_ptr<player::EnemyObject> enemy = MakeEnemy();
    // Taken before the search. The rejected book answer costs one draw and the search that
    // replaces it must add none, hence exactly one more at the end.
    const int pops = lib::RandomSingleton::GetInstance()->GetPopCount();

    testing_support::LogCapture log;
    Com com;
    ASSERT_TRUE(com.Init(&man, enemy.get(), &board));
    com.ExecLookupAsync();
    const Point point = AwaitPoint(com, *enemy);
    const std::vector<Point> legal = board.GetMovableList();
    EXPECT_NE(std::find(legal.begin(), legal.end(), point), legal.end()) << std::string(point);
    EXPECT_TRUE(log.contains("is not a legal move here"));
    EXPECT_EQ(lib::RandomSingleton::GetInstance()->GetPopCount(), pops + 1) << "the book's draw stays spent";
}

TEST_F(ComputerOpponent, TheLiveBoardStaysInUseDuringADeepSearchAndLeavingWaitsForIt) {
    WriteLayout(kStandard, "8x8");
    WriteEnemy(10);
    battle::board::Board board;
    ASSERT_TRUE(board.Init(stage, Selection(1, 1, true)));
    board.SetGimmickObstacle();
    player::Object man(Id::Man);
    const std::unique_ptr<player::EnemyObject> enemy = MakeEnemy();
    const Point probe(3, 3);
    {
        // The inner block destroys the Com before the final checks, so the worker has finished
        // when the board is read.
        Com com;
        // This call only brings in the depth of 10. Without it the next Init would leave the depth
        // at 0, as before any enemy turn, and the search would not be a deep one.
        com.Init(&man, enemy.get(), &board);
        com.Init(enemy.get(), &man, &board); // automatic play at the enemy's depth
        com.ExecLookupAsync();
        // Touches and long presses read the board and the players and preview on the live board meanwhile.
        for (int frame = 0; frame < 200; ++frame) {
            com.Lock();
            (void)com.GetLookupState();
            com.Unlock();
            (void)board.GetMovableList();
            (void)man.GetHp(false);
            const auto state = board.GetState(probe);
            // Written without holding the lock, which works only as long as the worker searches a
            // board of its own.
            board.SetState(probe, console::board::cell::Cell::Empty);
            board.SetState(probe, state);
        }
        // Leaving mid-search: the destructor waits for the worker before the players go.
    }
    EXPECT_EQ(board.GetMoveIndex(), 0u);
    // The opening gives each side two discs; another count would mean that moves tried by the
    // search had reached the live board.
    EXPECT_EQ(board.GetCountCell(console::board::cell::Cell::First, true), 2u);
}

} // namespace
} // namespace reversi::battle::com::situation::board
