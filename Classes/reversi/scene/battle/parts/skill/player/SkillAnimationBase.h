#pragma once
// The base of the player's skill animations: each shows what the model's skill compute left in its result and
// ends by telling its runner.
#include "reversi/scene/battle/parts/skill/SkillAnimationCore.h"

namespace reversi::scene::battle::parts {
class Skill;
}

namespace reversi::scene::battle::parts::skill {
extern template class SkillAnimationCore<Skill>;
}

namespace reversi::scene::battle::parts::skill::player {

class SkillAnimationBase : public SkillAnimationCore<Skill> {
public:
    using SkillAnimationCore::SkillAnimationCore;
};

} // namespace reversi::scene::battle::parts::skill::player
