#pragma once
// Test helpers: everything a move and its undo must restore, and a way to play a line of moves.
#include "reversi/console/board/Board.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace reversi::console::testing {

using board::Board;
using board::cell::Cell;
using board::cell::Point;

// The board's observable state in a comparable form.
struct Snapshot {
    std::vector<int> states;
    std::vector<bool> movableFlags;
    std::vector<int> liberties;
    std::vector<unsigned> counts;
    std::vector<std::string> moveLog;
    std::vector<std::string> legal;
    std::vector<unsigned> directionMasks;
    int side = 0;
    unsigned moveIndex = 0;

    bool operator==(const Snapshot&) const = default;
};

inline std::string Describe(const Cell& cell) {
    return static_cast<std::string>(cell) + ":" + std::to_string(cell.state);
}

inline Snapshot Take(const Board& game) {
    Snapshot shot;
    const auto n = game.GetSize();
    for (unsigned x = 1; x <= n; ++x) {
        for (unsigned y = 1; y <= n; ++y) {
            shot.states.push_back(game.GetState(x, y));
            shot.movableFlags.push_back(game.GetCell(x, y)->movable);
            shot.liberties.push_back(game.GetLiberty(x, y));
        }
    }
    for (auto state : {Cell::First, Cell::Empty, Cell::Second}) shot.counts.push_back(game.GetCountCell(state));
    for (const auto& entry : game.GetMoveLog()) {
        std::string text = "[";
        for (const Cell& cell : entry) text += Describe(cell) + " ";
        shot.moveLog.push_back(text + "]");
    }
    for (const Point& point : game.GetMovableList()) {
        shot.legal.push_back(static_cast<std::string>(point));
        shot.directionMasks.push_back(game.GetDirectionMask(point));
    }
    shot.side = game.GetCurrentState();
    shot.moveIndex = game.GetMoveIndex();
    return shot;
}

// A board laid out by a list of discs, First to move.
class LayoutBoard : public Board {
public:
    explicit LayoutBoard(std::vector<std::pair<Point, Cell::E_State>> placed) : layout(std::move(placed)) {}
    bool OnCreate() override {
        for (const auto& [point, state] : layout) SetState(point, state);
        return true;
    }

private:
    std::vector<std::pair<Point, Cell::E_State>> layout;
};

// Plays `plies` random moves (passing when forced) from the start.
inline void RandomOpening(Board& game, int plies, unsigned seed) {
    std::mt19937 random(seed);
    for (int ply = 0; ply < plies && !game.HasGameOver(); ++ply) {
        const auto legal = game.GetMovableList();
        if (legal.empty()) {
            game.Pass();
            continue;
        }
        game.Movable(legal[random() % legal.size()]);
        game.TurnChange();
    }
}

// Plays moves given in text form, each followed by a turn change; fails the test on an illegal one.
inline void Play(Board& game, const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        ASSERT_TRUE(game.Movable(Point(move))) << move;
        game.TurnChange();
    }
}

inline std::vector<std::string> Texts(const std::vector<Point>& points) {
    std::vector<std::string> texts;
    for (const Point& point : points) texts.push_back(static_cast<std::string>(point));
    return texts;
}

} // namespace reversi::console::testing
