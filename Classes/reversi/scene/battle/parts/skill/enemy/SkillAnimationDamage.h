#pragma once
// The enemy's charged shot of one element: the sphere leaves the invoking enemy and grows onto the player's
// gauge, where the damage of the result's first entry shows. The area types show the same.
#include <cstdint>

#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBase.h"

namespace reversi::scene::battle::parts::skill::enemy {

class SkillAnimationDamageBase : public SkillAnimationBase {
public:
    static constexpr float kFlightTime = 1.0f / 6.0f;
    static constexpr float kArrivalScale = 4.0f;

    using SkillAnimationBase::SkillAnimationBase;
    void run() override;
    virtual int32_t getElement() const = 0;

private:
    void onArrive();
};

template <int32_t Element>
class SkillAnimationDamageOfElement : public SkillAnimationDamageBase {
public:
    using SkillAnimationDamageBase::SkillAnimationDamageBase;
    int32_t getElement() const override { return Element; }
};
using SkillAnimationDamageFire = SkillAnimationDamageOfElement<1>;
using SkillAnimationDamageWater = SkillAnimationDamageOfElement<2>;
using SkillAnimationDamageWood = SkillAnimationDamageOfElement<3>;
using SkillAnimationDamageLight = SkillAnimationDamageOfElement<4>;
using SkillAnimationDamageDark = SkillAnimationDamageOfElement<5>;

} // namespace reversi::scene::battle::parts::skill::enemy
