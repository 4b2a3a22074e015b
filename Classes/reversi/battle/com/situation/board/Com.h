#pragma once
// Where the computer puts its disc, searched on a worker thread so that the battle keeps animating. The worker
// searches a copy of the board's rules state taken on the main thread when the lookup starts, so the main
// thread may go on reading and rewriting the live board; the mutex guards only the result: the lookup state
// and the mover's chosen point.
#include "lib/Noncopyable.h"
#include "reversi/console/board/Board.h"
#include "reversi/console/com/AlphaBetaAI.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace reversi::battle::board {
class Board;
}
namespace reversi::battle::player {
class Object;
}

namespace reversi::battle::com::situation::board {

class Com : public console::com::AlphaBetaAI, public lib::Noncopyable {
public:
    enum E_LookupState : int32_t { Idle = 0, Searching = 1, Found = 2 };

    explicit Com(console::com::BookRandom& random = console::com::DefaultBookRandom());
    // Waits for a running search: it never outlives the players it writes into.
    ~Com() override;

    // Takes the players and the board for the next lookup and clears the result. True when the mover is an
    // enemy, whose look-ahead becomes the depth; any other mover (the human on automatic play) keeps the depth
    // of the last enemy turn. False also when one of them is null.
    bool Init(player::Object* opponent, player::Object* mover, battle::board::Board* board);
    // Starts the search for the mover's move on a copy of the board. Called on the main thread, which may hold
    // the mutex for its frame; takes no lock itself.
    void ExecLookupAsync();
    // Read with the mutex held.
    int32_t GetLookupState() const { return lookupState; }
    void Lock() { mutex.lock(); }
    void Unlock() { mutex.unlock(); }
    // Waits for the worker of the last lookup to end.
    void Join();

    // Every leaf is scored by the exact disc difference, whatever the enemy's thinking type; the depth stays.
    std::unique_ptr<console::com::evaluator::AbstractEvaluator>
    OnBeginJudgementEvaluator(const console::board::Board& board) override;
    std::unique_ptr<console::com::evaluator::AbstractEvaluator>
    OnJudgementEvaluator(const console::board::Board& board) override;

private:
    // The worker: searches the copy, then publishes the point under the mutex.
    void Lookup();

    player::Object* opponent = nullptr;    // not owned
    player::Object* mover = nullptr;       // not owned
    battle::board::Board* board = nullptr; // not owned: the live board
    // The rules state the worker searches; written on the main thread only while no worker runs.
    console::board::Board searched;
    int32_t lookupState = Idle;
    std::mutex mutex;
    std::thread worker;
};

} // namespace reversi::battle::com::situation::board
