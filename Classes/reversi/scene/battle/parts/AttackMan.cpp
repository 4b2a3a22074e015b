// The man side's attack: whole sweeps and single hits of the placed unit and of every unit in unison.
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "lib/extension/sound/SoundSingleton.h"
#include "lib/extension/util/NodeUtil.h"
#include "reversi/battle/Manage.h"
#include "reversi/battle/compute/battle/CellFlipFinish.h"
#include "reversi/battle/mode/Normal.h"
#include "reversi/battle/player/EnemyObject.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/parts/Attack.h"
#include "reversi/scene/battle/parts/Combo.h"
#include "reversi/scene/battle/parts/Damage.h"
#include "reversi/scene/battle/parts/Enemies.h"
#include "reversi/scene/battle/parts/Enemy.h"

#include <fmt/format.h>

namespace reversi::scene::battle::parts {

namespace {

using reversi::battle::compute::battle::E_Attack_Type;
using reversi::battle::compute::battle::ResultBattleFinish;
using reversi::battle::mode::Normal;

// Hit numbers land a little further from an enemy's centre than the spheres do.
constexpr int HIT_NUMBER_RANGE = 50;
// One below the spheres, so a flash is drawn beneath a sphere that is still on the screen at the
// same spot.
constexpr int Z_FLASH = BaseAttack::Z_ATTACK_FLASH;
constexpr int Z_SPHERE = BaseAttack::Z_ATTACK_SPHERE;
// A landed single sphere stops emitting and leaves after this long.
constexpr float SPHERE_FADE_SECONDS = 0.5f;

// An entry on the enemy side; a reflection names the attacker's own side.
bool isEnemySide(const reversi::battle::player::Object* player) {
    return dynamic_cast<const reversi::battle::player::EnemyObject*>(player) != nullptr;
}

// Gives null as soon as one link is absent: no manager, no running normal mode, or no compute of
// this type. The caller then plays nothing.
const ResultBattleFinish* flipResult(reversi::battle::Manage* manage) {
    Normal* mode = manage ? manage->GetRunningNormalMode() : nullptr;
    auto* compute =
        mode ? dynamic_cast<reversi::battle::compute::battle::CellFlipFinish*>(mode->GetCompute(Normal::CellFlipFinish))
             : nullptr;
    return compute ? compute->GetResult() : nullptr;
}

} // namespace

// Targets, damages, remaining hit points and element relations are filled together, so one index
// means the same hit in all four. Reflected damage goes to its own list and must not take an index
// there. Entries of enemy 120, own side 30, enemy 80 give two targets, damages 120 and 80, and one
// reflected 30. An entry with a null player also counts as reflected, so the group number is read
// only from a real enemy.
Attack::AttackDatumMan Attack::toDatum(const ResultCombo& combo) {
    AttackDatumMan datum;
    for (const auto& entry : combo.damageList) {
        if (!isEnemySide(entry.player)) {
            datum.reflectedDamages.push_back(static_cast<int32_t>(entry.damage));
            continue;
        }
        datum.targets.push_back(static_cast<int32_t>(entry.player->GetNumberOfGroup()));
        datum.damages.push_back(static_cast<int32_t>(entry.damage));
        datum.remainingHitPoints.push_back(entry.hitPointAfter);
        datum.elementRelations.push_back(entry.deadLock);
    }
    return datum;
}

void Attack::runAttackAnimationMan() {
    if (const ResultBattleFinish* result = flipResult(stage_.manage)) runAttackAnimationMan(*result);
}

void Attack::runAttackAnimationMan(const ResultBattleFinish& result) {
    if (stage_.enemies) {
        // The counts are cleared once for the whole side, before any unit runs, because each unit
        // below adds its own hits to them. Clearing them per unit would lose the hits of the units
        // before it.
        for (Enemy* enemy : stage_.enemies->getAliveEnemies()) {
            enemy->setToDamageNum(0);
            enemy->setLastAttackedOfGroup(false);
        }
    }
    // The last unit of the unison list wins, or the placed unit when that list is empty. This has
    // to be settled before the first timer starts, as startTimers compares against it to decide
    // who reports the end.
    lastAttacker_ = result.unit;
    for (const auto& unison : result.unisonList) lastAttacker_ = unison.unit;
    notifyNormalAttackStartMan();
    if (result.unit) runAttackAnimationMan(result.unit, result.GetComboList(result.unit), 0);
    // The unison units are started in the same call as the placed unit, so their timers run side
    // by side and not one after another.
    unsigned count = 1;
    for (const auto& unison : result.unisonList)
        runAttackAnimationMan(unison.unit, result.GetComboList(unison.unit), count++);
}

void Attack::runAttackAnimationMan(Unit* unit, const std::vector<ResultCombo>& combos, unsigned count) {
    (void)count;
    // Lists and counters are keyed by unit, so attackers running at the same time don't disturb
    // each other. Both lists are emptied and the counters zeroed together, because the landing
    // callbacks use the counters as indices into these lists.
    auto& whole = wholeAttacks_[unit];
    auto& single = singleAttacks_[unit];
    whole.clear();
    single.clear();
    counters_[unit] = {};
    dockViews_[unit] = stage_.dockView ? stage_.dockView(unit) : nullptr;
    attackers_.push_back(unit);

    for (const ResultCombo& combo : combos) {
        if (combo.attackType == E_Attack_Type::Whole) whole.push_back(toDatum(combo));
        if (combo.attackType == E_Attack_Type::Single) single.push_back(toDatum(combo));
    }
    // Each target entry raises its enemy's count by one. Two sweeps over three enemies and a
    // single hit on the first give 3 for the first and 2 for the other two.
    for (const auto* list : {&whole, &single})
        for (const AttackDatumMan& datum : *list)
            for (int32_t target : datum.targets)
                if (Enemy* enemy = findEnemy(target)) enemy->incrementToDamageNum();

    // The last hit of the unit's last attack is the one whose reaction reports the attack's end.
    const AttackDatumMan* last = !single.empty() ? &single.back() : !whole.empty() ? &whole.back() : nullptr;
    // Singles are played after sweeps, so the last single is preferred and the last sweep counts
    // only without singles. Each unit with attacks clears the mark before setting its own, which
    // leaves it with the last such unit; a unit without attacks leaves it as it was.
    if (last && stage_.enemies) {
        for (Enemy* enemy : stage_.enemies->getAliveEnemies()) enemy->setLastAttackedOfGroup(false);
        if (!last->targets.empty())
            if (Enemy* enemy = findEnemy(last->targets.front())) enemy->setLastAttackedOfGroup(true);
    }
    startTimers(unit, static_cast<unsigned>(whole.size()), static_cast<unsigned>(single.size()));
}

// Each run sits on a node of its own that removes itself afterwards, so the sweeps, the singles
// and the other attackers keep separate clocks. The step lambdas hold a reference to this object,
// which keeps it alive until the timers are done.
void Attack::startTimers(Unit* unit, unsigned wholeCount, unsigned singleCount) {
    AbstractBaseScene* scene = getScene();
    if (wholeCount > 0) {
        // The call comes before the delay, so the first sweep starts at once and the next ones one
        // delay apart.
        auto* step = engine::Sequence::create(
            engine::CallFunc::create([unit, keep = engine::RefPtr<Attack>(this)] { keep->attachWholeStep(unit); }),
            engine::DelayTime::create(DELAY_UNIT_FOR_FLIP));
        auto* timer = engine::Node::create();
        scene->addChild(timer);
        timer->runAction(
            engine::Sequence::create(engine::Repeat::create(step, wholeCount), engine::RemoveSelf::create()));
    }
    if (singleCount > 0) {
        // One delay more than the sweeps take. Three sweeps start at 0, 1 and 2 delays and their
        // run ends at 3; the first single starts at 4. Without sweeps the singles start at once.
        const float wait = wholeCount > 0 ? DELAY_UNIT_FOR_FLIP * static_cast<float>(wholeCount + 1) : 0.0f;
        auto* step = engine::Sequence::create(
            engine::CallFunc::create([unit, keep = engine::RefPtr<Attack>(this)] { keep->attachSingleStep(unit); }),
            engine::DelayTime::create(DELAY_UNIT_FOR_FLIP));
        auto* timer = engine::Node::create();
        scene->addChild(timer);
        timer->runAction(engine::Sequence::create(wait > 0 ? engine::DelayTime::create(wait) : nullptr,
                                                  engine::Repeat::create(step, singleCount),
                                                  engine::RemoveSelf::create()));
    }
    // An attacker without single hits ends the side's attack once its sweeps are over.
    if (singleCount == 0 && unit == lastAttacker_) {
        // With singles the end is reported by onSingleFlashEnded instead, so just one of the two
        // ways applies to a unit. With neither sweeps nor singles the delay is 0 and the end is
        // still reported.
        auto* timer = engine::Node::create();
        scene->addChild(timer);
        timer->runAction(engine::Sequence::create(
            engine::DelayTime::create(DELAY_UNIT_FOR_FLIP * static_cast<float>(wholeCount)),
            engine::CallFunc::create(engine::Callback<void()>(this, &Attack::notifyNormalAttackFinishMan)),
            engine::RemoveSelf::create()));
    }
}

// Starts one sweep: a sphere to every position from alivePositions, of which only the first calls
// back. That gives one landing per sweep, and with no position left the landing is called at once
// with a null sphere.
void Attack::attachWholeStep(Unit* unit) {
    Counters& counters = counters_[unit];
    const auto& whole = wholeAttacks_[unit];
    if (counters.wholeStarted >= whole.size()) return;
    ++counters.wholeStarted;
    attachAllAttackEffect(unit->GetElement(), dockCentre(unit), alivePositions(), Z_SPHERE,
                          Landed(this, &Attack::onWholeLanded), unit);
}

// The data pointer is the unit handed over in attachWholeStep. All sweeps fly equally long, so
// they land in the order they started and wholeEnded picks the datum that belongs to this landing.
void Attack::onWholeLanded(engine::Node* sphere, void* data) {
    (void)sphere;
    auto* unit = static_cast<Unit*>(data);
    Counters& counters = counters_[unit];
    const auto& whole = wholeAttacks_[unit];
    if (counters.wholeEnded >= whole.size()) return;
    const AttackDatumMan& datum = whole[counters.wholeEnded];
    for (size_t i = 0; i < datum.targets.size(); ++i) {
        Enemy* enemy = findEnemy(datum.targets[i]);
        // The offset is drawn for every hit, shown or not: the peers draw as many.
        const engine::Vec2 point =
            getRandomDamagePoint(enemy ? enemy->getHomePosition() : engine::Vec2(), HIT_NUMBER_RANGE);
        if (!enemy) continue;
        enemy->runDamagedAction();
        enemy->obtainDamage(datum.damages[i]);
        if (stage_.damage)
            stage_.damage->attachDamageToCom(datum.damages[i], point, unit->GetElement(), datum.elementRelations[i]);
    }
    showReflected(datum);
    ++counters.wholeEnded;
    const engine::Vec2 centre = lib::extension::util::getCenterPositionForKeyByLayout("all_attack", stage_.layout);
    // No callback here: the end of a sweep's flash isn't waited for, since a unit without singles
    // ends by its timer.
    attachAllAttackAnimation(unit->GetElement(), centre, Z_FLASH, Landed(), nullptr);
    lib::extension::sound::SoundSingleton::PlaySE(fmt::format("sound/se/all_attack_{}", unit->GetElement()));
    // One step per sweep, however many enemies it hit.
    if (stage_.combo) stage_.combo->pushToStack(1);
}

// Launches the next single hit. A datum without targets, or whose enemy isn't found, still sends a
// sphere, to a point near the unit's own dock. The draws, the landing and the flash count
// therefore go on as usual and the attack can end.
void Attack::attachSingleStep(Unit* unit) {
    Counters& counters = counters_[unit];
    const auto& single = singleAttacks_[unit];
    if (counters.singleStarted >= single.size()) return;
    const AttackDatumMan& datum = single[counters.singleStarted];
    Enemy* target = datum.targets.empty() ? nullptr : findEnemy(datum.targets.front());
    const engine::Vec2 end =
        getRandomDamagePoint(target ? target->getHomePosition() : dockCentre(unit), HIT_NUMBER_RANGE);
    ++counters.singleStarted;
    attachSingleAttackEffect(unit->GetElement(), dockCentre(unit), end, Z_SPHERE, Landed(this, &Attack::onSingleLanded),
                             unit);
}

// Handles the landing of one single hit; the datum is taken in launch order, as in onWholeLanded.
// Only the first target of a single hit is used.
void Attack::onSingleLanded(engine::Node* sphere, void* data) {
    auto* unit = static_cast<Unit*>(data);
    Counters& counters = counters_[unit];
    const auto& single = singleAttacks_[unit];
    if (counters.singleEnded >= single.size()) return;
    const AttackDatumMan& datum = single[counters.singleEnded];
    ++counters.singleEnded;
    const engine::Vec2 at = sphere ? sphere->getPosition() : engine::Vec2();
    // The flash plays where the sphere landed; the sphere itself fades away.
    attachSingleAttackAnimation(unit->GetElement(), at, getScene(), Z_FLASH, Landed(this, &Attack::onSingleFlashEnded),
                                unit);
    // A single sphere's flight has no removal at its end, unlike a sweep's, so it has to be
    // removed here.
    if (sphere) {
        for (const auto& child : sphere->getChildren())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get())) particles->stopSystem();
        sphere->runAction(
            engine::Sequence::create(engine::DelayTime::create(SPHERE_FADE_SECONDS), engine::RemoveSelf::create()));
    }
    ++counters.flashStarted;
    if (!datum.targets.empty()) {
        // The number is shown even if the enemy can no longer be found, because it needs only the
        // landing point and the datum.
        if (stage_.damage)
            stage_.damage->attachDamageToCom(datum.damages.front(), at, unit->GetElement(),
                                             datum.elementRelations.front());
        if (Enemy* enemy = findEnemy(datum.targets.front())) {
            enemy->obtainDamage(datum.damages.front());
            enemy->runDamagedAction();
        }
    }
    showReflected(datum);
    lib::extension::sound::SoundSingleton::PlaySE(fmt::format("sound/se/attack_normal_{}", unit->GetElement()));
    if (stage_.combo) stage_.combo->pushToStack(1);
}

// Counts finished flashes and reports the end of the side's attack on the last one of the last
// attacker. With three singles that is the third flash. The test is for equality, so the report
// goes out once. A flash whose layout can't be read counts too, because it calls back at once.
void Attack::onSingleFlashEnded(engine::Node* flash, void* data) {
    (void)flash;
    auto* unit = static_cast<Unit*>(data);
    Counters& counters = counters_[unit];
    ++counters.flashEnded;
    if (counters.flashEnded == singleAttacks_[unit].size() && unit == lastAttacker_) notifyNormalAttackFinishMan();
}

// Each reflected entry becomes a number of its own; they aren't summed.
void Attack::showReflected(const AttackDatumMan& datum) {
    if (!stage_.damage) return;
    for (int32_t damage : datum.reflectedDamages) stage_.damage->attachDamageToMan(damage);
}

} // namespace reversi::scene::battle::parts
