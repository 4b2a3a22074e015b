/*
 * Forwards a request unchanged to the shared pipeline, hands the handler over to it and returns
 * the pipeline's answer.
 */
#include "reversi/http/Request.h"

namespace reversi::http {

bool Request::request(const char* category, const std::vector<lib::orm::GameDataManager::RequestData>& parameters,
                      lib::orm::GameDataManager::Handler callback) {
    return lib::orm::GameDataManager::GetInstance()->AsyncOrmData(category, std::move(callback), parameters);
}

} // namespace reversi::http
