#pragma once
// Buffs on the own units and debuffs on the enemies: one effect clipped to each target's picture; the skill
// ends with the first target's effect, taking every clip with it.
#include <string>
#include <vector>

#include "reversi/scene/battle/parts/skill/SilhouetteClips.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

namespace engine {
class Node;
}

namespace reversi::scene::battle::parts::skill::player {

// The shared skeleton: targets, one file per target, the sound and the end.
class SkillAnimationEnhanceBase : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;

protected:
    virtual std::vector<engine::Node*> getTargetNodes() const = 0;
    virtual std::string getCCBIRootPath() const;
    virtual std::string getCCBIFileName() const = 0;
    virtual std::string getSound() const = 0;

private:
    void onFirstEffectEnd();
    SilhouetteClips clips_;
};

class SkillAnimationEnhanceUpBase : public SkillAnimationEnhanceBase {
public:
    using SkillAnimationEnhanceBase::SkillAnimationEnhanceBase;
    // Dock slots (slot number - 1) of the human units among the result's owners.
    virtual std::vector<int> getTargetDockItemIndices() const;

protected:
    std::vector<engine::Node*> getTargetNodes() const override;
    std::string getSound() const override;
};

class SkillAnimationAttackUp : public SkillAnimationEnhanceUpBase {
public:
    using SkillAnimationEnhanceUpBase::SkillAnimationEnhanceUpBase;

protected:
    std::string getCCBIFileName() const override { return "1.ccbi"; }
};

class SkillAnimationDefenseUp : public SkillAnimationEnhanceUpBase {
public:
    using SkillAnimationEnhanceUpBase::SkillAnimationEnhanceUpBase;
    // Also every unit of a player target's current deck.
    std::vector<int> getTargetDockItemIndices() const override;

protected:
    std::string getCCBIFileName() const override { return "2.ccbi"; }
};

class SkillAnimationEnhanceDownBase : public SkillAnimationEnhanceBase {
public:
    using SkillAnimationEnhanceBase::SkillAnimationEnhanceBase;
    // Numbers in the enemy group of the alive enemy players among the result's owners.
    std::vector<int> getTargetEnemiesNumberOfGroup() const;

protected:
    std::vector<engine::Node*> getTargetNodes() const override;
    std::string getSound() const override;
};

class SkillAnimationAttackDown : public SkillAnimationEnhanceDownBase {
public:
    using SkillAnimationEnhanceDownBase::SkillAnimationEnhanceDownBase;

protected:
    std::string getCCBIFileName() const override { return "3.ccbi"; }
};

class SkillAnimationDefenseDown : public SkillAnimationEnhanceDownBase {
public:
    using SkillAnimationEnhanceDownBase::SkillAnimationEnhanceDownBase;

protected:
    std::string getCCBIFileName() const override { return "4.ccbi"; }
};

} // namespace reversi::scene::battle::parts::skill::player
