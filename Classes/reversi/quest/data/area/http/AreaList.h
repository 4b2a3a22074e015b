#pragma once
// The areas the player has opened.
#include <map>
#include <vector>

#include "lib/orm/TPlayerArea.h"

namespace reversi::quest::data::area::http {

class AreaList {
public:
    virtual ~AreaList() = default;

    // Always true: every t_player_area row, in order.
    bool InitWithGameDataManager();

    std::vector<lib::orm::TPlayerArea> tPlayerAreaList;
    // By m_area_main_id; always true.
    std::map<unsigned, bool> openedAreaIds;
};

} // namespace reversi::quest::data::area::http
