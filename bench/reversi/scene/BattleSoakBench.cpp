// Memory and live engine objects stay flat over 50 battles. The battles follow one another in one process:
// each plays two rounds on the sample stage, is won, shows its result screen, and is then left with every
// screen, cache and battle singleton let go, as when the game goes back to its title. The resident set and the
// live objects are read at the same moment of every battle (the human's first choice) and once it has been
// left. Flat: from the tenth battle on the resident set grows by at most 2 MB, and the live objects are the same
// in the last battle as in the tenth, both in battle and once it is left.
#include <benchmark/benchmark.h>

#include <vector>

#include "reversi/scene/BenchBattle.h"
#include "support/Resident.h"

namespace reversi::scene::battle::bench {
namespace {

constexpr int BATTLES = 50;
constexpr int SETTLED = 10;
constexpr int ROUNDS = 2;
constexpr long RSS_GROWTH_LIMIT_KB = 2048;
// Frames the result screen is given to replace the battle.
constexpr int RESULT_FRAMES = 30;

void BM_FiftyBattles(benchmark::State& state) {
    if (!BenchBattle::HasAssets()) {
        state.SkipWithError("the packaged assets are not built");
        return;
    }
    BenchBattle stage;
    stage.Open(4);
    std::vector<long> rss;
    std::vector<int> objects;
    std::vector<int> objectsAfter;
    bool played = true;
    for (auto _ : state) {
        for (int battle = 0; played && battle < BATTLES; ++battle) {
            played = stage.Begin();
            rss.push_back(bench_support::residentKilobytes());
            objects.push_back(engine::Ref::liveCount());
            for (int round = 0; played && round < ROUNDS; ++round) played = stage.PlayRound();
            if (!played) break;
            stage.Win();
            BenchBattle::Frames(RESULT_FRAMES);
            stage.Leave();
            objectsAfter.push_back(engine::Ref::liveCount());
        }
    }
    stage.Close();
    if (!played || rss.size() < BATTLES) {
        state.SkipWithError("a battle stopped before it was won");
        return;
    }
    const long growth = rss.back() - rss[SETTLED - 1];
    state.counters["battles"] = static_cast<double>(rss.size());
    state.counters["rss_first_mb"] = static_cast<double>(rss.front()) / 1024;
    state.counters["rss_settled_mb"] = static_cast<double>(rss[SETTLED - 1]) / 1024;
    state.counters["rss_last_mb"] = static_cast<double>(rss.back()) / 1024;
    state.counters["rss_growth_mb"] = static_cast<double>(growth) / 1024;
    state.counters["objects_first"] = objects.front();
    state.counters["objects_settled"] = objects[SETTLED - 1];
    state.counters["objects_last"] = objects.back();
    state.counters["objects_after_last"] = objectsAfter.back();
    state.counters["objects_after_settled"] = objectsAfter[SETTLED - 1];
    // The limits are the bench table's to apply, so that a failing figure is still reported.
    state.counters["rss_growth_limit_mb"] = static_cast<double>(RSS_GROWTH_LIMIT_KB) / 1024;
}
BENCHMARK(BM_FiftyBattles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace reversi::scene::battle::bench
