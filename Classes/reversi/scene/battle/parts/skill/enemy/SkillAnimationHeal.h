#pragma once
// The enemies heal: per healed enemy an effect clipped to its picture, its size's glow and its recovery number.
#include "reversi/scene/battle/parts/skill/SilhouetteClips.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationHeal : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

private:
    void onFirstEffectEnd();
    SilhouetteClips clips_;
};

} // namespace reversi::scene::battle::parts::skill::enemy
