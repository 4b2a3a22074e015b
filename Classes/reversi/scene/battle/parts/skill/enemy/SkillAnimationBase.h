#pragma once
// The base of the enemy skill animations: each shows what the model's skill compute left in its result, starts
// from the invoking enemy's picture and ends by telling its runner.
#include "reversi/scene/battle/parts/skill/SkillAnimationCore.h"

namespace engine {
class Sprite;
}
namespace reversi::scene::battle::parts {
class SkillEnemy;
}

namespace reversi::scene::battle::parts::skill {
extern template class SkillAnimationCore<SkillEnemy>;
}

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationBase : public SkillAnimationCore<SkillEnemy> {
public:
    using SkillAnimationCore::SkillAnimationCore;

protected:
    // The invoking enemy's picture, or null.
    engine::Sprite* invokingEnemy() const;
};

// A skill that shows nothing.
class SkillAnimationDoNothing : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override { finish(); }
};

} // namespace reversi::scene::battle::parts::skill::enemy
