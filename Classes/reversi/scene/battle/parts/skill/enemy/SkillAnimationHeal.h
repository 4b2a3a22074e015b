#pragma once
// The enemies heal: per healed enemy an effect clipped to its picture, its size's glow and its recovery number.
#include <vector>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace engine {
class ClippingNode;
}

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationHeal : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

private:
    void onFirstEffectEnd();
    std::vector<engine::RefPtr<engine::Node>> nodes_;
};

} // namespace reversi::scene::battle::parts::skill::enemy
