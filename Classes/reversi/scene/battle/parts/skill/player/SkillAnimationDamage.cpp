/*
 * Plays attacks on the enemies in two forms that share enemyTargets and flightStart. The single
 * form sends one sphere to the first enemy touched, and its arrival shows the damage and starts
 * the enemy's reaction. The all form sends a sphere to each alive enemy that has a sprite, but the
 * first sphere's arrival applies the hits for all targets at once. In both, finish is handed to an
 * enemy's damaged action, and is called directly when there is nobody to hit.
 */
#include "reversi/scene/battle/parts/skill/player/SkillAnimationDamage.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "reversi/battle/compute/skill/ResultBattle.h"
#include "reversi/battle/player/Object.h"
#include "reversi/scene/battle/parts/EffectStage.h"
#include "reversi/scene/battle/parts/Skill.h"
#include "reversi/scene/battle/parts/skill/SkillEffects.h"

namespace reversi::scene::battle::parts::skill::player {

using reversi::battle::compute::skill::ResultBattle;
using reversi::battle::player::Object;

namespace {
// How far a single attack may land from the enemy's middle (the range of the player's attacks), and an area
// attack's default.
constexpr int32_t ATTACK_EFFECT_MAN_DESTINATION_RANDOM_RANGE = 50;
constexpr int32_t kDefaultDestinationRange = 40;

// The first entry's relation stands for the whole result, so all targets built from one result
// carry the same deadLock.
int32_t firstDeadLock(const ResultBattle& result) {
    const auto& actions = result.GetActions();
    return actions.empty() ? reversi::battle::compute::skill::action::ResultAction::kNoDeadLock
                           : actions.front()->deadLock;
}

// The enemy players the result's entries touch, each once, with their summed damage: the first one touched
// (single), or all of them by number in the enemy group. Entry order, never addresses, decides.
std::vector<SkillTarget> enemyTargets(const ResultBattle& result, bool firstOnly) {
    // Suppose the entries touch enemy 3, then 1, then 3 again, with sums of 70 for enemy 3 and 20
    // for enemy 1. The single form returns {3, 70}; the all form returns {1, 20} and {3, 70}.
    std::vector<SkillTarget> targets;
    std::vector<const Object*> seen;
    const auto damages = result.GetDamageForOwnerMap();
    const int32_t deadLock = firstDeadLock(result);
    for (const auto& entry : result.GetActions()) {
        const auto* player = dynamic_cast<const Object*>(entry->owner);
        // Owners that are not players, and players that are not Com, are passed over, so an entry
        // on the player's own side never becomes a target.
        if (!player || !player->IsCom() || std::find(seen.begin(), seen.end(), player) != seen.end()) continue;
        seen.push_back(player);
        const auto found = damages.find(entry->owner);
        // An enemy without a damage sum is dropped from an area attack, while a single attack
        // keeps it with damage 0 so that the sphere still has somewhere to fly.
        if (!firstOnly && found == damages.end()) continue;
        targets.push_back(
            {static_cast<int32_t>(player->GetNumberOfGroup()), found == damages.end() ? 0 : found->second, deadLock});
        if (firstOnly) break;
    }
    std::stable_sort(targets.begin(), targets.end(),
                     [](const SkillTarget& a, const SkillTarget& b) { return a.number < b.number; });
    return targets;
}

// Where the practicing unit's flight starts: the middle of its dock item.
engine::Vec2 flightStart(Skill* runner, EffectStage* stage) {
    engine::Node* item = runner ? runner->getSkillPracticeUnitSprite() : nullptr;
    return item ? centreOn(item, stage->layer()) : stage->centreForKey("gauge_bar_man");
}
} // namespace

void SkillAnimationDamageBase::run() {
    EffectStage* effects = stage();
    const ResultBattle* result = effects->skillResult();
    const std::vector<SkillTarget> targets = result ? enemyTargets(*result, true) : std::vector<SkillTarget>{};
    engine::Sprite* enemy = targets.empty() ? nullptr : effects->enemySprite(targets.front().number);
    // Without a target or its sprite there is nothing to fly to, and the skill must still end or
    // its runner would not be told.
    if (!enemy) {
        finish();
        return;
    }
    target_ = targets.front();
    const engine::Vec2 from = flightStart(getParent(), effects);
    const engine::Vec2 to =
        effects->randomDamagePoint(centreOn(enemy, effects->layer()), ATTACK_EFFECT_MAN_DESTINATION_RANDOM_RANGE);
    // The two axes draw their ease rates separately, so the curve can differ from one attack to
    // the next.
    const float rateX = effects->lotAttackEffectEaseRate();
    const float rateY = effects->lotAttackEffectEaseRate();
    engine::Node* flight = createSphereNode(getElement(), false);
    flight->setPosition(from);
    effects->layer()->addChild(flight, SkillZFlight);
    flight_ = flight;
    flight->runAction(effects->createOrbitAction(
        flight, from, to, rateX, rateY, engine::Callback<void()>::weak(this, &SkillAnimationDamageBase::onArrive)));
}

void SkillAnimationDamageBase::onArrive() {
    EffectStage* effects = stage();
    // This reference keeps the sphere alive to the end of the method, as its position may be
    // needed below; the member is cleared because the sphere goes away with the hit effect.
    engine::RefPtr<engine::Node> flight(flight_);
    flight_ = nullptr;
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/skill_damage");
    // The hit becomes a child of the sphere, so its end callback refers to the sphere weakly: a
    // strong reference could make parent and child keep each other alive.
    engine::WeakPtr<engine::Node> weakFlight(flight.get());
    if (engine::Node* hit = playOnce(attackTopDirectory(getElement()), "1.ccbi", [weakFlight] {
            if (engine::Node* node = weakFlight.get()) node->removeFromParent();
        }))
        flight->addChild(hit, SkillZHit);
    engine::Sprite* enemy = effects->enemySprite(target_.number);
    // If the enemy's sprite is gone by now, the damage number appears where the sphere landed.
    const engine::Vec2 at = enemy ? centreOn(enemy, effects->layer()) : flight->getPosition();
    effects->attachDamageToCom(target_.damage, at, getElement(), target_.deadLock);
    effects->obtainEnemyHitPoint(target_.number);
    effects->runEnemyDamaged(target_.number, engine::Callback<void()>::weak(this, &SkillAnimationDamageBase::finish));
}

void SkillAnimationDamageAllBase::run() {
    EffectStage* effects = stage();
    const ResultBattle* result = effects->skillResult();
    targets_ = result ? enemyTargets(*result, false) : std::vector<SkillTarget>{};
    if (targets_.empty()) {
        finish();
        return;
    }
    lib::extension::sound::SoundSingleton::PlaySE("sound/se/all_attack_" + std::to_string(getElement()));
    const engine::Vec2 from = flightStart(getParent(), effects);
    std::vector<engine::Vec2> destinations;
    // Spheres go to all alive enemies, not just to targets_, so an enemy that takes no damage may
    // see a sphere arrive but gets no number. Aim points are collected first because the flights
    // below need an index.
    for (int32_t number : effects->aliveEnemyNumbers())
        if (engine::Sprite* enemy = effects->enemySprite(number))
            destinations.push_back(
                effects->randomDamagePoint(centreOn(enemy, effects->layer()), kDefaultDestinationRange));
    // One pair of rates is drawn for the whole volley, so the spheres differ in destination but
    // share the same easing.
    const float rateX = effects->lotAttackEffectEaseRate();
    const float rateY = effects->lotAttackEffectEaseRate();
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        engine::Node* flight = createSphereNode(getElement(), false);
        flight->setPosition(from);
        effects->layer()->addChild(flight, SkillZFlight);
        engine::WeakPtr<engine::Node> weakFlight(flight);
        engine::Callback<void()> arrived = [weakFlight] {
            if (engine::Node* node = weakFlight.get()) node->removeFromParent();
        };
        // Sphere 0 alone triggers the hits; the others just remove themselves on landing. Its
        // callback holds a reference to the animation, which therefore lives at least until that
        // landing.
        if (i == 0) {
            engine::RefPtr<SkillAnimationDamageAllBase> self(this);
            arrived = [self, weakFlight] {
                if (engine::Node* node = weakFlight.get()) node->removeFromParent();
                self->onFirstArrive();
            };
        }
        flight->runAction(effects->createOrbitAction(flight, from, destinations[i], rateX, rateY, arrived));
    }
    // No sphere was launched, so no landing will come; the hits are applied at once.
    if (destinations.empty()) onFirstArrive();
}

