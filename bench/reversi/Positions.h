#pragma once
// The positions both searches are measured on: random games from the start, cut after a number of plies, as
// lines of moves (a pass written as (0, 0)) that either board can replay.
#include "ArrayBoard.h"

#include "reversi/console/board/Board.h"

#include <random>
#include <vector>

namespace reversi::bench {

using Line = std::vector<console::board::cell::Point>;

inline Line RandomLine(int plies, unsigned seed) {
    console::board::Board game;
    game.Init();
    std::mt19937 random(seed);
    Line line;
    for (int ply = 0; ply < plies && !game.HasGameOver(); ++ply) {
        const auto legal = game.GetMovableList();
        if (legal.empty()) {
            game.Pass();
            line.emplace_back();
            continue;
        }
        const auto move = legal[random() % legal.size()];
        game.Movable(move);
        game.TurnChange();
        line.push_back(move);
    }
    return line;
}

inline void Replay(console::board::Board& game, const Line& line) {
    game.Init();
    for (const auto& move : line) {
        if (move.HasEmpty()) {
            game.Pass();
            continue;
        }
        game.Movable(move);
        game.TurnChange();
    }
}

inline void Replay(ArrayBoard& board, const Line& line) {
    board.Init();
    for (const auto& move : line) {
        if (move.HasEmpty()) {
            board.Pass();
            continue;
        }
        board.Movable(move.x, move.y);
        board.TurnChange();
    }
}

struct Position {
    int plies;
    unsigned seed;
};
// Openings and middle games searched at depth 5 after a presearch of 3, and two endings searched to the end.
constexpr Position kPositions[] = {{8, 1}, {16, 2}, {24, 3}, {32, 4}, {40, 5}, {47, 6}, {48, 7}};

} // namespace reversi::bench
