/*
 * Works out what one material gives and costs in a fusion. The general methods check the type and
 * answer 0 for anything but a unit; the unit formulas do not check it.
 */
#include "reversi/material/Material.h"

#include <cmath>

namespace reversi::material {

namespace {
constexpr float SAME_ELEMENT_RATE = 1500.0f;
constexpr float OTHER_ELEMENT_RATE = 1000.0f;
constexpr float PER_MILLE = 1000.0f;
constexpr float GOLD_PER_BASE_LEVEL = 100.0f;
} // namespace

long long Material::CalcCompositionMaterialUnitExp(const player::data::unit::UserUnit& base) const {
    const unsigned given = unit_.getEnhancementExp() * unit_.getLevel();
    const float rate = unit_.getElement() == base.getElement() ? SAME_ELEMENT_RATE : OTHER_ELEMENT_RATE;
    // Rounds up: a level 3 unit worth 15 a level gives 45, which becomes 67.5 and then 68 for a
    // shared element, and stays 45 otherwise.
    return static_cast<long long>(ceilf(static_cast<float>(given) * rate / PER_MILLE));
}

long long Material::CalcCompositionMaterialExp(const player::data::unit::UserUnit& base) const {
    return type_ == E_Type::Unit ? CalcCompositionMaterialUnitExp(base) : 0;
}

unsigned Material::CalcCompositionMaterialUnitPrice(const player::data::unit::UserUnit& base) const {
    // A level 12 base makes each material cost 1200.
    return static_cast<unsigned>(ceilf(static_cast<float>(base.getLevel()) * GOLD_PER_BASE_LEVEL));
}

unsigned Material::CalcCompositionMaterialPrice(const player::data::unit::UserUnit& base) const {
    return type_ == E_Type::Unit ? CalcCompositionMaterialUnitPrice(base) : 0;
}

} // namespace reversi::material
