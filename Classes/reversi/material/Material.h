#pragma once
// One thing used up by a fusion: a copy of the player's unit, with what it gives and costs.
#include "reversi/player/data/unit/UserUnit.h"

namespace reversi::material {

class Material {
public:
    // A player's unit is the only kind of material made.
    enum class E_Type : unsigned { None = 0, Unit = 1 };

    Material() = default;
    Material(E_Type type, const player::data::unit::UserUnit& unit) : type_(type), unit_(unit) {}

    E_Type GetType() const { return type_; }
    const player::data::unit::UserUnit& GetUserUnit() const { return unit_; }

    // The experience the base gains from this unit: more when both share an element.
    long long CalcCompositionMaterialUnitExp(const player::data::unit::UserUnit& base) const;
    long long CalcCompositionMaterialExp(const player::data::unit::UserUnit& base) const;
    // The gold this material costs, set by the base unit's level alone.
    unsigned CalcCompositionMaterialUnitPrice(const player::data::unit::UserUnit& base) const;
    unsigned CalcCompositionMaterialPrice(const player::data::unit::UserUnit& base) const;

private:
    E_Type type_ = E_Type::None;
    player::data::unit::UserUnit unit_;
};

} // namespace reversi::material
