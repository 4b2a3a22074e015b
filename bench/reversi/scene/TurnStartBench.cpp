// Neither the computer's search nor the save at a turn start may drop a frame. The human and the computer
// take turns on the sample stage at the game's pace of 60 frames a second; every frame's update and draw list
// is timed alone, and the frames in which a turn started (and the battle was saved) or the search was running
// on its worker are told apart. The worst of them must stay within one 60 Hz frame. A frame's figure is its
// wall time less the time its thread waited for a processor: the bench machine may be shared, while waiting
// on the disk or on a lock counts in full. The sample enemies look at most four moves ahead; the second run
// looks twelve ahead, so that the search spans frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "reversi/scene/BenchBattle.h"

namespace reversi::scene::battle::bench {
namespace {

constexpr double FRAME_MILLISECONDS = 1000.0 / 60;
// Rounds of one human and one computer move a run plays.
constexpr int ROUNDS = 3;
// Frames a round may take before the bench gives up on it: a minute of game time.
constexpr int ROUND_FRAMES = 3600;

struct Worst {
    double turnStart = 0;
    double search = 0;
    double any = 0;
    // The same frames' wall times, waiting for a processor included.
    double turnStartWall = 0;
    double searchWall = 0;
    int turnStarts = 0;
    int searchFrames = 0;
    std::vector<double> turnStartFrames;
};

// Plays one round, timing every frame from the human's choice until the human may choose again.
bool PlayRound(BenchBattle& stage, Worst& worst) {
    stage.ChooseFirstMove();
    bool left = false;
    for (int frame = 0; frame < ROUND_FRAMES; ++frame) {
        const bool searching = stage.Searching();
        const size_t before = stage.TaskCount();
        const BenchBattle::FrameTime took = stage.PacedFrame();
        bool turnStarted = false;
        for (size_t i = before; i < stage.TaskCount(); ++i) turnStarted |= stage.TaskAt(i) == testing::Task::TurnActive;
        worst.any = std::max(worst.any, took.own());
        if (turnStarted) {
            worst.turnStart = std::max(worst.turnStart, took.own());
            worst.turnStartWall = std::max(worst.turnStartWall, took.wall);
            worst.turnStartFrames.push_back(took.own());
            ++worst.turnStarts;
        }
        if (searching) {
            worst.search = std::max(worst.search, took.own());
            worst.searchWall = std::max(worst.searchWall, took.wall);
            ++worst.searchFrames;
        }
        left |= !stage.HumanToMove();
        if (left && stage.HumanToMove()) return true;
    }
    return false;
}

void BM_TurnStartFrames(benchmark::State& state) {
    if (!BenchBattle::HasAssets()) {
        state.SkipWithError("the packaged assets are not built");
        return;
    }
    BenchBattle stage;
    stage.Open(static_cast<unsigned>(state.range(0)));
    Worst worst;
    bool played = true;
    for (auto _ : state) {
        state.PauseTiming();
        played = stage.Begin();
        state.ResumeTiming();
        for (int round = 0; played && round < ROUNDS; ++round) played = PlayRound(stage, worst);
        if (!played) break;
    }
    stage.Close();
    state.counters["depth"] = static_cast<double>(state.range(0));
    state.counters["worst_frame_ms"] = worst.any;
    state.counters["worst_turn_start_ms"] = worst.turnStart;
    state.counters["worst_search_ms"] = worst.search;
    state.counters["worst_turn_start_wall_ms"] = worst.turnStartWall;
    state.counters["worst_search_wall_ms"] = worst.searchWall;
    state.counters["turn_starts"] = worst.turnStarts;
    state.counters["search_frames"] = worst.searchFrames;
    if (!worst.turnStartFrames.empty()) {
        std::vector<double> sorted = worst.turnStartFrames;
        std::sort(sorted.begin(), sorted.end());
        state.counters["median_turn_start_ms"] = sorted[sorted.size() / 2];
    }
    // The limit is the bench table's to apply: a failing figure is still reported.
    state.counters["frame_limit_ms"] = FRAME_MILLISECONDS;
    if (!played)
        state.SkipWithError("the battle stopped before the rounds were played");
    else if (worst.turnStarts == 0)
        state.SkipWithError("no turn start was seen");
}
BENCHMARK(BM_TurnStartFrames)->Arg(4)->Arg(12)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace reversi::scene::battle::bench
