/*
 * Runs an enemy skill as a chain of callbacks: runSkillAnimation stores the unit and skill id, the
 * title banner calls back at its end, the content animation runs, and onSkillAnimationFinish
 * closes the run and schedules the notice to the scene. running_ and animation_ guard this chain:
 * the content starts only while a run is open and has no animation yet, and a finish counts only
 * while the run is open. A skill without an animation takes the same closing path, so the scene
 * still hears the end.
 */
#include "reversi/scene/battle/parts/SkillEnemy.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/scene/Director.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/GameFont.h"
#include "platform/native/PreferenceSingleton.h"
#include "reversi/scene/battle/ReversiIds.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationBarrier.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationDamage.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationEnhance.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationHeal.h"
#include "reversi/scene/battle/parts/skill/enemy/SkillAnimationShoot.h"
#include "reversi/unit/SkillSingleton.h"

namespace reversi::scene::battle::parts {

namespace {
using namespace skill::enemy;

// The enemy's animations by `animation_type`. The area types 10 to 14 show the single attack of their element.
enum E_EnemyAnimation : uint32_t {
    EnemyAttackUp = 1,
    EnemyDefenseUp = 2,
    EnemyAttackDown = 3,
    EnemyDefenseDown = 4,
    EnemyDamageFire = 5,
    EnemyDamageDark = 9,
    EnemyDamageAllFire = 10,
    EnemyDamageAllDark = 14,
    EnemyHeal = 15,
    EnemyDamageFloor = 18,
    EnemyWarp = 19,
    EnemyBomb = 20,
    EnemyBarrier = 21,
    EnemyDoNothing = 22,
};

constexpr uint32_t kElementCount = 5;
constexpr float kTitleFontSize = 34;
constexpr int kTitleLabelParentTag = 1;
const char* const kTitleDirectory = "battle/production/enemy_skill_title/Published-iOS/";
const char* const kTitleFile = "1136.ccbi";

// The result is autoreleased, so a caller that keeps it must retain it; animation_ does so as a
// RefPtr. One signature for every T lets makeDamage hold these functions in a table.
template <class T>
SkillAnimationBase* make(SkillEnemy* parent) {
    return engine::makeAutoreleasedFrom<T>(parent);
}

// The caller must keep `element` within 1 to kElementCount: 1 is fire at index 0, 5 is dark at
// index 4. The table has to follow the order of the damage types in the enum.
SkillAnimationBase* makeDamage(SkillEnemy* parent, uint32_t element) {
    using Factory = SkillAnimationBase* (*)(SkillEnemy*);
    static constexpr Factory kByElement[kElementCount] = {
        make<SkillAnimationDamageFire>, make<SkillAnimationDamageWater>, make<SkillAnimationDamageWood>,
        make<SkillAnimationDamageLight>, make<SkillAnimationDamageDark>};
    return kByElement[element - 1](parent);
}
} // namespace

SkillEnemy* SkillEnemy::create(Reversi* reversi) { return create(reversi, nullptr); }

SkillEnemy* SkillEnemy::create(Reversi* reversi, std::shared_ptr<EffectStage> stage) {
    return createWithStage<SkillEnemy>(reversi, std::move(stage));
}

SkillEnemy::SkillEnemy(Reversi* reversi) : EffectPartsBase(reversi) {}

// The delayed notice captures a bare `this`, so it must leave the scheduler before the object is
// gone.
SkillEnemy::~SkillEnemy() { engine::Director::instance().getScheduler().unscheduleAllForTarget(this); }

// An unknown skill id gives 0, a type for which no animation is created.
uint32_t SkillEnemy::getSkillAnimationType(uint32_t skillId) const {
    const unit::MasterSkill* skill = unit::SkillSingleton::GetInstance()->GetSkillById(skillId);
    return skill ? skill->getAnimationType() : 0;
}

void SkillEnemy::runSkillAnimation(Unit* unit, uint32_t skillId) {
    clean();
    // The state is set before the title starts: a skill without a name calls back inside this very
    // call, and the content step then reads skillId_ and running_ at once.
    unit_ = unit;
    skillId_ = skillId;
    running_ = true;
    const unit::MasterSkill* skill = unit::SkillSingleton::GetInstance()->GetSkillById(skillId);
    // An unknown skill goes on with an empty name and so without a banner.
    runSkillTitleAnimation(skill ? skill->getName() : std::string(),
                           engine::Callback<void()>(this, &SkillEnemy::onSkillTitleAnimationFinish));
}

void SkillEnemy::runSkillTitleAnimation(const std::string& name, engine::Callback<void()> done) {
    EffectStage* stage = getStage();
    if (name.empty()) {
        stage->runEnemySkillAdvance(stage->invokingEnemyNumber());
        done();
        return;
    }
    engine::Node* banner = skill::playOnce(kTitleDirectory, kTitleFile, done);
    if (!banner) return;
    if (engine::Node* holder = banner->getChildByTag(kTitleLabelParentTag)) {
        // Lets the label added below fade together with its holder.
        holder->setCascadeOpacityEnabled(true);
        if (engine::Label* label = lib::extension::util::createGameTTF(name, kTitleFontSize, true, true, false)) {
            lib::extension::util::updateWidgetLabelFontForGame(label, true, true, false);
            const engine::Size size = holder->getContentSize();
            label->setPosition({size.width / 2, size.height / 2});
            holder->addChild(label);
        }
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/get_charge");
    const auto& window = native::PreferenceSingleton::GetInstance()->window;
    const engine::Size size = banner->getContentSize();
    // The position is what the design size leaves beside the banner: a banner 640 wide on a design
    // 640 wide stands at x 0.
    banner->setPosition({window.designWidth - size.width, window.designHeight - size.height});
    stage->layer()->addChild(banner, skill::SkillZTitle);
}

// Ignores a banner end that comes after the run was closed, or when the content animation already
// exists, so a repeated callback doesn't restart the content.
void SkillEnemy::onSkillTitleAnimationFinish() {
    if (running_ && !animation_) runSkillContentAnimation();
}

void SkillEnemy::runSkillContentAnimation() {
    const uint32_t type = getSkillAnimationType(skillId_);
    animation_ = createSkillAnimationByAnimationType(type);
    if (!animation_) {
        engine::log::debug("[Battle] Skill animation not found for animation_type: {}", type);
        onSkillAnimationFinish();
        return;
    }
    // If the animation finishes within run(), onSkillAnimationFinish clears animation_; this
    // second reference keeps the object alive until run() returns.
    engine::RefPtr<Animation> running = animation_;
    running->run();
}

SkillEnemy::Animation* SkillEnemy::createSkillAnimationByAnimationType(uint32_t animationType) {
    switch (animationType) {
    case EnemyAttackUp: return make<SkillAnimationAttackUp>(this);
    case EnemyDefenseUp: return make<SkillAnimationDefenseUp>(this);
    // Both types end in null, which makes runSkillContentAnimation close the skill at once.
    case EnemyAttackDown:
    case EnemyDefenseDown:
        engine::log::debug("[Battle][Skill] Invalid animation_type: {}", animationType);
        return nullptr;
    case EnemyHeal: return make<SkillAnimationHeal>(this);
    case EnemyDamageFloor: return make<SkillAnimationDamageFloor>(this);
    case EnemyWarp: return make<SkillAnimationWarp>(this);
    case EnemyBomb: return make<SkillAnimationBomb>(this);
    case EnemyBarrier: return make<SkillAnimationBarrier>(this);
    case EnemyDoNothing: return make<SkillAnimationDoNothing>(this);
    default: break;
    }
    // The subtraction turns the type into an element from 1 to 5: type 6 gives 6 - 5 + 1 = 2,
    // water.
    if (animationType >= EnemyDamageFire && animationType <= EnemyDamageDark)
        return makeDamage(this, animationType - EnemyDamageFire + 1);
    // Type 12 gives 12 - 10 + 1 = 3, wood, the same animation as type 7.
    if (animationType >= EnemyDamageAllFire && animationType <= EnemyDamageAllDark)
        return makeDamage(this, animationType - EnemyDamageAllFire + 1);
    // Reached by 0, 16, 17 and everything above 22.
    engine::log::debug("[Battle][Skill] Unknown animation_type: {}", animationType);
    return nullptr;
}

void SkillEnemy::onSkillAnimationFinish() {
    if (!running_) return;
    // Cleared first, so a repeated call stops at the check above and one run schedules one notice.
    running_ = false;
    clean();
    // unit_, unlike the skill id, keeps its value until the next run.
    skillId_ = 0;
    engine::Director::instance().getScheduler().performLater(this, kNotifyDelay,
                                                             [this](float) { notifyAnimationEnd(); });
}

void SkillEnemy::notifyAnimationEnd() {
    getStage()->notify(static_cast<int32_t>(E_CCNotification_Id::SkillAnimationEnd));
}

// Asks the stage for the invoking enemy on each call, so the answer follows the stage and not
// unit_.
engine::Sprite* SkillEnemy::getLastSkillInvokeEnemy() const {
    EffectStage* stage = getStage();
    return stage->enemySprite(stage->invokingEnemyNumber());
}

engine::Node* SkillEnemy::getSkillPracticeUnitSprite() const { return getStage()->dockItemOf(unit_); }

void SkillEnemy::clean() { animation_ = nullptr; }

} // namespace reversi::scene::battle::parts
