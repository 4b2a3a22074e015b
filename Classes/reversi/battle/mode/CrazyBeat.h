#pragma once
// The ten-second interlude: the player who entered flips as much as it can on a board of its own, with one
// compute. A new board and compute are made at every entry and deleted when the interlude ends.
#include "reversi/battle/mode/AbstractMode.h"

namespace reversi::battle::mode {

class CrazyBeat : public AbstractMode {
public:
    enum E_Compute : int { Beat = 0 };
    static constexpr double BEAT_END_TIME = 10.0; // seconds

    using AbstractMode::AbstractMode;

    std::unique_ptr<Board> CreateBoard() const override;
    // Lays the first sheet (floor 1, pattern 1, man first); on success nothing is ignored when flipping.
    bool ModeChange() override;
    // Deletes board and compute, then clears the entrance player's group's choices and combos.
    void Destroy() override;
    // Runs with the entrance player acting against the opponent of the side to move.
    bool RunNormalCompute(int id, std::unique_ptr<Option> option) override;
    using AbstractMode::RunNormalCompute;
    // Keeps the probability id, makes the board and, when it exists, registers the beat compute.
    virtual bool Init(int beatProbabilityId);

    void SetEntrancePlayer(Object* player);
    Object* GetEntrancePlayer() const { return entrancePlayer; }
    void Start();
    void End();
    void Update(float dt);
    bool HasEnd() const { return elapsedTime >= BEAT_END_TIME; }
    double GetStartTime() const { return startTime; }
    double GetElapsedTime() const { return elapsedTime; }
    // A new sheet on which the entrance player's side moves; both groups' choices are cleared.
    bool BoardChange();

private:
    using AbstractMode::Init;
    void ClearEntranceGroup();

    double startTime = 0.0; // wall-clock seconds; 0 when not running
    double elapsedTime = 0.0;
    Object* entrancePlayer = nullptr; // not owned
    int32_t beatProbabilityId = 0;
};

} // namespace reversi::battle::mode
