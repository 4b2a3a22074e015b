// The pipeline's calls up into the data services.
#include "lib/orm/GameDataManager.h"

#include "reversi/cdn/ContentsDownloadSingleton.h"

namespace lib::orm {

bool GameDataManager::isContentVersionPresent(unsigned version) {
    return reversi::cdn::ContentsDownloadSingleton::getInstance()->isAlreadyDownloaded(version);
}

} // namespace lib::orm
