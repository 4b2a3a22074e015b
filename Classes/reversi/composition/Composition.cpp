/*
 * Adds up what a list of materials brings to a base unit. Each material works out its own gold and
 * experience against that base, while the plus values are read from the unit behind each material.
 * Nothing is stored between calls, and the inputs are only read. An empty list gives 0 gold, 0
 * experience and the base's own plus values, still capped.
 */
#include "reversi/composition/Composition.h"

#include <algorithm>

namespace reversi::composition {

unsigned Composition::GetCompositionPrice(const player::data::unit::UserUnit& base,
                                          const std::vector<material::Material>& materials) {
    unsigned price = 0;
    for (const material::Material& material : materials) price += material.CalcCompositionMaterialPrice(base);
    return price;
}

long long Composition::GetGainExpInComposition(const player::data::unit::UserUnit& base,
                                               const std::vector<material::Material>& materials) {
    long long exp = 0;
    for (const material::Material& material : materials) exp += material.CalcCompositionMaterialExp(base);
    return exp;
}

Composition::PlusStatus Composition::CalcPlusStatus(const player::data::unit::UserUnit& base,
                                                    const std::vector<material::Material>& materials) {
    PlusStatus plus = {base.getPlusHp(), base.getPlusAttack(), base.getPlusDefense(), base.getPlusRecovery()};
    for (const material::Material& material : materials) {
        const player::data::unit::UserUnit& unit = material.GetUserUnit();
        plus[0] += unit.getPlusHp();
        plus[1] += unit.getPlusAttack();
        plus[2] += unit.getPlusDefense();
        plus[3] += unit.getPlusRecovery();
    }
    const lib::orm::MUnitMain* master = base.getMasterUnit();
    // Without a master there are no caps to apply, so the plain sums are returned.
    if (!master) return plus;
    const PlusStatus caps = {master->getPlusHpMax(), master->getPlusAttackMax(), master->getPlusDefenseMax(),
                             master->getPlusRecoveryMax()};
    // The cap is applied to the finished sum: with a cap of 99, 90 + 5 + 10 ends as 99.
    for (std::size_t i = 0; i < plus.size(); ++i) plus[i] = std::min(plus[i], caps[i]);
    return plus;
}

} // namespace reversi::composition
