// Leaf counts at the depths too slow for the sanitizer test run, checked against the published table.
#include "reversi/console/Perft.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace reversi::bench {
namespace {

// The published counts, from the test fixture beside the sources.
std::map<int, uint64_t> PublishedLeaves() {
    const std::string source = __FILE__;
    const std::string root = source.substr(0, source.rfind("/bench/"));
    std::ifstream file(root + "/tests/data/reversi/perft.txt");
    std::map<int, uint64_t> table;
    std::string text;
    while (std::getline(file, text)) {
        std::istringstream fields(text);
        int depth = 0;
        uint64_t leaves = 0;
        if (text[0] != '#' && fields >> depth >> leaves) table[depth] = leaves;
    }
    return table;
}

void BM_Perft(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    const auto expected = PublishedLeaves();
    console::board::Board game;
    game.Init();
    uint64_t leaves = 0;
    for (auto _ : state) leaves = console::testing::Perft(game, depth);
    if (!expected.count(depth) || leaves != expected.at(depth)) {
        state.SkipWithError("leaf count differs from the published one");
        return;
    }
    state.counters["leaves"] = static_cast<double>(leaves);
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_Perft)->DenseRange(6, 9)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reversi::bench
