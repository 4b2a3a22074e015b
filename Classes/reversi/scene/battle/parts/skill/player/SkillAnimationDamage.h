#pragma once
// The player's attacks by element: a sphere flies from the practicing unit to one enemy (single) or to every
// alive enemy (all), the damage numbers show and the enemies take the hit; the skill ends with the first
// target's damaged action.
#include <cstdint>
#include <vector>

#include "reversi/scene/battle/parts/skill/player/SkillAnimationBase.h"

namespace engine {
class Node;
}

namespace reversi::scene::battle::parts::skill::player {

// One target of an attack: enemy number, summed damage, element relation.
struct SkillTarget {
    int32_t number = 0;
    int64_t damage = 0;
    int32_t deadLock = 1;
};

class SkillAnimationDamageBase : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;
    virtual int32_t getElement() const = 0;

private:
    void onArrive();
    SkillTarget target_;
    engine::Node* flight_ = nullptr; // not owned: removes itself
};

class SkillAnimationDamageAllBase : public SkillAnimationBase {
public:
    using SkillAnimationBase::SkillAnimationBase;
    void run() override;
    virtual int32_t getElement() const = 0;

private:
    void onFirstArrive();
    std::vector<SkillTarget> targets_;
    bool arrived_ = false;
};

// The members differ only by their element.
template <class Base, int32_t Element>
class SkillAnimationOfElement : public Base {
public:
    using Base::Base;
    int32_t getElement() const override { return Element; }
};
using SkillAnimationDamageFire = SkillAnimationOfElement<SkillAnimationDamageBase, 1>;
using SkillAnimationDamageWater = SkillAnimationOfElement<SkillAnimationDamageBase, 2>;
using SkillAnimationDamageWood = SkillAnimationOfElement<SkillAnimationDamageBase, 3>;
using SkillAnimationDamageLight = SkillAnimationOfElement<SkillAnimationDamageBase, 4>;
using SkillAnimationDamageDark = SkillAnimationOfElement<SkillAnimationDamageBase, 5>;
using SkillAnimationDamageAllFire = SkillAnimationOfElement<SkillAnimationDamageAllBase, 1>;
using SkillAnimationDamageAllWater = SkillAnimationOfElement<SkillAnimationDamageAllBase, 2>;
using SkillAnimationDamageAllWood = SkillAnimationOfElement<SkillAnimationDamageAllBase, 3>;
using SkillAnimationDamageAllLight = SkillAnimationOfElement<SkillAnimationDamageAllBase, 4>;
using SkillAnimationDamageAllDark = SkillAnimationOfElement<SkillAnimationDamageAllBase, 5>;

} // namespace reversi::scene::battle::parts::skill::player
