#pragma once
// The summary of a draw that the draw animation plays: the units that are born on screen, whether a unit
// tries to run away, how many units were won and which machine plays.
#include <cstdint>
#include <vector>

#include "lib/orm/VPlayerUnitLottery.h"

namespace reversi::scene::frame::contents::lottery {

class AnimationInfo {
public:
    enum class E_LotteryType : uint32_t { Rare = 1, Partner = 2 };

    // The first unit still to be born, or null when none is left.
    const lib::orm::VPlayerUnitLottery* GetTopGainAnimationUnit() const {
        return gainUnits.empty() ? nullptr : &gainUnits.front();
    }

    std::vector<lib::orm::VPlayerUnitLottery> gainUnits;
    bool runaway = false;
    uint32_t wonCount = 0;
    E_LotteryType type = E_LotteryType::Rare;
};

} // namespace reversi::scene::frame::contents::lottery
