#pragma once
// One quest area as the quest screens show it.
#include "lib/orm/MAreaMain.h"

namespace reversi::quest::data::area::local {

class Area {
public:
    virtual ~Area() = default;

    lib::orm::MAreaMain mAreaMain;
};

} // namespace reversi::quest::data::area::local
