/*
 * Turns the race number into its display name and keeps the unit's abilities in a map by slot.
 */
#include "reversi/unit/MasterUnitMain.h"

namespace reversi::unit {

std::string MasterUnitMain::GetRaceName() const {
    switch (static_cast<E_Race>(getRace())) {
    case E_Race::Human: return "人間";
    case E_Race::Demihuman: return "亜人";
    case E_Race::Machine: return "機械";
    case E_Race::Plant: return "植物";
    case E_Race::God: return "神";
    case E_Race::Devil: return "悪魔";
    case E_Race::Dragon: return "ドラゴン";
    case E_Race::CompositionMaterial: return "合成素材";
    case E_Race::EvolutionMaterial: return "進化素材";
    case E_Race::SellMaterial: return "売却素材";
    }
    // Reached by numbers without an enumerator, such as 8.
    return "";
}

// Uses find so that asking for an unset slot adds no entry; a slot set to null looks the same to
// the caller.
const MasterAbility* MasterUnitMain::GetMasterAbility(unsigned slot) const {
    const auto found = abilities_.find(slot);
    return found == abilities_.end() ? nullptr : found->second;
}

void MasterUnitMain::SetMasterAbility(unsigned slot, const MasterAbility* ability) { abilities_[slot] = ability; }

} // namespace reversi::unit
