#pragma once
// What every attack compute shares: the targets alive when the run began, the choice of a single attack's
// target, the mover's units that join in unison, the damage chain of one hit and the whole and single attacks
// built on it. The damage chain alternates 64-bit integers, single and double precision as noted at each step;
// every conversion to an integer truncates toward zero.
#include "reversi/battle/compute/AbstractCompute.h"
#include "reversi/battle/compute/battle/ResultComboBattle.h"
#include "reversi/battle/compute/battle/UnisonUnit.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace reversi::battle::effect::data {
class EffectSource;
}

namespace reversi::battle::compute::battle {

class AbstractCellFlip : public AbstractCompute {
public:
    using Unit = player::Unit;
    using Point = console::board::cell::Point;
    using Targets = std::deque<Object*>;

    enum class E_Attack_Mode : int32_t { Normal = 0, Unison = 1 };
    // Where the unison units are looked for: the move just played, or the flip plan of a move not yet played.
    enum class E_Unison_Pickup_Mode : int32_t { LastMove = 0, FlipPlan = 1 };

    // The immunity that lets an attacker's hits pass barriers unreduced (the last of the immunities).
    static constexpr uint32_t kBarrierPiercingEffect = 1000007;

    // From this combo on, a human side's attacks hit every alive target.
    static constexpr unsigned GetWhollyAttackBeginComboCount() { return 5; }
    // The last combo whose attack hits a single target.
    static constexpr unsigned GetSingleAttackEndComboCount() { return GetWhollyAttackBeginComboCount() - 1; }

    bool Init(Board* board, Object* practice, Object* target, std::unique_ptr<Option> option = nullptr) override;
    // The unit's attack that the chain starts from.
    virtual uint32_t GetUnitBaseDamage(const Unit* unit) const;

    Targets GetBeginAliveTargetPlayerList() const { return aliveTargets; }
    Targets GetSimulationTargetPlayerList() const { return aliveTargets; }
    // The candidate of that number within its group while it lives, else the living one whose deck attacks
    // hardest (queue order on ties); the last candidate when all are dead; null without candidates.
    static Object* SelectTargetPlayer(int32_t targetNumber, const Targets& candidates);
    static bool SortAutoTarget(const Object* a, const Object* b);

    // One entry per line of the move: the mover's disc that closed it and the unit on it, by ascending
    // direction bit. Squares without a unit are left out.
    static std::vector<UnisonUnit> GetUnisonUnitList(const Board* board, const Point& point,
                                                     const E_Unison_Pickup_Mode& mode);
    // How many lines of the last move this very unit closed.
    static unsigned GetUnisonUnitCount(const Unit* unit, const Point& point, const Board* board);
    void SetAttackMode(const E_Attack_Mode& mode) { attackMode = mode; }
    E_Attack_Mode GetAttackMode() const { return attackMode; }

    // Damage chain.
    double GetComboMagnification(unsigned combo, const Unit* unit) const;
    // One hit of `attacker` on `target` at that combo, before unison, barrier and mode multiplier. `partner`
    // takes no part.
    uint32_t CalculationDamage(const Unit* partner, const Unit* attacker, const Object* target,
                               const Board* playedBoard, unsigned combo, const Point& position) const;
    // 95 to 105 percent by one draw of the shared random source; no draw in the tutorial.
    uint32_t CalculationDamageAmplitude(uint32_t damage) const;
    uint32_t CalculationUnisonDamage(const Unit* placed, const Unit* attacker, uint32_t damage,
                                     unsigned unisonCount) const;
    // The opponent's barriers on the square of the acting player's combo at that index lower the damage unless
    // the attacker pierces them; either way they are used up. False when no barrier stood there.
    bool CalculationCellEffectBarrier(const Unit* attacker, unsigned comboIndex, uint32_t* damage);

    // Attacks. `result` may be null: the hits land and nothing is recorded.
    // One sweep over every alive-at-start target per combo from the fifth on; gives the number of sweeps.
    unsigned ExecWholeAttack(const Unit* partner, Unit* attacker, const Point& position, unsigned comboCount,
                             unsigned unisonCount, ResultComboBattle* result, double multiplier);
    // `count` single attacks at combos 1 .. count; gives `count`.
    unsigned ExecIndividualAttack(const Unit* partner, Unit* attacker, const Point& position, unsigned count,
                                  unsigned unisonCount, ResultComboBattle* result, double multiplier);

protected:
    using EffectSource = effect::data::EffectSource;

    // The effect's trigger holds for the placed unit: its race (trigger type 2), its element (3), else always.
    static bool HasMatchTrigger(const EffectSource& source, const Unit& placed);
    static std::vector<EffectSource*> MatchTriggerList(const std::vector<EffectSource*>& list, const Unit& placed);
    // Takes the hit, its reflection and the defeats they cause, and books them into `combo` and `result`.
    void RecordHit(const Unit* attacker, Object* target, uint32_t damage, ResultCombo& combo,
                   ResultComboBattle* result);
    // One single attack of that damage on the target, booked as its own combo.
    void RecordSingleAttack(Unit* attacker, Object* target, uint32_t damage, ResultComboBattle* result);
    // Copies the players the guts rule revived into the result.
    void FinishGuts(std::vector<Object*>& gutsPlayers);

    Targets aliveTargets; // not owned: the target group's members alive when the run began
    E_Attack_Mode attackMode = E_Attack_Mode::Normal;

private:
    uint32_t HitDamage(const Unit* partner, const Unit* attacker, Object* target, unsigned combo, const Point& position,
                       unsigned unisonCount, unsigned barrierIndex, double multiplier);
};

} // namespace reversi::battle::compute::battle
