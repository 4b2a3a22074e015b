#pragma once
// The data services' way to post a request: the pipeline's own, which already carries the tutorial pages
// seen since the server last heard, so they are not added a second time here.
#include <vector>

#include "lib/orm/GameDataManager.h"

namespace reversi::http {

class Request {
public:
    // False when the pipeline refused to send (no session, or the same call still in flight).
    static bool request(const char* category, const std::vector<lib::orm::GameDataManager::RequestData>& parameters,
                        lib::orm::GameDataManager::Handler callback);
};

} // namespace reversi::http
