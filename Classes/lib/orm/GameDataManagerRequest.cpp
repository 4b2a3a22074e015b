// Sending requests, their completion, and retries.
#include <cassert>
#include <string>

#include "engine/core/WallClock.h"
#include "lib/orm/GameDataManager.h"

#include "GameConstants.h"
#include "lib/orm/TPlayerSession.h"
#include "lib/orm/VNotificationToken.h"
#include "platform/Information.h"

namespace lib::orm {

using lib::extension::http::HttpRequest;

namespace {

constexpr const char* NOTIFICATION_TOKEN_TABLE = "v_notification_token";
constexpr long OK_STATUS = HttpResponseData::OK_STATUS;

std::string& preSessionKey() {
    // Made on first use, so it is ready even for a call during static initialisation.
    // PreSessionKey hands out a reference to it, so a holder sees a later ConfigurePreSessionKey.
    static std::string key = ::DEFAULT_PRE_SESSION_KEY;
    return key;
}

engine::RefPtr<GameDataManager>& instance() {
    static engine::RefPtr<GameDataManager> manager;
    return manager;
}

bool isPreSession(const std::string& category) {
    // Every other category sent through AsyncOrmData needs a t_player_session row for its keys.
    return category == HttpRequest::INITIALIZE_CATEGORY || category == GameDataManager::START_CATEGORY;
}

} // namespace

const std::string& PreSessionKey() { return preSessionKey(); }
void ConfigurePreSessionKey(const std::string& key) { preSessionKey() = key; }

GameDataManager* GameDataManager::GetInstance() {
    if (!instance()) instance() = engine::makeAutoreleased<GameDataManager>();
    return instance().get();
}

void GameDataManager::resetInstance() { instance() = nullptr; }

GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

std::vector<GameDataManager::RequestData> GameDataManager::standardParameters(const std::string& category) const {
    std::vector<RequestData> parameters;
    // Pages seen since the server last heard travel first with the next session call.
    if (!isPreSession(category)) {
        if (std::optional<RequestData> pages = tutorialPagesParameter()) parameters.push_back(*pages);
    }
    parameters.push_back({"token_uuid", platform::Information::getUUID()});
    // The cast drops the fraction: 1234.9 is sent as "1234".
    parameters.push_back({"thankyou", std::to_string(static_cast<long long>(engine::wallclock::now()))});
    return parameters;
}

bool GameDataManager::AsyncOrmData(const char* category, Handler callback, const std::vector<RequestData>& params,
                                   bool noDefaults) {
    const std::string name = category ? category : "";
    // Noted before the refusals below, so a refused call also restarts the interval that
    // isRequestIntervalOver measures.
    lastRequestKey_ = name;
    requestTimes_[name] = engine::wallclock::now();

    std::vector<RequestData> parameters = noDefaults ? std::vector<RequestData>{} : standardParameters(name);
    // The caller's parameters follow the standard ones; equal keys are not merged, so both are
    // sent.
    parameters.insert(parameters.end(), params.begin(), params.end());

    std::string requestKey = PreSessionKey();
    std::string responseKey = PreSessionKey();
    if (!isPreSession(name)) {
        const TPlayerSession* session = GetTPlayerSession();
        if (!session) return false;
        requestKey = session->getToday();
        responseKey = session->getTomorrow();
    }

    // The address alone identifies a request: two calls for one category with different parameters
    // collide, and the second is refused.
    const std::string url = HttpRequest::getApiHost() + name;
    if (inFlight_.count(url)) return false; // the earlier request goes on undisturbed

    HttpRequest* request = HttpRequest::create(name, requestKey, responseKey);
    // Entered before sending, because the completion finds the screen's callback by this address.
    // The parameters are stored in full so that a retry can repeat them.
    inFlight_[url] =
        std::make_unique<HttpRequestContainer>(HttpRequestContainer{name, std::move(callback), 1, parameters});
    post(request, parameters);
    return true;
}

void GameDataManager::post(HttpRequest* request, const std::vector<RequestData>& params) {
    // The manager's own handler goes to the request; the screen's waits in inFlight_ until the
    // tables have been read.
    request->easyPost(Handler(this, &GameDataManager::AsyncOrmDataProcessPreCallback), params);
    // lastRequestKey_ is still the category being sent, as AsyncOrmData has just set it.
    if (!isPreSession(lastRequestKey_)) sendNotificationToken(*request);
}

// The device's push token rides once after the next session call, and is then forgotten.
void GameDataManager::sendNotificationToken(const HttpRequest& main) {
    const auto* row = dynamic_cast<const VNotificationToken*>(GetTargetRecordFromTempOrm(NOTIFICATION_TOKEN_TABLE, 0));
    if (!row) return;
    // Signed with the keys of the main request. It never enters inFlight_ and its callback does
    // nothing, so its answer is not ingested and a failure is not retried.
    HttpRequest* token = HttpRequest::create(TOKEN_CATEGORY, main.requestKey(), main.responseKey());
    token->setResponseCallback(Handler(this, &GameDataManager::TokenCallback));
    token->appendRequestData("token", row->getToken());
    token->setHeaders(token->generateHeaders());
    engine::network::HttpClient::getInstance()->send(token);
    // Destroys the record behind `row`, so this must stay after the last use of it.
    ClearTempOrmData(NOTIFICATION_TOKEN_TABLE);
}

void GameDataManager::AsyncOrmDataProcessPreCallback(engine::network::HttpClient* client,
                                                     engine::network::HttpResponse* response) {
    const long status = response->getResponseCode();
    // Ingestion comes before the screen's callback, so the screen already finds the new tables and
    // error code. A 200 answer with a bad signature leaves both as they were.
    if (status == OK_STATUS && response->isSignatureValid()) SetGameData(client, response);
    if (status != OK_STATUS) lastErrorCode_ = NOT_OK_ERROR_CODE;

    const std::string url = response->getHttpRequest()->getUrl();
    auto found = inFlight_.find(url);
    assert(found != inFlight_.end() && "every answer belongs to a request in flight");
    if (found == inFlight_.end()) return;
    // Taken out before the callback runs, so that the screen may ask for the same address again
    // from inside it; otherwise that call would be refused as in flight.
    const std::unique_ptr<HttpRequestContainer> sent = std::move(found->second);
    inFlight_.erase(found);

    // A 200 answer, even one with an error code or a bad signature, is not retried.
    if (status == OK_STATUS) {
        retry_.erase(url);
        lastServerConnectTime_ = static_cast<std::time_t>(engine::wallclock::now());
    } else {
        // Copied, since the callback below still needs `sent`. The count goes along, so repeated
        // failures add up.
        retry_.insert_or_assign(url, *sent);
    }
    dispatchedRequestKey_ = sent->category;
    if (sent->callback) sent->callback(client, response);
}

GameDataManager::E_Retry GameDataManager::retryAsyncOrmData(const std::string& category) {
    const std::string url = HttpRequest::getApiHost() + category;
    const auto found = retry_.find(url);
    if (found == retry_.end()) return E_Retry::Nothing;
    const HttpRequestContainer entry = found->second;
    // The first sending counts as 1, so ten resends are possible: the tenth goes out as 11, and if
    // it fails too, the next call gives up.
    if (entry.requestCount >= MAX_REQUEST_CNT) {
        retry_.erase(found);
        return E_Retry::GivenUp;
    }
    // The stored parameters already hold the standard ones of the first sending, its time included.
    if (!AsyncOrmData(category.c_str(), entry.callback, entry.parameters, true)) {
        retry_.erase(url);
        return E_Retry::Nothing;
    }
    // The new entry starts at 1 and gets the running count here. at() throws if the entry is gone,
    // so the answer must not be handled before AsyncOrmData returns.
    inFlight_.at(url)->requestCount = entry.requestCount + 1;
    return E_Retry::Resent;
}

const GameDataManager::HttpRequestContainer* GameDataManager::getHttpRequestContainer(const std::string& url) const {
    const auto found = inFlight_.find(url);
    return found == inFlight_.end() ? nullptr : found->second.get();
}

const GameDataManager::HttpRequestContainer* GameDataManager::getRetryContainer(const std::string& url) const {
    const auto found = retry_.find(url);
    return found == retry_.end() ? nullptr : &found->second;
}

bool GameDataManager::isRequestIntervalOver(const char* category, double seconds) const {
    const auto found = requestTimes_.find(category ? category : "");
    // The limit itself counts as over: asked at 100 with 30 seconds, this is true from 130 on.
    return found == requestTimes_.end() || engine::wallclock::now() - found->second >= seconds;
}

} // namespace lib::orm
