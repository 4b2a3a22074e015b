/*
 * Runs one skill animation at a time for the player's unit and tells the scene when it is over. A
 * start picks the animation type, from the unit's skill or from the caller, builds the matching
 * object and runs it. The end comes through onSkillAnimationFinish, which releases the animation
 * and posts SkillAnimationEnd. A type without an animation takes the same route at once, so the
 * scene gets its notification either way.
 */
#include "reversi/scene/battle/parts/Skill.h"

#include "engine/core/Log.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationBoard.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationDamage.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationEnhance.h"
#include "reversi/scene/battle/parts/skill/player/SkillAnimationHeal.h"
#include "reversi/unit/MasterSkill.h"

namespace reversi::scene::battle::parts {

namespace {
using namespace skill::player;

// The player's animations by `animation_type`; 0 has none.
enum E_PlayerAnimation : uint32_t {
    // The damage types form two runs of five, 5 to 9 and 10 to 14, of which only the ends are
    // named. Within a run the order is fire, water, wood, light, dark.
    PlayerNone = 0,
    PlayerAttackUp = 1,
    PlayerDefenseUp = 2,
    PlayerAttackDown = 3,
    PlayerDefenseDown = 4,
    PlayerDamageFire = 5,
    PlayerDamageDark = 9,
    PlayerDamageAllFire = 10,
    PlayerDamageAllDark = 14,
    PlayerHeal = 15,
    PlayerWayAttack = 16,
    PlayerAround = 17,
};

template <class T>
SkillAnimationBase* make(Skill* parent) {
    return engine::makeAutoreleasedFrom<T>(parent);
}

// The element counts from 1 to 5 and is not checked here, so the caller has to keep it in range.
// The order of both tables must match the order of the type numbers.
SkillAnimationBase* makeDamage(Skill* parent, uint32_t element, bool all) {
    using Factory = SkillAnimationBase* (*)(Skill*);
    static constexpr Factory kSingle[] = {make<SkillAnimationDamageFire>, make<SkillAnimationDamageWater>,
                                          make<SkillAnimationDamageWood>, make<SkillAnimationDamageLight>,
                                          make<SkillAnimationDamageDark>};
    static constexpr Factory kAll[] = {make<SkillAnimationDamageAllFire>, make<SkillAnimationDamageAllWater>,
                                       make<SkillAnimationDamageAllWood>, make<SkillAnimationDamageAllLight>,
                                       make<SkillAnimationDamageAllDark>};
    return (all ? kAll : kSingle)[element - 1](parent);
}
} // namespace

Skill* Skill::create(Reversi* reversi) { return create(reversi, nullptr); }

Skill* Skill::create(Reversi* reversi, std::shared_ptr<EffectStage> stage) {
    return createWithStage<Skill>(reversi, std::move(stage));
}

Skill::Skill(Reversi* reversi) : EffectPartsBase(reversi) {}

Skill::~Skill() = default;

// Without a unit or a skill the type is PlayerNone, which ends the animation as soon as it starts.
uint32_t Skill::getSkillAnimationType() const {
    const unit::MasterSkill* skill = unit_ ? unit_->GetSkill() : nullptr;
    return skill ? skill->getAnimationType() : PlayerNone;
}

void Skill::runSkillAnimation(Unit* unit) {
    // Set before the call below, because getSkillAnimationType reads the skill from this member
    // and not from the argument.
    unit_ = unit;
    runSkillAnimationByType(unit, getSkillAnimationType());
}

void Skill::runSkillAnimationByType(Unit* unit, uint32_t animationType) {
    clean();
    unit_ = unit;
    // Has to be set before the animation is made: onSkillAnimationFinish ignores calls while it is
    // false, and the branch without an animation calls it directly.
    running_ = true;
    animation_ = createSkillAnimationByAnimationType(animationType);
    if (!animation_) {
        if (animationType != PlayerNone)
            engine::log::debug("[Battle] Skill animation not found for animation_type: {}", animationType);
        onSkillAnimationFinish();
        return;
    }
    // An animation may finish inside run, which clears animation_; this second reference keeps the
    // object alive until run returns.
    engine::RefPtr<Animation> running = animation_;
    running->run();
}

Skill::Animation* Skill::createSkillAnimationByAnimationType(uint32_t animationType) {
    switch (animationType) {
    case PlayerNone: return nullptr;
    case PlayerAttackUp: return make<SkillAnimationAttackUp>(this);
    case PlayerDefenseUp: return make<SkillAnimationDefenseUp>(this);
    case PlayerAttackDown: return make<SkillAnimationAttackDown>(this);
    case PlayerDefenseDown: return make<SkillAnimationDefenseDown>(this);
    case PlayerHeal: return make<SkillAnimationHeal>(this);
    case PlayerWayAttack: return make<SkillAnimationWayAttack>(this);
    case PlayerAround: return make<SkillAnimationAround>(this);
    default: break;
    }
    // Type 7 gives 7 - 5 + 1 = 3, the third entry of the single table, wood. Type 12 in the range
    // below gives 12 - 10 + 1 = 3 as well, but from the table for all enemies.
    if (animationType >= PlayerDamageFire && animationType <= PlayerDamageDark)
        return makeDamage(this, animationType - PlayerDamageFire + 1, false);
    if (animationType >= PlayerDamageAllFire && animationType <= PlayerDamageAllDark)
        return makeDamage(this, animationType - PlayerDamageAllFire + 1, true);
    engine::log::debug("[Battle][Skill] Unknown animation_type: {}", animationType);
    return nullptr;
}

// A repeated finish is ignored, so one start posts at most one end. The state is reset before the
// notification, so a listener can start the next skill from within it without having that one
// cleared.
void Skill::onSkillAnimationFinish() {
    if (!running_) return;
    running_ = false;
    clean();
    getStage()->notify(static_cast<int32_t>(E_CCNotification_Id::SkillAnimationEnd));
}

// The unit outlives the animation here, since clean drops only the animation; the result is null
// when no unit was set or the dock is missing.
engine::Node* Skill::getSkillPracticeUnitSprite() const { return getStage()->dockItemOf(unit_); }

void Skill::clean() { animation_ = nullptr; }

} // namespace reversi::scene::battle::parts
