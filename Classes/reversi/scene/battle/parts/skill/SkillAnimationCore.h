#pragma once
// What the skill animations of both sides share: the runner that keeps them, the stage they draw on, one
// report of their end and timed steps that stop once the runner has gone. `Runner` is `Skill` or `SkillEnemy`;
// the members are built once per runner (SkillAnimationCore.inl).
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace reversi::scene::battle::parts {
class EffectStage;
}

namespace reversi::scene::battle::parts::skill {

template <class Runner>
class SkillAnimationCore : public engine::Ref {
public:
    explicit SkillAnimationCore(Runner* parent);

    virtual void run() = 0;
    Runner* getParent() const;

protected:
    ~SkillAnimationCore() override;

    // The runner's stage, or null once the runner has gone.
    EffectStage* stage() const;
    // Tells the runner once, when this is still its running animation; later calls do nothing.
    void finish();
    bool hasFinished() const { return finished_; }
    // Runs `step` after `delay` seconds of the scheduler, unless the runner has gone by then.
    void after(float delay, engine::Callback<void()> step);

private:
    engine::WeakPtr<Runner> parent_; // the runner keeps this animation
    bool finished_ = false;
};

} // namespace reversi::scene::battle::parts::skill
