// The damage chain of one hit: base damage, corner bonus, timing beat, combo magnification, element relation,
// technic level, defence, amplitude and the target's damage cut; then the unison bonus and the barriers.
#include "reversi/battle/compute/battle/AbstractCellFlip.h"

#include "lib/RandomSingleton.h"
#include "reversi/battle/board/Board.h"
#include "reversi/battle/effect/Manage.h"
#include "reversi/battle/player/Deck.h"
#include "reversi/battle/player/Object.h"
#include "reversi/battle/player/Unit.h"
#include "reversi/battle/player/combo/Manage.h"
#include "reversi/battle/player/combo/data/Flip.h"
#include "reversi/battle/player/technic/Manage.h"
#include "reversi/unit/MasterUnitSingleton.h"

#include <algorithm>
#include <array>

namespace reversi::battle::compute::battle {

namespace {
using EffectData = effect::data::master::EffectData;
using effect::Manage;

// Ties the constant of the class to the enumerator, so renumbering either one stops the build
// instead of letting the barrier check test for another effect.
static_assert(AbstractCellFlip::kBarrierPiercingEffect == EffectData::ImmunityLast);

constexpr unsigned kComboCap = 10;
// Indexed by the combo count itself, hence one entry more than the cap: counts 0 and 1 are both
// neutral, and 10 is the last valid index.
constexpr std::array<double, kComboCap + 1> kManComboMagnification{1.0, 1.0, 1.1, 1.2, 1.3, 1.4,
                                                                   1.5, 1.6, 1.7, 1.8, 2.0};
constexpr std::array<double, kComboCap + 1> kComComboMagnification{1.0, 1.0, 1.2, 1.4, 1.6, 1.8,
                                                                   2.0, 2.1, 2.2, 2.3, 2.5};
// Counted once for every live combo-up effect, whatever its value.
constexpr double kComboUpStep = 0.1;
// The amplitude is kAmplitudeBase + (draw % kAmplitudeSpread) percent: 95 to 105.
constexpr uint32_t kAmplitudeSpread = 11;
constexpr uint32_t kAmplitudeBase = 95;
constexpr uint32_t kPercent = 100;
// Share of a unit's damage per line of the move that it closed.
constexpr float kUnisonStep = 0.3F;

// trunc(float(value) x factor), in 64 bits.
int64_t Scale(int64_t value, float factor) { return static_cast<int64_t>(static_cast<float>(value) * factor); }
// The type of the factor picks the overload. A double factor passed as float would be rounded
// before the multiplication, and the truncated result could then differ by one.
int64_t Scale(int64_t value, double factor) { return static_cast<int64_t>(static_cast<double>(value) * factor); }

int64_t FixedSum(const Manage::SourceList& list) {
    return Manage::CalculationValueReference(list, EffectData::ValueFixed).GetFixedValue();
}
float RelativeFactor(const Manage::SourceList& list) {
    return Manage::CalculationValueReference(list, EffectData::ValueRelative).GetRelativelyValue();
}

// The element relation against the leader of the target's current deck; neutral without a leader.
float DeadLockMagnification(const player::Unit& attacker, const player::Object& target) {
    const player::Deck* deck = target.GetDeck();
    const player::Unit* leader = deck ? deck->GetLeaderUnit(static_cast<int32_t>(target.GetDeckNumber())) : nullptr;
    if (!leader) return 1.0F;
    return unit::MasterUnitSingleton::GetUnitDeadLockMagnification(static_cast<unsigned>(attacker.GetElement()),
                                                                   static_cast<unsigned>(leader->GetElement()));
}
} // namespace

// The cap limits the table only, not the effects. A human's unit at combo 4 with two combo-up
// effects gets 1.3 + 0.2 = 1.5, the computer's 1.6 + 0.2 = 1.8; at combo 12 both read the entry
// for 10. A unit without an owner uses the human table.
double AbstractCellFlip::GetComboMagnification(unsigned combo, const Unit* unit) const {
    const Object* owner = unit->GetOwner();
    const auto& table = owner && owner->IsCom() ? kComComboMagnification : kManComboMagnification;
    const Manage::SourceList ups =
        unit->GetEffectManage()->GetListByEffectType(EffectData::ComboMagnificationUp, false);
    // The steps are added as one sum (1.4 + 2 x 0.1 is just below 1.6): the damage truncates on it.
    return table[std::min(combo, kComboCap)] + kComboUpStep * static_cast<double>(ups.size());
}

// Each Scale truncates, so changing the order of the steps changes the result. For a human with
// base 1000, no corner, a neutral beat, combo 6 (1.5), element relation 2, technic 1 and defence
// 500: 1000, 1500, 3000, 3000, 2500; an amplitude of 95 percent then gives 2375, before the
// target's own cut. The attacker must have an owner here.
uint32_t AbstractCellFlip::CalculationDamage(const Unit* /*partner*/, const Unit* attacker, const Object* target,
                                             const Board* playedBoard, unsigned combo, const Point& position) const {
    const Object* owner = attacker->GetOwner();
    const player::technic::Manage* technicManage = owner->GetTechnicManage();
    const double technic = player::technic::Manage::GetTechnicMagnification(technicManage->GetTechnicLevel());
    const double comboMagnification = GetComboMagnification(combo, attacker);
    const int32_t defense = target->GetDefense();
    int64_t value = GetUnitBaseDamage(attacker);

    // Fixed corner effects are added before the relative ones multiply: 100 with +20 and x1.5
    // gives 180, not 170.
    if (playedBoard->HasCorner(position)) {
        const Manage::SourceList corner = attacker->GetEffectManage()->GetListByEffectTypeAndInvocationType(
            EffectData::AttackUp, EffectData::OnCornerMove, false);
        value += FixedSum(corner);
        value = Scale(value, RelativeFactor(corner));
    }
    value = Scale(value, technicManage->GetTimingBeatBonus());

    // Only a human's attack is scaled by element relation and technic level. Defence comes off
    // after all the factors, so none of them magnifies or shrinks it.
    if (!owner->IsCom()) {
        const float deadLock = DeadLockMagnification(*attacker, *target);
        value = Scale(value, comboMagnification);
        value = Scale(value, static_cast<double>(deadLock));
        value = Scale(value, technic);
        value -= defense;
    } else {
        value = Scale(value, comboMagnification) - defense;
    }

    // A defence above the damage leaves the value negative, so it is brought to the minimum before
    // it enters the unsigned amplitude step. The target's cut can lower it again, hence the second
    // correction.
    const uint32_t amplified = CalculationDamageAmplitude(CorrectMinimumDamage(value));
    return CorrectMinimumDamage(target->CalculationReceivedDamage(
        amplified, static_cast<uint32_t>(attacker->GetElement()), attacker->GetRace()));
}

uint32_t AbstractCellFlip::CalculationDamageAmplitude(uint32_t damage) const {
    // The tutorial returns before the draw, so its damage is repeatable and takes nothing from the
    // random sequence.
    if (tutorial) return damage;
    const int drawn = lib::RandomSingleton::GetInstance()->Pop();
    // The cast to unsigned comes before the remainder, so a negative draw cannot give a percentage
    // below 95. A draw of 14 leaves 3, which makes 98 percent.
    const uint32_t percent = static_cast<uint32_t>(drawn) % kAmplitudeSpread + kAmplitudeBase;
    return CorrectMinimumDamage(damage * percent / kPercent);
}

// The same share is used in two ways. With damage 1000 and two lines it is 600: in Normal mode the
// unit deals 1600, while in Unison mode the joining unit deals only the 600, raised by its own
// modifiers. With no lines, Normal mode adds nothing.
uint32_t AbstractCellFlip::CalculationUnisonDamage(const Unit* placed, const Unit* attacker, uint32_t damage,
                                                   unsigned unisonCount) const {
    const float share = static_cast<float>(damage) * kUnisonStep * static_cast<float>(unisonCount);
    switch (attackMode) {
    case E_Attack_Mode::Normal: return CorrectMinimumDamage(static_cast<int64_t>(static_cast<float>(damage) + share));
    case E_Attack_Mode::Unison: {
        const auto bonus = static_cast<uint32_t>(static_cast<int64_t>(share));
        // The modifiers belong to the attacking unit but are matched against the placed one. A
        // bonus of 600 with +50 and x1.5 gives 975.
        const Manage::SourceList modifiers = MatchTriggerList(
            attacker->GetEffectManage()->GetListByEffectType(EffectData::UnisonDamageModifier, false), *placed);
        const int64_t raised = static_cast<int64_t>(bonus) + FixedSum(modifiers);
        return CorrectMinimumDamage(Scale(raised, RelativeFactor(modifiers)));
    }
    }
    return CorrectMinimumDamage(damage);
}

// Lowers the damage in place and returns true whenever an opposing barrier stood on the combo's
// square, even if the attacker pierced it and the damage stayed as it was.
bool AbstractCellFlip::CalculationCellEffectBarrier(const Unit* attacker, unsigned comboIndex, uint32_t* damage) {
    const auto* flip =
        dynamic_cast<const player::combo::data::Flip*>(practicePlayer->GetComboManage()->Get(comboIndex));
    // The cast yields null both for a missing combo and for one of another class, so this one test
    // covers the two.
    if (!flip || flip->GetComboType() != player::combo::data::E_Combo_Type::Flip || flip->GetPoint().HasEmpty())
        return false;
    const board::Cell* square = board->GetBattleCell(flip->GetPoint());
    if (!square) return false;
    Manage::SourceList barriers;
    // CellFlipDuring::LogBarriers compares the occurrence state in the same way; keep the two in
    // step, or the barriers shown and the barriers charged will differ.
    for (EffectSource* source : square->GetEffectManage()->GetListByEffectType(EffectData::Barrier, false))
        if (source->GetOccurrenceState() != practicePlayer->GetState()) barriers.push_back(source);
    if (barriers.empty()) return false;

    if (!attacker->GetEffectManage()->HasEffectConfirm(kBarrierPiercingEffect)) {
        // The fixed part is subtracted first: 500 against 200 fixed and x0.5 leaves 150. A fixed
        // sum that reaches the damage sets it to 1 instead of wrapping the unsigned subtraction.
        const int64_t fixed = FixedSum(barriers);
        *damage = fixed < static_cast<int64_t>(*damage) ? *damage - static_cast<uint32_t>(fixed) : 1;
        *damage = static_cast<uint32_t>(Scale(static_cast<int64_t>(*damage), RelativeFactor(barriers)));
    }
    // Outside the piercing test on purpose of the count: a pierced barrier spends a turn just like
    // one that held.
    for (EffectSource* barrier : barriers) barrier->TurnExpend();
    *damage = CorrectMinimumDamage(*damage);
    return true;
}

} // namespace reversi::battle::compute::battle
