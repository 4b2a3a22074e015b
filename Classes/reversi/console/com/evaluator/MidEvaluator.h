#pragma once
// The middle-game score: edge shapes, corners and the squares next to them, liberties and mobility.
#include "reversi/console/com/evaluator/AbstractEvaluator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reversi::console::com::evaluator {

class MidEvaluator : public AbstractEvaluator {
public:
    // The shapes of one side on one edge line.
    struct EdgeParam {
        int32_t stable = 0;         // discs in a run from a corner
        int32_t wing = 0;           // a filled edge missing one square next to a corner
        int32_t mountain = 0;       // a filled edge between two empty corners
        int32_t cornerAdjacent = 0; // discs next to an empty corner on a broken edge
        EdgeParam& operator+=(const EdgeParam& other) {
            stable += other.stable;
            wing += other.wing;
            mountain += other.mountain;
            cornerAdjacent += other.cornerAdjacent;
            return *this;
        }
    };
    // A square is second's, empty or first's (-1, 0, 1): a line reads as a base-3 number, and tables by state
    // are indexed by state + 1.
    static constexpr unsigned kSquareStates = 3;
    // Indexed by side + 1; slot 1 stays zero.
    using EdgeStat = std::array<EdgeParam, kSquareStates>;

    // Process-wide tables for one board size, built once on first use.
    struct Tables {
        std::vector<int32_t> v_pow_table;   // 3^0 to 3^N
        std::vector<EdgeStat> v_edge_table; // by line index: sum of 3^i x (state of square i + 1)
    };

    static constexpr int32_t kMobilityWeight = 67;
    static constexpr int32_t kLibertyWeight = -13;
    static constexpr int32_t kStableWeight = 101;
    static constexpr int32_t kWingWeight = -308;
    static constexpr int32_t kXSquareWeight = -449;
    static constexpr int32_t kCornerAdjacentWeight = -552;

    int32_t Evaluate(const board::Board& board) override;

    static const Tables& GetTables(unsigned size);
    // The shapes of side `side` on a line of squares, corner first.
    static EdgeParam ComputeEdgeParam(const std::vector<int32_t>& line, int32_t side);

private:
    // The tables of the size last evaluated, looked up once rather than at every leaf.
    const Tables* tables = nullptr;
    unsigned tablesSize = 0;
};

} // namespace reversi::console::com::evaluator
