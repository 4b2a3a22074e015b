#pragma once
// A treasure chest waiting on a square for the disc that collects it.
#include "reversi/battle/gimmick/data/GimmickSource.h"

#include "lib/orm/VTreasure.h"

namespace reversi::battle::gimmick::data {

class Treasure : public GimmickSource {
public:
    using GimmickSource::GimmickSource;

    void SetVTreasure(const lib::orm::VTreasure& contents) { treasure = contents; }
    const lib::orm::VTreasure& GetVTreasure() const { return treasure; }

private:
    lib::orm::VTreasure treasure;
};

} // namespace reversi::battle::gimmick::data
