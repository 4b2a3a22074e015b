#pragma once
// Healing: an effect clipped to every dock item, one over the scene and the recovery number on the player side.
#include <vector>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

namespace engine {
class ClippingNode;
}

namespace reversi::scene::battle::parts::skill::player {

class SkillAnimationHeal : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

private:
    void onFirstEffectEnd();
    std::vector<engine::RefPtr<engine::ClippingNode>> clips_;
};

} // namespace reversi::scene::battle::parts::skill::player
