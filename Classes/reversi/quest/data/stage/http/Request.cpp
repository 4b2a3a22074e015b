/*
 * Turns the choices made for a stage into text parameters and passes them with the callback to the
 * data manager's asynchronous request.
 */
#include "reversi/quest/data/stage/http/Request.h"

#include <utility>
#include <vector>

namespace reversi::quest::data::stage::http {

bool Request::requestStageStart(unsigned mStageMainId, unsigned deckId, int64_t assistorTPlayerMainId,
                                lib::orm::GameDataManager::Handler callback, const std::string& roomId,
                                int questPlayMode, int multiPlayType) {
    // Depends on the play mode alone, not on multiPlayType or the room id: modes 2 and 3 send
    // multi_flag "1", others "0".
    const bool multi = questPlayMode == MULTI_PLAY_MODE_HOST || questPlayMode == MULTI_PLAY_MODE_GUEST;
    std::vector<lib::orm::GameDataManager::RequestData> params = {
        {"m_stage_main_id", std::to_string(mStageMainId)},
        {"current_deck_id", std::to_string(deckId)},
        {"assistor_t_player_main_id", std::to_string(assistorTPlayerMainId)},
        {"quest_play_mode", std::to_string(questPlayMode)},
        {"multi_play_type", std::to_string(multiPlayType)},
        {"multi_flag", multi ? "1" : "0"},
    };
    // Without a room the parameter is left out, not sent empty.
    if (!roomId.empty()) params.push_back({"room_id", roomId});
    return lib::orm::GameDataManager::GetInstance()->AsyncOrmData(STAGE_START_CATEGORY, std::move(callback), params);
}

} // namespace reversi::quest::data::stage::http
