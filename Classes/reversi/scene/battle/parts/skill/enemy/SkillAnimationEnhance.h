#pragma once
// Buffs on the enemies: one effect clipped to each target enemy's picture; the skill ends with the first.
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace engine {
class ClippingNode;
}

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationEnhanceUpBase : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;
    // Numbers in the enemy group of the alive players among the result's owners (an enemy unit stands for its
    // player); `enemiesOnly` keeps only enemy players.
    std::vector<int> getTargetEnemiesNumberOfGroup() const;
    virtual std::string getCCBIRootPath() const;
    virtual std::string getCCBIFileName() const = 0;

protected:
    virtual bool enemiesOnly() const = 0;

private:
    void onFirstEffectEnd();
    std::vector<engine::RefPtr<engine::ClippingNode>> clips_;
};

class SkillAnimationAttackUp : public SkillAnimationEnhanceUpBase {
public:
    using SkillAnimationEnhanceUpBase::SkillAnimationEnhanceUpBase;
    std::string getCCBIFileName() const override { return "1.ccbi"; }

protected:
    bool enemiesOnly() const override { return true; }
};

class SkillAnimationDefenseUp : public SkillAnimationEnhanceUpBase {
public:
    using SkillAnimationEnhanceUpBase::SkillAnimationEnhanceUpBase;
    std::string getCCBIFileName() const override { return "2.ccbi"; }

protected:
    bool enemiesOnly() const override { return false; }
};

} // namespace reversi::scene::battle::parts::skill::enemy
