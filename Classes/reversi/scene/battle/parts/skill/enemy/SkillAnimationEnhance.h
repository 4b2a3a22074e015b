#pragma once
// Buffs on the enemies: one effect clipped to each target enemy's picture; the skill ends with the first.
#include <string>
#include <vector>

#include "reversi/scene/battle/parts/skill/SilhouetteClips.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationEnhanceUpBase : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;
    // Numbers in the enemy group of the alive enemy players among the result's owners (an enemy unit stands
    // for its player).
    std::vector<int> getTargetEnemiesNumberOfGroup() const;
    virtual std::string getCCBIRootPath() const;
    virtual std::string getCCBIFileName() const = 0;

private:
    void onFirstEffectEnd();
    SilhouetteClips clips_;
};

class SkillAnimationAttackUp : public SkillAnimationEnhanceUpBase {
public:
    using SkillAnimationEnhanceUpBase::SkillAnimationEnhanceUpBase;
    std::string getCCBIFileName() const override { return "1.ccbi"; }
};

class SkillAnimationDefenseUp : public SkillAnimationEnhanceUpBase {
public:
    using SkillAnimationEnhanceUpBase::SkillAnimationEnhanceUpBase;
    std::string getCCBIFileName() const override { return "2.ccbi"; }
};

} // namespace reversi::scene::battle::parts::skill::enemy
