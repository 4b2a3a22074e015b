#pragma once
// A warp: at the entrance the unit spins away, 1 s later the exit warp spins it in, and the battle goes on 2 s
// after the start. Each end leaves the board 3 s after its own start.
#include "reversi/scene/battle/parts/gimmick/TimelineGimmick.h"

namespace reversi::scene::battle::parts::gimmick {

class Warp : public TimelineGimmick {
public:
    static constexpr float kExitDelay = 1.0f;
    static constexpr float kCompletionDelay = 2.0f;
    static constexpr float kRemovalDelay = 3.0f;

    static Warp* create();
    void put(GimmickCompletion completion) override;
    void invoke(GimmickCompletion completion) override;

    // This view plays the arrival on its next run.
    void markAsExit() { exit_ = true; }
    bool isExit() const { return exit_; }

private:
    void runEntrance();
    void runExit();
    void callInvokeOfToWarp();

    bool exit_ = false;
    const GimmickSource* toSource_ = nullptr; // the linked exit, taken at the entrance's start
};

} // namespace reversi::scene::battle::parts::gimmick
