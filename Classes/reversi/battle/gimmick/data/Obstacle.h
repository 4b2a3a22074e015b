#pragma once
// A square that can be neither played nor flipped, laid by the tile map as a fixed or a variable obstacle.
#include "reversi/battle/gimmick/data/GimmickSource.h"

namespace reversi::battle::gimmick::data {

class Obstacle : public GimmickSource {
public:
    using GimmickSource::GimmickSource;

    void SetObstacleType(uint32_t type) { obstacleType = type; }
    uint32_t GetObstacleType() const { return obstacleType; }

private:
    uint32_t obstacleType = 0; // E_ObstacleType of the tile map
};

} // namespace reversi::battle::gimmick::data
