// The pipeline's calls up into the data services that keep what the server's answers announce.
#include "lib/orm/GameDataManager.h"

#include "lib/orm/VPlayerUnit.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/unit/NewUnitSingleton.h"

namespace lib::orm {

void GameDataManager::tellNewUnitMarks(const VPlayerUnit& unit) {
    reversi::unit::NewUnitSingleton::GetInstance()->Add(unit);
}

bool GameDataManager::isContentVersionPresent(unsigned version) {
    return reversi::cdn::ContentsDownloadSingleton::getInstance()->isAlreadyDownloaded(version);
}

} // namespace lib::orm
