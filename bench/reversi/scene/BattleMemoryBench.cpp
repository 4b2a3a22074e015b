// The game's memory in battle: the sample battle drawn through GL off-screen, its resident set read once the
// human may choose. The bench table sets it against a bare SDL and GL window's; run it in a process of its
// own (--benchmark_filter), so that no other bench's memory is counted.
#include <benchmark/benchmark.h>

#include "reversi/scene/BenchBattle.h"
#include "support/Resident.h"

namespace reversi::scene::battle::bench {
namespace {

// Frames drawn in battle before the reading, so that what the first frames load is in.
constexpr int SETTLE_FRAMES = 120;

void BM_BattleMemory(benchmark::State& state) {
    if (!BenchBattle::HasAssets()) {
        state.SkipWithError("the packaged assets are not built");
        return;
    }
    BenchBattle stage;
    long resident = 0;
    bool opened = true;
    for (auto _ : state) {
        opened = stage.OpenDrawn(4);
        if (!opened) break;
        stage.Draw(SETTLE_FRAMES);
        resident = bench_support::residentKilobytes();
    }
    stage.Close();
    if (!opened) {
        state.SkipWithError("no off-screen GL battle");
        return;
    }
    state.counters["rss_in_battle_mb"] = static_cast<double>(resident) / 1024;
    state.counters["peak_rss_mb"] = static_cast<double>(bench_support::statusKilobytes("VmHWM")) / 1024;
}
BENCHMARK(BM_BattleMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reversi::scene::battle::bench
