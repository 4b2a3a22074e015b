// The board in its busiest moment: a skill's placement flips every line at once over a full board with the
// legal squares lit and every human piece ringed. Each frame's update and draw list (the director's whole
// step into a renderer that only collects the vertices and counts its batches) is timed on its own, less the
// time its thread waited for a processor; the 99th percentile must stay within an eighth of a 60 Hz frame. One
// flip is also drawn through GL off-screen, whose busiest frame must take at most 100 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Director.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/scene/battle/parts/BoardStage.h"
#include "support/DrawList.h"
#include "support/RunQueueWait.h"

namespace reversi::scene::battle::parts::bench {
namespace {

using State = console::board::cell::Cell;
using Point = console::board::cell::Point;
constexpr double kBudgetMicroseconds = 1e6 / 60 / 8;
constexpr std::size_t kMaxDrawCalls = 100;

// The test stage of the board, driven by hand outside a test.
class BusyBoard : public testing::BoardStage {
public:
    void TestBody() override {}
    bool Open() {
        context_ = engine::GLContext::createOffscreen(engine::Size{640, 960});
        if (!context_) return false;
        context_->makeCurrent();
        renderer_ = std::make_unique<engine::GLRenderer>();
        if (!renderer_->isValid()) return false;
        SetUp();
        Start();
        board->visiblePutCellGuide(State::First, true);
        return true;
    }
    // Plays one whole flip drawn through GL; the most draw calls of its frames.
    std::size_t GLDrawCalls() {
        engine::Director::instance().setRenderer(renderer_.get());
        Arm();
        Land();
        std::size_t most = 0;
        while (FlipsRunning()) {
            engine::Director::instance().mainLoop(testing::FRAME);
            most = std::max(most, renderer_->drawCalls());
            context_->swap();
        }
        engine::Director::instance().setRenderer(&list_);
        return most;
    }
    void Close() {
        engine::Director::instance().setRenderer(nullptr);
        TearDown();
        renderer_.reset();
        context_.reset();
    }
    // Fills the board: the human on the border, the enemy everywhere inside but (4, 4), where the human's
    // skill lands and flips a line in every direction.
    void Arm() {
        for (int y = 1; y <= 8; ++y) {
            for (int x = 1; x <= 8; ++x) {
                if (model()->GetState(Point(x, y)) == State::Wall) continue;
                const bool border = x == 1 || y == 1 || x == 8 || y == 8;
                model()->SetState(Point(x, y), border ? State::First : State::Second);
            }
        }
        model()->SetState(Point(4, 4), State::Empty);
        model()->GetCountCell(State::First, true);
        model()->InitMovable();
        board->initCellUnit();
        board->clearAllCellSprite();
        board->setAllPlayerLayerCellEmphasis(man(), true);
        events.clear();
        man()->SetSelectPoint(Point(4, 4));
        board->setSkillInvocation(man()->GetDeck()->TopStackUnitList(), Point(4, 4));
        PutChosen(man());
        frames(1);
    }
    // Runs frames until the landing has been reported, then starts the flips.
    void Land() {
        while (events.empty()) frames(1);
        board->setReverseCellAnimationInfo();
        flips = board->getReverseQueue().size();
        board->runReverseCellAnimation();
    }
    bool FlipsRunning() const { return std::count(events.begin(), events.end(), E_NotificationId::ReverseEnd) == 0; }
    // One frame, timed alone: its wall time less what its thread waited for a processor, as the bench machine
    // may be shared.
    double TimedFrame() {
        const uint64_t waitedBefore = bench_support::runQueueWaitNanoseconds();
        const auto start = std::chrono::steady_clock::now();
        engine::Director::instance().mainLoop(testing::FRAME);
        const auto took = std::chrono::steady_clock::now() - start;
        const double waited = static_cast<double>(bench_support::runQueueWaitNanoseconds() - waitedBefore) / 1e3;
        batches = std::max(batches, list_.drawCalls());
        return std::chrono::duration<double, std::micro>(took).count() - waited;
    }

    std::size_t flips = 0;
    std::size_t batches = 0;

private:
    std::unique_ptr<engine::GLContext> context_;
    std::unique_ptr<engine::GLRenderer> renderer_;
    bench_support::DrawList list_;
};

void BM_BoardFlippingEverythingAtOnce(benchmark::State& state) {
    BusyBoard stage;
    if (!stage.Open()) {
        state.SkipWithError("no off-screen GL context");
        return;
    }
    const std::size_t drawCalls = stage.GLDrawCalls();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        stage.Arm();
        stage.Land();
        state.ResumeTiming();
        while (stage.FlipsRunning()) frames.push_back(stage.TimedFrame());
    }
    std::sort(frames.begin(), frames.end());
    const double p99 = frames.empty() ? 0 : frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["flips"] = static_cast<double>(stage.flips);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p99_us"] = p99;
    state.counters["gl_draw_calls"] = static_cast<double>(drawCalls);
    state.counters["batches"] = static_cast<double>(stage.batches);
    stage.Close();
    // The limits are the bench table's to apply, so that a failing figure is still reported.
    state.counters["p99_limit_us"] = kBudgetMicroseconds;
    state.counters["draw_call_limit"] = static_cast<double>(kMaxDrawCalls);
}
BENCHMARK(BM_BoardFlippingEverythingAtOnce)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
} // namespace reversi::scene::battle::parts::bench
