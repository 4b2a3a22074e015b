/*
 * Carries the tutorial battle from the server request to the running battle scene. A caller sends
 * requestStart(), checks the answer with readStart() in its completion handler, and calls start()
 * only if that returned true. The three functions keep no state of their own: the answer passes
 * between them through the GameDataManager singleton and the local records.
 */
#include "reversi/scene/system/TutorialBattle.h"

#include "lib/orm/MStageMain.h"
#include "lib/orm/VPlayerMain.h"
#include "reversi/cdn/ContentsDownloadSingleton.h"
#include "reversi/player/data/deck/DeckSingleton.h"
#include "reversi/player/data/unit/UnitSingleton.h"
#include "reversi/quest/data/stage/http/Request.h"
#include "reversi/quest/data/stage/http/StageStart.h"
#include "reversi/scene/AbstractBaseScene.h"
#include "reversi/scene/battle/Reversi.h"

namespace reversi::scene::system {

namespace {

using reversi::cdn::ContentsDownloadSingleton;

constexpr int64_t NO_ASSISTOR = 0;
constexpr int QUEST_PLAY_MODE_SINGLE = 1;
// The request says "no multiplayer" (0); the battle itself is told 1.
constexpr int MULTI_PLAY_TYPE_REQUEST = 0;
constexpr int MULTI_PLAY_TYPE_BATTLE = 1;
constexpr int32_t SOLO_PLAYER_NUMBER = 1;

} // namespace

bool TutorialBattle::requestStart(lib::orm::GameDataManager::Handler completion) {
    return quest::data::stage::http::Request::requestStageStart(STAGE_ID, DECK_ID, NO_ASSISTOR, std::move(completion),
                                                                "", QUEST_PLAY_MODE_SINGLE, MULTI_PLAY_TYPE_REQUEST);
}

// The chain stops at the first failure, so the decks are not loaded when the units fail.
// `stageStart` and `stage` are only test reads and are dropped on return; start() reads both again
// into the battle's own input.
bool TutorialBattle::readStart() {
    quest::data::stage::http::StageStart stageStart;
    lib::orm::MStageMain stage;
    return stageStart.InitWithGameDataManager() &&
           player::data::unit::UnitSingleton::GetInstance()->LoadFromGameDataManager() &&
           player::data::deck::DeckSingleton::GetInstance()->LoadFromGameDataManager() &&
           stage.changeDataFromLocalData(STAGE_ID);
}

// Does not look at the results of its two reads, so it relies on readStart() having succeeded on
// the same data.
void TutorialBattle::start(engine::Node* scene) {
    auto input = std::make_unique<battle::Reversi::PrepareData>();
    input->stage.stageStart.InitWithGameDataManager();
    input->stage.mStageMain.changeDataFromLocalData(STAGE_ID);
    input->deckId = DECK_ID;
    input->questPlayMode = QUEST_PLAY_MODE_SINGLE;
    input->multiPlayType = MULTI_PLAY_TYPE_BATTLE;
    // Without a player record nothing is entered under number 1, and the battle scene is still
    // made.
    if (const lib::orm::VPlayerMain* main = lib::orm::GameDataManager::GetInstance()->GetVPlayerMain())
        input->players[SOLO_PLAYER_NUMBER] = {main->getNickName(), main->getTPlayerMainId()};
    engine::Scene* battle = battle::Reversi::scene(std::move(input));
    ContentsDownloadSingleton* client = ContentsDownloadSingleton::getInstance();
    // Reset comes before the new request; the other way round it would act on the request just
    // made. The scene is replaced last, after `scene` has been handed to the client.
    client->reset();
    client->requestServiceContents(ContentsDownloadSingleton::AfterTutorial,
                                   ContentsDownloadSingleton::MULTIPLE_DOWNLOAD_COUNT_TUTORIAL, scene);
    AbstractBaseScene::replaceScene(battle);
}

} // namespace reversi::scene::system
