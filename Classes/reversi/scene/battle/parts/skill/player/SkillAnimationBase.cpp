/*
 * Instantiates the shared animation core for Skill, matching the header's extern template
 * declaration.
 */
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

#include "reversi/scene/battle/parts/Skill.h"
#include "reversi/scene/battle/parts/skill/SkillAnimationCore.inl"

namespace reversi::scene::battle::parts::skill {
template class SkillAnimationCore<Skill>;
}