void SkillAnimationDamageAllBase::onFirstArrive() {
    if (arrived_) return;
    arrived_ = true;
    EffectStage* effects = stage();
    bool endCarried = false;
    for (const SkillTarget& target : targets_) {
        engine::Sprite* enemy = effects->enemySprite(target.number);
        // Enemies already defeated or without a sprite get neither reaction nor number, and cannot
        // carry the end of the skill.
        if (!enemy || effects->enemyDefeated(target.number)) continue;
        engine::Callback<void()> done;
        // The first enemy that reacts carries finish; later ones get an empty callback. With
        // targets 1, 2 and 3 and enemy 1 already defeated, enemy 2 carries it.
        if (!endCarried) done = engine::Callback<void()>::weak(this, &SkillAnimationDamageAllBase::finish);
        endCarried = true;
        effects->runEnemyDamaged(target.number, done);
        effects->obtainEnemyHitPoint(target.number);
        const engine::Vec2 at = effects->randomDamagePoint(centreOn(enemy, effects->layer()), kDefaultDestinationRange);
        effects->attachDamageToCom(target.damage, at, getElement(), target.deadLock);
    }
    const std::string directory = "battle/effect/all_attack/" + std::to_string(getElement()) + "/Published-iOS/";
    if (engine::Node* blast = playOnce(directory, "1.ccbi", nullptr)) {
        blast->setPosition(effects->centreForKey("all_attack"));
        effects->layer()->addChild(blast, SkillZHit);
    }
    // All targets were skipped, so no damaged action will call finish.
    if (!endCarried) finish();
}

} // namespace reversi::scene::battle::parts::skill::player
