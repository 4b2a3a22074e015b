// The pipeline's calls up into the data services that keep what the server's answers announce.
#include "lib/orm/GameDataManager.h"

#include "lib/orm/VPlayerUnit.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/player/data/tutorial/TutorialExperience.h"
#include "reversi/unit/NewUnitSingleton.h"

namespace lib::orm {

bool GameDataManager::isContentVersionPresent(unsigned version) {
    // validRequest ends here when setContentVersionCheck gave no replacement; false turns an
    // otherwise usable answer into NewContentVersion.
    return reversi::cdn::ContentsDownloadSingleton::getInstance()->isAlreadyDownloaded(version);
}

void GameDataManager::tellNewUnitMarks(const VPlayerUnit& unit) {
    // Runs while the unit's table is still being read, so GetTempOrmData gives the previous rows
    // at this point.
    reversi::unit::NewUnitSingleton::GetInstance()->Add(unit);
}

std::optional<GameDataManager::RequestData> GameDataManager::tutorialPagesParameter() {
    using reversi::player::data::tutorial::TutorialExperience;
    // An empty optional makes standardParameters leave the key out altogether.
    if (!TutorialExperience::IsUpdatedTutorialDisped()) return std::nullopt;
    return RequestData{"tutorial_disped", std::to_string(TutorialExperience::GetTutorialDisped())};
}

} // namespace lib::orm
