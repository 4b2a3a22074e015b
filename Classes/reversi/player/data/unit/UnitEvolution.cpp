// Whether a player's unit can evolve: its route, its gold and the free material units it needs.
#include <map>

#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"
#include "reversi/player/data/unit/UnitPossesion.h"
#include "reversi/player/data/unit/UserUnit.h"

namespace reversi::player::data::unit {

namespace {
using evolution::data::EvolutionMainSingleton;
using evolution::data::MaterialSingleton;
} // namespace

bool UserUnit::HasEvolution(unsigned route) const {
    const lib::orm::MUnitEvolutionMain* evolution =
        EvolutionMainSingleton::GetInstance()->GetLeadingEvolutionList(getMUnitMainId(), route);
    return evolution &&
           !MaterialSingleton::GetInstance()->GetEvolutionMaterialGroup(evolution->getMaterialGroupId()).empty();
}

bool UserUnit::CanEvolve(unsigned route, const UnitPossesion& possession, unsigned gold) const {
    if (!masterUnit_ || getLevel() < masterUnit_->getLevelMax()) return false;
    const lib::orm::MUnitEvolutionMain* evolution =
        EvolutionMainSingleton::GetInstance()->GetLeadingEvolutionList(getMUnitMainId(), route);
    if (!evolution || gold < evolution->getGold()) return false;
    // Rows of the same unit add up: each needs its own copies, and the base is never one of them.
    std::map<unsigned, unsigned> needed;
    for (const lib::orm::MUnitEvolutionMaterial* material :
         MaterialSingleton::GetInstance()->GetEvolutionMaterialGroup(evolution->getMaterialGroupId()))
        if (material && material->getObjectType() == static_cast<unsigned>(evolution::data::E_MaterialObjectType::Unit))
            needed[material->getObjectId()] += material->getObjectNum();
    for (const auto& [unitId, count] : needed)
        if (possession.GetFreeNumBesides(unitId, *this) < count) return false;
    return true;
}

} // namespace reversi::player::data::unit
