#pragma once
// What the stage list shows: the player, the areas opened and the partners.
#include <vector>

#include "lib/orm/TPlayerArea.h"
#include "lib/orm/VPartnerMain.h"
#include "lib/orm/VPlayerMain.h"

namespace reversi::quest::data::stage::http {

class StageList {
public:
    virtual ~StageList() = default;

    // False when the answer holds no player row.
    bool InitWithGameDataManager();

    lib::orm::VPlayerMain vPlayerMain;
    std::vector<lib::orm::TPlayerArea> tPlayerAreaList;
    std::vector<lib::orm::VPartnerMain> vPartnerMainList;
};

} // namespace reversi::quest::data::stage::http
