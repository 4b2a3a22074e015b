#pragma once
// The preview of a fusion: its gold, the experience the base gains and the plus values after it. The
// server computes the same on the commit.
#include <array>
#include <vector>

#include "reversi/material/Material.h"

namespace reversi::composition {

class Composition {
public:
    // hp, attack, defense, recovery.
    using PlusStatus = std::array<unsigned, 4>;
    enum E_PlusStatus : std::size_t { PLUS_HP = 0, PLUS_ATTACK = 1, PLUS_DEFENSE = 2, PLUS_RECOVERY = 3 };

    static unsigned GetCompositionPrice(const player::data::unit::UserUnit& base,
                                        const std::vector<material::Material>& materials);
    static long long GetGainExpInComposition(const player::data::unit::UserUnit& base,
                                             const std::vector<material::Material>& materials);
    // The base's plus values with every material's added, each capped by the base's master.
    static PlusStatus CalcPlusStatus(const player::data::unit::UserUnit& base,
                                     const std::vector<material::Material>& materials);
};

} // namespace reversi::composition
