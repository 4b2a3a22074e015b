#pragma once
// Shows the skill of one of the player's units once the model has carried it out: picks the animation of the
// skill's `animation_type`, runs it, and when it is done tells the scene (SkillAnimationEnd), which then goes on
// with the turn.
#include <cstdint>
#include <memory>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/EffectPartsBase.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

namespace engine {
class Node;
}
namespace reversi::battle::player {
class Unit;
}

namespace reversi::scene::battle::parts {

class EffectStage;

class Skill : public EffectPartsBase {
public:
    using Unit = reversi::battle::player::Unit;
    using Animation = skill::player::SkillAnimationBase;

    static Skill* create(Reversi* reversi);
    static Skill* create(Reversi* reversi, std::shared_ptr<EffectStage> stage);
    explicit Skill(Reversi* reversi);
    bool init() { return true; }

    // Runs the animation of the unit's skill; a type without one finishes at once.
    void runSkillAnimation(Unit* unit);
    // Releases the animation and posts SkillAnimationEnd at once. Only the running animation's first call counts.
    void onSkillAnimationFinish();

    Unit* getSkillPracticeUnit() const { return unit_; }
    // The practicing unit's item in the unit dock, or null.
    engine::Node* getSkillPracticeUnitSprite() const;
    uint32_t getSkillAnimationType() const;
    // The animation of that type, or null (0 silently, unknown types with a developer message).
    Animation* createSkillAnimationByAnimationType(uint32_t animationType);
    bool isRunning() const { return running_; }

    Animation* getAnimation() const { return animation_.get(); }

protected:
    ~Skill() override;

private:
    void runSkillAnimationByType(Unit* unit, uint32_t animationType);
    void clean();

    Unit* unit_ = nullptr; // not owned
    bool running_ = false;
    engine::RefPtr<Animation> animation_;
};

} // namespace reversi::scene::battle::parts
