/*
 * Copies the area rows of the last answer into the list and marks each area id as opened for
 * direct lookup.
 */
#include "reversi/quest/data/area/http/AreaList.h"

#include "reversi/quest/data/TempRows.h"

namespace reversi::quest::data::area::http {

bool AreaList::InitWithGameDataManager() {
    for (const lib::orm::TPlayerArea* row : tempRows<lib::orm::TPlayerArea>()) {
        openedAreaIds[row->getMAreaMainId()] = true;
        tPlayerAreaList.push_back(*row);
    }
    return true;
}

} // namespace reversi::quest::data::area::http
