// Whole and single attacks: each hit runs through the damage chain, may be reflected back to the attacker's
// owner, and defeats the player it kills unless that player may still be saved by guts.
#include "reversi/battle/compute/battle/AbstractCellFlip.h"

#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/unit/MasterUnitSingleton.h"

namespace reversi::battle::compute::battle {

namespace {
// The element relation of attacking on defending, as the views show it.
int32_t DeadLock(int32_t attacking, int32_t defending) {
    return static_cast<int32_t>(
        unit::MasterUnitSingleton::GetUnitDeadLock(static_cast<unsigned>(attacking), static_cast<unsigned>(defending)));
}

// Null when the player has no deck; RecordHit then leaves the element relation at its default.
const player::Unit* CurrentLeader(const player::Object& player) {
    const player::Deck* deck = player.GetDeck();
    return deck ? deck->GetLeaderUnit(static_cast<int32_t>(player.GetDeckNumber())) : nullptr;
}

// Truncates after multiplying, then applies the minimum: 101 at 1.5 gives 151, and 3 at 0.25 gives
// 0, which is raised to 1.
uint32_t ApplyMultiplier(uint32_t damage, double multiplier) {
    return AbstractCompute::CorrectMinimumDamage(static_cast<long long>(static_cast<double>(damage) * multiplier));
}
} // namespace

void AbstractCellFlip::RecordHit(const Unit* attacker, Object* target, uint32_t damage, ResultCombo& combo,
                                 ResultComboBattle* record) {
    Object* owner = attacker->GetOwner();
    const bool human = !owner->IsCom();
    const Unit* leader = CurrentLeader(*target);

    ResultDamage hit;
    hit.damage = damage;
    hit.player = target;
    // The hit points are read on both sides of SubHp, so the order of these statements is what
    // makes the before and after values right.
    hit.hitPointBefore = target->GetHp(false);
    if (human && leader) hit.deadLock = DeadLock(attacker->GetElement(), leader->GetElement());
    // SubHp runs for every hit; its result only decides about the defeat. A guts candidate is not
    // defeated here, because ExecGutsAction may bring it back once the attacks are over.
    if (target->SubHp(static_cast<int32_t>(damage), false) && !HasGutsPlayer(target)) owner->DefeatPlayer(target);
    hit.hitPointAfter = target->GetHp(false);
    combo.damageList.push_back(hit);

    // The reflection is worked out from the full damage of the hit, and it happens even when that
    // hit killed the target.
    const uint32_t reflected = target->GetEffectManage()->CalculationReflactionDamage(damage);
    if (reflected != 0) {
        ResultDamage back;
        back.damage = reflected;
        back.player = owner;
        back.hitPointBefore = target->GetHp(false);
        // The roles are swapped for the reflected hit: the target's leader now counts as the
        // attacking element.
        if (human && leader) back.deadLock = DeadLock(leader->GetElement(), attacker->GetElement());
        // The attacker's owner can die from its own attack, and the defeat is then credited to the
        // target.
        if (owner->SubHp(static_cast<int32_t>(reflected), false) && !HasGutsPlayer(owner)) target->DefeatPlayer(owner);
        back.hitPointAfter = owner->GetHp(false);
        combo.damageList.push_back(back);
        if (record) record->totalReflectionDamage += reflected;
    }
    // The total takes the whole damage, not the hit points lost: a hit of 500 on a player with 300
    // left adds 500. Reflected damage is kept in its own total.
    if (record) record->totalDamage += damage;
}

uint32_t AbstractCellFlip::HitDamage(const Unit* partner, const Unit* attacker, Object* target, unsigned combo,
                                     const Point& position, unsigned unisonCount, unsigned barrierIndex,
                                     double multiplier) {
    // The order matters because each step takes the damage left by the one before: base chain,
    // unison, barrier, then the multiplier. The barrier step writes through the pointer and uses
    // up the barriers it meets, so calling this method twice for one hit would change the outcome.
    uint32_t damage = CalculationDamage(partner, attacker, target, board, combo, position);
    damage = CalculationUnisonDamage(partner, attacker, damage, unisonCount);
    CalculationCellEffectBarrier(attacker, barrierIndex, &damage);
    return ApplyMultiplier(damage, multiplier);
}

unsigned AbstractCellFlip::ExecWholeAttack(const Unit* partner, Unit* attacker, const Point& position,
                                           unsigned comboCount, unsigned unisonCount, ResultComboBattle* record,
                                           double multiplier) {
    const unsigned first = GetWhollyAttackBeginComboCount();
    // Must come before the subtraction below, which is unsigned: a combo count of 3 would wrap
    // round to a huge number of sweeps.
    if (comboCount < first) return 0;
    // A combo count of 7 gives 3 sweeps, at combos 5, 6 and 7.
    const unsigned sweeps = comboCount - first + 1;
    for (unsigned r = 0; r < sweeps; ++r) {
        // One combo record gathers the hits on all targets of the sweep, together with their
        // reflections.
        ResultCombo combo;
        combo.attackType = E_Attack_Type::Whole;
        // Every target alive at the start is hit, even one an earlier sweep killed.
        for (Object* target : aliveTargets) {
            // Has to precede RecordHit, which spares a killed player from defeat only if it is
            // already a candidate.
            CheckGutsAction(target);
            const uint32_t damage =
                HitDamage(partner, attacker, target, first + r, position, unisonCount, first + r, multiplier);
            RecordHit(attacker, target, damage, combo, record);
        }
        // Read after the last target, so that it includes what every reflection of this sweep cost
        // the owner.
        combo.ownerHitPointAfter = attacker->GetOwner()->GetHp(false);
        combo.unit = attacker;
        if (record) record->comboList.push_back(combo);
    }
    return sweeps;
}

unsigned AbstractCellFlip::ExecIndividualAttack(const Unit* partner, Unit* attacker, const Point& position,
                                                unsigned count, unsigned unisonCount, ResultComboBattle* record,
                                                double multiplier) {
    Object* owner = attacker->GetOwner();
    for (unsigned i = 0; i < count; ++i) {
        // The target is chosen anew for each hit, because the one before may have killed it; the
        // next hit then moves on to the living player with the strongest deck.
        Object* target = SelectTargetPlayer(owner->GetTargetNumberOfGroup(), aliveTargets);
        // Happens only when no target was alive at the start, since a list of dead players still
        // yields its last one.
        if (!target) break;
        CheckGutsAction(target);
        // Combos count from 1 while the loop counts from 0: a count of 3 attacks at combos 1, 2
        // and 3.
        const uint32_t damage = HitDamage(partner, attacker, target, i + 1, position, unisonCount, i, multiplier);
        RecordSingleAttack(attacker, target, damage, record);
    }
    return count;
}

void AbstractCellFlip::RecordSingleAttack(Unit* attacker, Object* target, uint32_t damage, ResultComboBattle* record) {
    ResultCombo combo;
    combo.attackType = E_Attack_Type::Single;
    RecordHit(attacker, target, damage, combo, record);
    // Both values are taken after RecordHit, so the owner's already reflects any damage thrown
    // back.
    combo.ownerHitPointAfter = attacker->GetOwner()->GetHp(false);
    combo.targetHitPointAfter = target->GetHp(false);
    combo.unit = attacker;
    if (record) record->comboList.push_back(combo);
}

// Call it once the last attack of the run has been recorded: a candidate revived earlier could be
// killed again by a later hit. The list passed in is emptied first, so it ends up holding this
// run's revived players alone.
void AbstractCellFlip::FinishGuts(std::vector<Object*>& gutsPlayers) {
    gutsPlayers.clear();
    ExecGutsAction();
    const std::vector<Object*> revived = GetInvocationGutsPlayer();
    gutsPlayers.insert(gutsPlayers.end(), revived.begin(), revived.end());
}

} // namespace reversi::battle::compute::battle
