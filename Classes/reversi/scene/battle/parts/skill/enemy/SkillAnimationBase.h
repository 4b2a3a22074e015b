#pragma once
// The base of the enemy skill animations: each shows what the model's skill compute left in its result, starts
// from the invoking enemy's picture and ends by telling its runner.
#include "engine/core/Ref.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace reversi::scene::battle::parts {
class EffectStage;
class SkillEnemy;
} // namespace reversi::scene::battle::parts

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationBase : public engine::Ref {
public:
    explicit SkillAnimationBase(SkillEnemy* parent) : parent_(parent) {}

    virtual void run() = 0;
    SkillEnemy* getParent() const { return parent_; }

protected:
    ~SkillAnimationBase() override = default;

    EffectStage* stage() const;
    // The invoking enemy's picture, or null.
    engine::Sprite* invokingEnemy() const;
    // Tells the runner once; later calls do nothing.
    void finish();
    bool hasFinished() const { return finished_; }

private:
    SkillEnemy* parent_; // not owned: the runner keeps this animation
    bool finished_ = false;
};

// A skill that shows nothing.
class SkillAnimationDoNothing : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override { finish(); }
};

} // namespace reversi::scene::battle::parts::skill::enemy
