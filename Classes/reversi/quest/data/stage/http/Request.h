#pragma once
// The stage-start request of the quest screens.
#include <cstdint>
#include <string>

#include "lib/orm/GameDataManager.h"

namespace reversi::quest::data::stage::http {

class Request {
public:
    static constexpr const char* STAGE_START_CATEGORY = "quest/stage/start";
    // The quest play modes played in a multiplayer room.
    static constexpr int MULTI_PLAY_MODE_HOST = 2;
    static constexpr int MULTI_PLAY_MODE_GUEST = 3;

    // Posts the stage start; the answer goes to `callback`, which then fills a StageStart from it. True when
    // the request was sent.
    static bool requestStageStart(unsigned mStageMainId, unsigned deckId, int64_t assistorTPlayerMainId,
                                  lib::orm::GameDataManager::Handler callback, const std::string& roomId,
                                  int questPlayMode, int multiPlayType);
};

} // namespace reversi::quest::data::stage::http
