#pragma once
// The base of the player's skill animations: each shows what the model's skill compute left in its result and
// ends by telling its runner.
#include "engine/core/Ref.h"

namespace engine {
class Node;
}

namespace reversi::scene::battle::parts {
class EffectStage;
class Skill;
} // namespace reversi::scene::battle::parts

namespace reversi::scene::battle::parts::skill::player {

class SkillAnimationBase : public engine::Ref {
public:
    explicit SkillAnimationBase(Skill* parent) : parent_(parent) {}

    virtual void run() = 0;
    Skill* getParent() const { return parent_; }

protected:
    ~SkillAnimationBase() override = default;

    EffectStage* stage() const;
    // Tells the runner once; later calls do nothing.
    void finish();
    bool hasFinished() const { return finished_; }

private:
    Skill* parent_; // not owned: the runner keeps this animation
    bool finished_ = false;
};

} // namespace reversi::scene::battle::parts::skill::player
