#pragma once
// The battle scene of the tests' sample stage, driven by hand outside a test: a player past the tutorial
// whose battles are saved at every turn start, against an enemy that looks `depth` moves ahead. Each frame
// can be timed alone; the director draws into a renderer that only builds the draw list.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/Ref.h"
#include "engine/scene/Director.h"
#include "lib/orm/MEnemyAi.h"
#include "reversi/battle/com/Manage.h"
#include "reversi/battle/com/situation/board/Com.h"
#include "reversi/scene/battle/ReversiStage.h"
#include "support/DrawList.h"
#include "support/RunQueueWait.h"

namespace reversi::scene::battle::bench {

class BenchBattle : public testing::ReversiStage {
public:
    void TestBody() override {}

    // False when the packaged assets are missing; the bench is then skipped.
    static bool HasAssets() {
        return std::filesystem::exists(std::string(MQ_ASSETS_DIR) + "/tilemap/quest/data/1/1/1/1.tmx");
    }
    // The fixture's folders and records, the enemy's look-ahead and the player's saves.
    void Open(unsigned depth) {
        SetUp();
        lib::orm::MEnemyAi ai;
        ai.setMEnemyAiId(7);
        ai.setLookAheadTurn(depth);
        storeMaster(ai, 7);
        SendSavingPlayer(true);
        SaveBattleStart();
        engine::Director::instance().setRenderer(&list_);
    }
    // The same battle drawn through GL on an off-screen application of the short design, stepped until the
    // human may choose; false when no GL surface is to be had or the turn never came.
    bool OpenDrawn(unsigned depth) {
        Open(depth);
        engine::Director::instance().setRenderer(nullptr);
        OpenLook(DESIGN_HEIGHT);
        if (!application) return false;
        StartLook();
        for (float time = 0; time < ROUND_SECONDS; time += testing::FRAME) {
            if (HumanToMove()) return true;
            Steps(1);
        }
        return false;
    }
    static constexpr float DESIGN_HEIGHT = 960;
    // Frames of the off-screen application.
    void Draw(int count) { Steps(count); }
    void Close() {
        engine::Director::instance().setRenderer(nullptr);
        TearDown();
    }
    // A new battle in a scene of its own, as the frame starts one; the last battle's scene is replaced.
    // True once the human may choose.
    bool Begin() {
        Start();
        engine::Director::instance().setRenderer(&list_);
        return RunUntilHumanTurn();
    }
    // The human takes its first legal square.
    void ChooseFirstMove() const {
        const auto moves = mode()->GetBoard()->GetMovableList();
        if (!moves.empty()) man()->SetSelectPoint(moves.front());
    }
    bool HumanToMove() const {
        return reversi->getTaskId() == testing::Task::TurnActive && mode() && mode()->GetPracticePlayer() == man() &&
               !mode()->GetBoard()->GetMovableList().empty();
    }
    // Whether the computer's search is running on its worker; read between frames.
    bool Searching() const {
        auto* com = battle()->GetComManage()->GetBoardCom();
        com->Lock();
        const bool running = com->GetLookupState() == reversi::battle::com::situation::board::Com::Searching;
        com->Unlock();
        return running;
    }
    // A frame's length in milliseconds, and the part of it this thread spent waiting for a processor.
    struct FrameTime {
        double wall = 0;
        double waitingForProcessor = 0;
        double own() const { return wall - waitingForProcessor; }
    };
    // One frame of the game's own loop, without waiting for the texture thread; then, as the game's loop does,
    // the rest of its 60th of a second is slept, so that the disk and the search's worker have the time between
    // frames that they have in play.
    FrameTime PacedFrame() {
        using Clock = std::chrono::steady_clock;
        const uint64_t waitedBefore = bench_support::runQueueWaitNanoseconds();
        const Clock::time_point start = Clock::now();
        engine::Director::instance().mainLoop(testing::FRAME);
        const Clock::time_point end = Clock::now();
        const uint64_t waited = bench_support::runQueueWaitNanoseconds() - waitedBefore;
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(testing::FRAME));
        nextFrame_ = std::max(nextFrame_ + period, start);
        std::this_thread::sleep_until(std::max(nextFrame_, end));
        return {std::chrono::duration<double, std::milli>(end - start).count(), static_cast<double>(waited) / 1e6};
    }
    static void Frames(int count) { frames(count); }
    // One human and one computer move, on frames that wait for the texture thread; true when the human may
    // choose again.
    bool PlayRound() {
        ChooseFirstMove();
        if (!RunUntil([&] { return !HumanToMove(); }, ROUND_SECONDS)) return false;
        return RunUntil([&] { return HumanToMove(); }, ROUND_SECONDS);
    }
    static constexpr float ROUND_SECONDS = 60;
    void Win() { reversi->replaceSceneBattleResultCommit(Reversi::RESULT_WIN); }
    // Everything of the last battle gone, as when the game leaves for the title, and the next battle's start
    // saved as the stage start leaves it.
    void Leave() {
        Kill();
        SendSavingPlayer(true);
        SaveBattleStart();
    }
    size_t TaskCount() const { return tasks.size(); }
    testing::Task TaskAt(size_t index) const { return tasks[index]; }

private:
    bench_support::DrawList list_;
    std::chrono::steady_clock::time_point nextFrame_{};
};

} // namespace reversi::scene::battle::bench
