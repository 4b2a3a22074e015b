#pragma once
// The effects of one owner: it keeps them in order of addition, applies the override rules when a new one
// arrives, answers which are live now (their invocation condition holds), adds up their values, counts their
// turns and removes them when they run out.
#include "lib/Noncopyable.h"
#include "reversi/battle/effect/data/EffectSource.h"
#include "reversi/battle/effect/data/master/EffectData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reversi::battle::board {
class Board;
}

namespace reversi::battle::effect {

class AbstractOwner;

class Manage : public lib::Noncopyable {
public:
    using EffectSource = data::EffectSource;
    using EffectData = data::master::EffectData;
    using E_State = EffectSource::E_State;
    using SourceList = std::vector<EffectSource*>;
    // Keys "effect_type", "invocation_type" and "value_reference_type"; each key present must match.
    using Filter = std::map<std::string, int64_t>;

    // The battle as the conditions see it.
    struct Environment {
        board::Board* board = nullptr; // not owned
    };

    // The sum of a list of sources: fixed values added, relative values (thousandths) multiplied.
    class Calculation {
    public:
        virtual ~Calculation() = default;
        void Add(uint32_t value);
        void Multiple(uint32_t value);
        int64_t GetFixedValue() const { return fixedValue; }
        // 1.0 when nothing was found.
        float GetRelativelyValue() const { return found ? relativeValue : 1.0F; }
        bool HasFound() const { return found; }

    private:
        int64_t fixedValue = 0;
        float relativeValue = 1.0F;
        bool found = false;
    };

    // While alive, condition type 5 of this manager reads `count` instead of asking the owner's combo count,
    // which itself reads this manager's combo effects.
    class RawComboCountScope {
    public:
        RawComboCountScope(Manage& manage, uint32_t count);
        RawComboCountScope(const RawComboCountScope&) = delete;
        RawComboCountScope& operator=(const RawComboCountScope&) = delete;
        ~RawComboCountScope();

    private:
        Manage& manage;
        std::optional<uint32_t> previous;
    };

    explicit Manage(AbstractOwner* effectOwner);
    ~Manage() override;

    AbstractOwner* GetOwner() const { return owner; }
    void SetEnvironment(const Environment& current) { environment = current; }
    const Environment& GetEnvironment() const { return environment; }

    // Live sources, in order of addition. `flag` true lets leader-skill effects count even under a bind.
    SourceList GetListByEffectType(uint32_t type, bool flag) const;
    SourceList GetListByInvocationType(uint32_t invocationType, bool flag) const;
    SourceList GetListByEffectTypeAndInvocationType(uint32_t type, uint32_t invocationType, bool flag) const;
    SourceList GetList(const Filter& filter, bool flag) const;
    SourceList GetList(bool flag) const { return GetList(Filter{}, flag); }
    // Every source held, live or not, in order of addition.
    SourceList GetAllList() const;
    bool HasHold(const EffectSource* source) const;

    bool HasEffectConfirm(uint32_t type) const { return !GetListByEffectType(type, false).empty(); }
    bool HasBindEffect() const { return !GetListByEffectType(EffectData::Bind, true).empty(); }
    bool HasSilenceEffect() const { return !GetListByEffectType(EffectData::Silence, true).empty(); }
    bool HasDisabledAbnormalState() const {
        return !GetListByEffectType(EffectData::AbnormalStateImmunity, true).empty();
    }
    // The first live attack-up effect taken from a skill and aimed at that element; null when none.
    EffectSource* GetAttackUpEnchantEffectSourceBySkillAndElement(uint32_t element) const;

    // The sum of the sources of the list whose value reference is `referenceType`: added for fixed values,
    // multiplied for any other.
    static Calculation CalculationValueReference(const SourceList& list, uint32_t referenceType);
    static Calculation CalculationValueReference(const EffectSource* source, uint32_t referenceType);
    // The damage a live reflection sends back: float(damage + fixed) x relative, truncated; 0 without one.
    uint32_t CalculationReflactionDamage(uint32_t damage) const;

    // Offers a source under the override rules (always taken when forced); gives back the added source, or
    // null when it was refused and deleted. A source without a master record is always refused.
    EffectSource* Add(std::unique_ptr<EffectSource> source, bool force);
    void Remove() { sources.clear(); }
    void RemoveBySource(const EffectSource* source);
    void RemoveByEffectType(uint32_t type);
    void RemoveByEffectType(uint32_t type, EffectSource::E_Take_Type take);

    // Counts a turn of `side` on every source and removes those that have lived their turns.
    void CheckDigestion(const E_State& side);
    // Removes every source of that continuous type (the end of a board or a floor).
    void CheckContinue(uint32_t continuousType, const E_State& side);
    // The sources of `side` with a turn limit and exactly one turn left.
    SourceList GetProgressExtinctionList(const E_State& side) const;

    // The invocation condition of the source holds for this owner now.
    bool HasInvocationTypeCondition(const EffectSource& source) const;
    // A leader-skill effect counts unless the owner is bound; `flag` true lets it count anyway.
    bool HasPracticeConfirm(const EffectSource& source, bool flag) const;
    static bool HasLeaderSkillEffect(const EffectSource& source);
    // Compares left with right by a comparison symbol, unsigned; an unknown symbol is false.
    static bool CompareInvocationCondition(uint32_t left, uint32_t right, int32_t symbol);

private:
    template <class Predicate>
    SourceList Live(bool flag, Predicate matches) const;
    bool HasLive(const EffectSource& source, bool flag) const;
    static void Accumulate(Calculation& calculation, const EffectSource* source, uint32_t referenceType);
    template <class Predicate>
    void RemoveIf(Predicate matches);
    std::optional<uint32_t> ConditionLeftValue(uint32_t conditionType) const;

    AbstractOwner* owner; // not owned: the owner owns this manager
    Environment environment;
    std::vector<std::unique_ptr<EffectSource>> sources;
    std::optional<uint32_t> rawComboCount;
};

} // namespace reversi::battle::effect
