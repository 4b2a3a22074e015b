#pragma once
// A gimmick that gives the player who sets it off hit points.
#include "reversi/battle/gimmick/data/GimmickSource.h"

namespace reversi::battle::gimmick::data {

class HitPointRecovery : public GimmickSource {
public:
    using GimmickSource::GimmickSource;
};

} // namespace reversi::battle::gimmick::data
