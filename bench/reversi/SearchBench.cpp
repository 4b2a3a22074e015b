// The game's search on the bit-mask board against the same search on the plain array board, on the same
// positions. Before timing, each position is checked to give both the same move and the same node count.
#include "support/AllocationCounter.h"
#include "ArraySearch.h"
#include "Positions.h"

#include "reversi/console/com/AlphaBetaAI.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace reversi::bench {
namespace {

// The game's search with the opening book left out, as the array search has none.
class BooklessAI : public console::com::AlphaBetaAI {
public:
    std::string OnBookFileToPath(const console::board::Board&) override { return ""; }

    // The allocations of one main search below the board as it stands, scored as the game would score it.
    uint64_t AllocationsOfOneSearch(console::board::Board& game) {
        evaluator = OnJudgementEvaluator(game);
        const console::board::Board::SearchScope searching(game);
        const uint64_t before = bench_support::allocationCount();
        AlphaBeta(&game, depth, -kInfinity, kInfinity);
        const uint64_t allocated = bench_support::allocationCount() - before;
        evaluator.reset();
        return allocated;
    }
};

bool SameAnswer(const Line& line) {
    console::board::Board game;
    Replay(game, line);
    BooklessAI ai;
    const auto chosen = ai.GetMovablePoint(&game);
    ArrayBoard board;
    Replay(board, line);
    ArraySearch search;
    const auto square = search.GetMovablePoint(board);
    return chosen.x == square.x && chosen.y == square.y && ai.GetNodes() == search.Nodes();
}

void BM_BitBoardSearch(benchmark::State& state) {
    const Position& position = kPositions[state.range(0)];
    const Line line = RandomLine(position.plies, position.seed);
    if (!SameAnswer(line)) {
        state.SkipWithError("the two searches disagree");
        return;
    }
    console::board::Board game;
    Replay(game, line);
    BooklessAI ai;
    const uint64_t probeStart = bench_support::allocationCount();
    benchmark::DoNotOptimize(std::make_unique<int>(0));
    if (bench_support::allocationCount() == probeStart) {
        state.SkipWithError("allocations are not counted");
        return;
    }
    const uint64_t allocations = ai.AllocationsOfOneSearch(game);
    if (allocations) {
        state.SkipWithError("the search allocated");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ai.GetMovablePoint(&game));
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["nodes"] = static_cast<double>(ai.GetNodes());
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(ai.GetNodes()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ArraySearch(benchmark::State& state) {
    const Position& position = kPositions[state.range(0)];
    const Line line = RandomLine(position.plies, position.seed);
    ArrayBoard board;
    Replay(board, line);
    ArraySearch search;
    for (auto _ : state) benchmark::DoNotOptimize(search.GetMovablePoint(board));
    state.counters["nodes"] = static_cast<double>(search.Nodes());
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(search.Nodes()), benchmark::Counter::kIsIterationInvariantRate);
}

constexpr int kPositionCount = static_cast<int>(std::size(kPositions));
BENCHMARK(BM_BitBoardSearch)->DenseRange(0, kPositionCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArraySearch)->DenseRange(0, kPositionCount - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reversi::bench
