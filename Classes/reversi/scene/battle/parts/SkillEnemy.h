#pragma once
// Shows the skill of an enemy unit: a title banner with the skill's name, then the animation of its
// `animation_type`; 1 s after the animation is done the scene hears SkillAnimationEnd.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "reversi/scene/battle/parts/EffectPartsBase.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace reversi::battle::player {
class Unit;
}
namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace reversi::scene::battle::parts {

class EffectStage;

class SkillEnemy : public EffectPartsBase {
public:
    using Unit = reversi::battle::player::Unit;
    using Animation = skill::enemy::SkillAnimationBase;
    static constexpr float kNotifyDelay = 1.0f;

    static SkillEnemy* create(Reversi* reversi);
    static SkillEnemy* create(Reversi* reversi, std::shared_ptr<EffectStage> stage);
    explicit SkillEnemy(Reversi* reversi);
    bool init() { return true; }

    // Banner with the skill's name, then its animation.
    void runSkillAnimation(Unit* unit, uint32_t skillId);
    // Releases the animation, clears the skill id and posts SkillAnimationEnd 1 s later. Only the running
    // animation's first call counts.
    void onSkillAnimationFinish();

    // The banner: "1136.ccbi" with the name at z 633, `done` at its end; with no name the invoking enemy steps
    // forward and `done` runs at once.
    void runSkillTitleAnimation(const std::string& name, engine::Callback<void()> done);
    void onSkillTitleAnimationFinish();
    void runSkillContentAnimation();
    Animation* createSkillAnimationByAnimationType(uint32_t animationType);

    // The enemy view whose unit practises the skill: its sprite, or null.
    engine::Sprite* getLastSkillInvokeEnemy() const;
    Unit* getSkillPracticeUnit() const { return unit_; }
    engine::Node* getSkillPracticeUnitSprite() const;
    uint32_t getSkillId() const { return skillId_; }
    uint32_t getSkillAnimationType(uint32_t skillId) const;
    bool isRunning() const { return running_; }

    Animation* getAnimation() const { return animation_.get(); }

protected:
    ~SkillEnemy() override;

private:
    void notifyAnimationEnd();
    void clean();

    engine::Vec2 point_{0, 0};
    Unit* unit_ = nullptr; // not owned
    uint32_t skillId_ = 0;
    bool running_ = false;
    engine::RefPtr<Animation> animation_;
};

} // namespace reversi::scene::battle::parts
