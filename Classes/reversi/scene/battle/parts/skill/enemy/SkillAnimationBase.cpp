/*
 * Supplies the enemy side's build of the shared animation core and looks up the invoking enemy
 * through the runner.
 */
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

#include "reversi/scene/battle/parts/SkillEnemy.h"
#include "reversi/scene/battle/parts/skill/SkillAnimationCore.inl"

namespace reversi::scene::battle::parts::skill {
// Matches the header's extern template declaration; without it the core's members would not link.
template class SkillAnimationCore<SkillEnemy>;
}

namespace reversi::scene::battle::parts::skill::enemy {

engine::Sprite* SkillAnimationBase::invokingEnemy() const {
    return getParent() ? getParent()->getLastSkillInvokeEnemy() : nullptr;
}

} // namespace reversi::scene::battle::parts::skill::enemy
