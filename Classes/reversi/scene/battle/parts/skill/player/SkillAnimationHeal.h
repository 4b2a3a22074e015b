#pragma once
// Healing: an effect clipped to every dock item, one over the scene and the recovery number on the player side.
#include "reversi/scene/battle/parts/skill/SilhouetteClips.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

namespace reversi::scene::battle::parts::skill::player {

class SkillAnimationHeal : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

private:
    void onFirstEffectEnd();
    SilhouetteClips clips_;
};

} // namespace reversi::scene::battle::parts::skill::player
