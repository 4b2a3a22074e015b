#pragma once
// The skeleton of the recovery and treasure views: a looping picture on the cell, launched with a sound; a run
// plays over the cell, then the kind's flight towards what it fills, and the view goes when the flight ends.
#include <vector>

#include "reversi/scene/battle/parts/gimmick/GimmickBase.h"

namespace reversi::scene::battle::parts::gimmick {

class LoopingGimmick : public GimmickBase {
public:
    bool init(Reversi* reversi, const GimmickSource* source) override;
    void set() override;
    void put(GimmickCompletion completion) override;
    void invoke(GimmickCompletion completion) override;
    // Vanishes at once, calling nothing.
    void disappear(GimmickCompletion completion) override;

protected:
    // The folder of the kind's files.
    virtual std::string getDirectory() const = 0;
    // The run file over the cell; "" plays none.
    virtual std::string getRunFile() const { return "1_run.ccbi"; }
    // Starts the kind's flight; it ends with `onSequenceEnd`. `from` is the cell's screen point.
    virtual void runFlight(engine::Vec2 from) = 0;
    // After the completion: what the kind credits. Reads only what the view copied at its run's start.
    virtual void afterSequence() {}
    // The kind's folder, taken at `init`.
    const std::string& directory() const { return directory_; }
    // Ends the sequence once: completion, credit, removal.
    void onSequenceEnd();

    // One particle of the kind: at `from`, scaled, effect z-order; waits 0.05 s, flies to `to` in `duration`
    // with ease in-out (rate 3) and calls `arrived`, then fades out in 0.5 s and goes.
    engine::Node* flyParticle(const std::string& file, engine::Vec2 from, engine::Vec2 to, float duration,
                              engine::Callback<void()> arrived);

private:
    void placeLoop();
    std::string directory_;
    bool sequenceEnded_ = false;
};

// Hit points: the particle flies to the player's gauge bar and lights the gauge frame.
class RecoverHitPoint : public LoopingGimmick {
public:
    static RecoverHitPoint* create();

protected:
    std::string getDirectory() const override;
    void runFlight(engine::Vec2 from) override;
};

// Technic points: the particle flies to the technic gauge, which then lights.
class RecoverTechnicPoint : public LoopingGimmick {
public:
    static RecoverTechnicPoint* create();

protected:
    std::string getDirectory() const override;
    void runFlight(engine::Vec2 from) override;
};

// Skill points: one particle per unit the run reached flies to its skill-point badge.
class RecoverSkillPoint : public LoopingGimmick {
public:
    static RecoverSkillPoint* create();

protected:
    std::string getDirectory() const override;
    void runFlight(engine::Vec2 from) override;

private:
    void runSkillPointAnimation();
    std::vector<engine::RefPtr<engine::Node>> units_; // the dock items reached
};

} // namespace reversi::scene::battle::parts::gimmick
