#pragma once
// The one road between the screens and the game server. A screen asks for a category with its
// parameters and a callback; the manager adds the standard parameters, picks the signing keys, refuses a
// second request to an address still in flight, sends, ingests the tables of a signed 200 answer, keeps
// failed requests for a retry, and calls the screen back. Screens then classify the answer with
// `validRequest` and read the server's tables from here. Main thread only.
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GenerateTemplate.h"
#include "lib/orm/HttpResponseData.h"

namespace lib::orm {

class TPlayerMain;
class VPlayerMain;
class TPlayerSession;
class MServiceSetting;
class VPlayerUnit;

// The fixed key of the two calls made before a session exists; it must equal the server's. It starts as the
// build's setting (`DEFAULT_PRE_SESSION_KEY`) and start-up sets the key of the server in use.
const std::string& PreSessionKey();
void ConfigurePreSessionKey(const std::string& key);

class GameDataManager : public GenerateTemplate, public engine::Ref {
public:
    using RequestData = lib::extension::http::HttpRequest::RequestData;
    using Handler = lib::extension::http::HttpRequest::Handler;
    using Rows = std::vector<std::unique_ptr<BaseOrm>>;

    // One request as sent. The callback keeps its target alive for as long as the entry lives, in flight
    // or kept for a retry, so that a screen left early is never called dead.
    struct HttpRequestContainer {
        std::string category;
        Handler callback;
        int requestCount = 1;
        // Every parameter after the uiid pair, the standard ones included, in the order sent.
        std::vector<RequestData> parameters;
    };

    static constexpr int MAX_REQUEST_CNT = 11;
    static constexpr int NOT_OK_ERROR_CODE = 9999;
    static constexpr const char* START_CATEGORY = "service/start";
    static constexpr const char* TOKEN_CATEGORY = "service/token";
    enum class E_Retry : int { Resent = 0, Nothing = 1, GivenUp = 2 };

    static GameDataManager* GetInstance();
    // Forgets the one instance (tests); a live request still holds the old one until it is answered.
    static void resetInstance();

    // Sends one request for `category`: true when sent, false when refused (no session for a session
    // call, or the address already in flight). The callback runs only for a request that was sent.
    bool AsyncOrmData(const char* category, Handler callback, const std::vector<RequestData>& params,
                      bool noDefaults = false);
    // Resends the request kept for `category` with its stored parameters unchanged.
    E_Retry retryAsyncOrmData(const std::string& category);
    const HttpRequestContainer* getHttpRequestContainer(const std::string& url) const;
    const HttpRequestContainer* getRetryContainer(const std::string& url) const;

    // Tables of the server's answers. Pointers stay valid until the table is next replaced or cleared.
    std::vector<BaseOrm*> GetTempOrmData(const std::string& name) const;
    BaseOrm* GetTargetRecordFromTempOrm(const char* name, int index) const;
    TPlayerMain* GetTPlayerMain() const;
    VPlayerMain* GetVPlayerMain() const;
    TPlayerSession* GetTPlayerSession() const;
    MServiceSetting* GetMServiceSetting() const;
    void SetTempOrmData(const std::string& name, Rows rows);
    void ClearTempOrmData(const char* name);

    // True when `category` was never asked for, or at least `seconds` have passed since.
    bool isRequestIntervalOver(const char* category, double seconds) const;
    int getLastErrorCode() const { return lastErrorCode_; }
    std::string getLastErrorMessage() const { return lastErrorMessage_; }
    std::string getLastRequestKey() const { return lastRequestKey_; }
    // The category of the answer being dispatched to its screen (or the last one dispatched): what a
    // retry after a failure must resend.
    std::string getDispatchedRequestKey() const { return dispatchedRequestKey_; }
    std::time_t getLastServerConnectTime() const { return lastServerConnectTime_; }
    long getLastLoginTime() const { return lastLoginTime_; }
    void setLastLoginTime(long time) { lastLoginTime_ = time; }
    bool validErrorCode() const { return lastErrorCode_ == 0; }
    bool isMaintenance() const { return maintenance_; }
    std::string getMaintenanceDescription() const { return maintenanceDescription_; }

    // Classifies a finished answer; reads the manager's state and changes nothing.
    HttpResponseData validRequest(engine::network::HttpResponse* response) const;
    bool isExistsNewVersion() const;
    // Reads the tables of a signed 200 answer into the store. An answer that cannot be read changes
    // nothing further and marks the response unreadable for `validRequest`.
    void SetGameData(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    // Whether a content version is present locally is the content download client's to say; a test may
    // answer in its place.
    void setContentVersionCheck(std::function<bool(unsigned)> isAlreadyDownloaded);

    void AsyncOrmDataProcessPreCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void TokenCallback(engine::network::HttpClient*, engine::network::HttpResponse*) {}

    ~GameDataManager() override;

    GameDataManager();
    bool init() { return true; }

private:
    // Asks the content download client (an upward call, kept in GameDataManager.cpp).
    static bool isContentVersionPresent(unsigned version);
    std::vector<RequestData> standardParameters(const std::string& category) const;
    void post(lib::extension::http::HttpRequest* request, const std::vector<RequestData>& params);
    void sendNotificationToken(const lib::extension::http::HttpRequest& main);
    bool ingestTables(const msgpack::v1::object& root);
    // `answer` is the whole answer, for the report of a table that is not known.
    bool ingestTable(const std::string& name, const msgpack::v1::object& rows, const msgpack::v1::object& answer);
    void applySideEffects(const std::string& table, BaseOrm& record) const;
    // The upward calls into the data services, kept in GameDataManager.cpp.
    static void tellNewUnitMarks(const VPlayerUnit& unit);
    // "tutorial_disped" with the pages seen, when the server has not heard of all of them.
    static std::optional<RequestData> tutorialPagesParameter();
    void readMaintenance();
    // False while the player row shows the tutorial still running.
    bool isTutorialPassed() const;

    std::map<std::string, std::unique_ptr<HttpRequestContainer>> inFlight_;
    std::map<std::string, HttpRequestContainer> retry_;
    std::map<std::string, Rows> tempOrmData_;
    int lastErrorCode_ = 0;
    bool maintenance_ = false;
    std::string maintenanceDescription_;
    std::string lastErrorMessage_;
    std::string lastRequestKey_;
    std::string dispatchedRequestKey_;
    std::map<std::string, double> requestTimes_;
    std::time_t lastServerConnectTime_ = 0;
    long lastLoginTime_ = 0;
    // The last answer that was signed and 200 but could not be read.
    engine::WeakPtr<engine::network::HttpResponse> unreadableAnswer_;
    std::function<bool(unsigned)> contentVersionCheck_;
};

} // namespace lib::orm
