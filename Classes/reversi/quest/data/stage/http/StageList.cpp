/*
 * Takes the player, areas and partners from the last answer. The player is checked first, so a
 * failure changes nothing; the two lists are replaced and may be empty.
 */
#include "reversi/quest/data/stage/http/StageList.h"

#include "reversi/quest/data/TempRows.h"

namespace reversi::quest::data::stage::http {

bool StageList::InitWithGameDataManager() {
    const lib::orm::VPlayerMain* player = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain();
    if (player == nullptr) return false;
    vPlayerMain = *player;
    tPlayerAreaList = tempCopies<lib::orm::TPlayerArea>();
    vPartnerMainList = tempCopies<lib::orm::VPartnerMain>();
    return true;
}

} // namespace reversi::quest::data::stage::http
