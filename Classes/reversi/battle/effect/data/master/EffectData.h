#pragma once
// The battle's master record of an effect, and the vocabulary of its columns that the battle reads.
#include "lib/orm/MUnitBattleEffect.h"

#include <cstdint>

namespace reversi::battle::effect::data::master {

class EffectData : public lib::orm::MUnitBattleEffect {
public:
    // `effect_type`.
    enum E_Effect_Type : uint32_t {
        AttackUp = 1,
        DefenseUp = 2,
        RecoveryUp = 3,
        HitPointUp = 4,
        DamageCut = 5,
        HitPointRecovery = 6,
        Guts = 7,
        DirectDamage = 10,
        AttackDown = 11,
        DefenseDown = 12,
        RecoveryByRecoveryPoint = 13,
        FixDirectDamage = 14,
        AttackPercentageDamage = 15,
        FirstMove = 16,
        ComboCountUp = 17,
        Warp = 19,
        DamageFloor = 20,
        Bomb = 21,
        Barrier = 22,
        TurnOver = 23,
        Blow = 24,
        DoNothing = 25,
        Bind = 1000,
        Reflection = 1001,
        Silence = 1002,
        SuicideBombing = 1003,
        Debuff = 1005,
        HitPointPercentageDamage = 1006,
        ComboMagnificationUp = 1007,
        TechnicPointUp = 1008,
        HitPointFewPercentageDamage = 1013,
        AbnormalStateImmunity = 1014,
        // Immunities to the gimmicks and to barriers: ImmunityFirst + n for n = 0 to 7.
        ImmunityFirst = 1000000,
        ImmunityLast = 1000007,
        UnisonDamageModifier = 2000000,
        UnisonAttackCountModifier = 2000001,
    };

    // `invocation_type` as this battle core reads it; the skill framework reads the others.
    enum E_Invocation_Type : uint32_t { OnDamageReceived = 1, OnTurnEnd = 3, OnCornerMove = 4 };

    // `invocation_condition_type`: what must hold for the effect to be live.
    enum E_Invocation_Condition_Type : uint32_t {
        ConditionAlways = 0,
        ConditionHitPointRatio = 1,
        ConditionDelayTurn = 2,
        ConditionDiscCount = 3,
        ConditionSkillCounter = 4,
        ConditionComboCount = 5,
        ConditionTechnicPoint = 6,
    };

    // `invocation_condition_symbol`: how the left-hand value compares with the condition value.
    enum E_Comparison_Symbol : int32_t {
        Equal = 0,
        Greater = 1,
        GreaterOrEqual = 2,
        NotEqual = 9,
        Less = -2,
        LessOrEqual = -1,
    };

    // `value_reference_type`: a fixed value is added, a relative one (thousandths) multiplied.
    enum E_Value_Reference_Type : uint32_t { ValueFixed = 1, ValueRelative = 2 };

    // `override_type`: what a new effect does to a live one of the same effect and take type.
    enum E_Override_Type : uint32_t { OverrideKeepFirst = 1, OverrideReplace = 2, OverrideStack = 3 };

    // `continuous_type` as read here: the effect ends at the next board change or floor change.
    enum E_Continuous_Type : uint32_t { ContinueUntilBoardChange = 2, ContinueUntilFloorChange = 3 };

    // `target_trigger_type`: the other unit's race or element must equal the trigger value.
    enum E_Target_Trigger_Type : uint32_t { TriggerRace = 2, TriggerElement = 3 };

    // `target_scope_type` naming an element in `target_scope_value`.
    static constexpr uint32_t kScopeElement = 3;

    EffectData() = default;
    explicit EffectData(const lib::orm::MUnitBattleEffect& row) : lib::orm::MUnitBattleEffect(row) {}

    // Relative values are thousandths.
    static constexpr uint32_t GetRelativeRatePar() { return 1000; }
};

} // namespace reversi::battle::effect::data::master
