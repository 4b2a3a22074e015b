#include "reversi/scene/system/TutorialBattle.h"

#include "engine/core/Log.h"
#include "lib/orm/MStageMain.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/quest/data/stage/http/Request.h"
#include "reversi/quest/data/stage/http/StageStart.h"

namespace reversi::scene::system {

namespace {

using reversi::cdn::ContentsDownloadSingleton;

constexpr int64_t NO_ASSISTOR = 0;
constexpr int QUEST_PLAY_MODE_SINGLE = 1;
// The request says "no multiplayer" (0); the battle itself is told 1.
constexpr int MULTI_PLAY_TYPE_REQUEST = 0;

} // namespace

bool TutorialBattle::requestStart(lib::orm::GameDataManager::Handler completion) {
    return quest::data::stage::http::Request::requestStageStart(STAGE_ID, DECK_ID, NO_ASSISTOR, std::move(completion),
                                                                "", QUEST_PLAY_MODE_SINGLE, MULTI_PLAY_TYPE_REQUEST);
}

bool TutorialBattle::readStart() {
    quest::data::stage::http::StageStart stageStart;
    lib::orm::MStageMain stage;
    return stageStart.InitWithGameDataManager() && stage.changeDataFromLocalData(STAGE_ID);
}

void TutorialBattle::start(engine::Node* scene) {
    // TODO(seam): the player's units and decks are loaded and the battle scene takes the tutorial stage, deck 1,
    // quest play mode 1, multiplayer type 1 and the player; until the battle scene exists the screen stays.
    engine::log::info("the tutorial battle of stage {} is ready", STAGE_ID);
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    client->reset();
    client->requestServiceContents(ContentsDownloadSingleton::AfterTutorial,
                                   ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL, scene);
}

} // namespace reversi::scene::system
