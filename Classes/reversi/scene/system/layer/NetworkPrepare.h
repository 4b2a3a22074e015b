#pragma once
// The invisible layer that sends the two requests of a start, "service/initialize" (a new player) and
// "service/start", and reports each outcome to the scene that added it.
#include <string>

#include "engine/core/Ref.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace lib::orm {
class GameDataManager;
}

namespace reversi::scene::system::layer {

class NetworkPrepare : public AbstractBaseScene {
public:
    enum class E_Request : int { None = 0, Initialize = 1, GameStart = 2 };

    // One outcome, as the parent hears it.
    class CCNotificationData : public engine::Ref {
    public:
        enum class E_Notification_Id : int {
            Registered = 1,
            Started = 2,
            Retry = 3,
            Title = 4,
            // A dialog that ended the request was closed (refused request, server error, missing player).
            RequestRefused = 5,
            HttpError = 6,
        };
        static CCNotificationData* create(E_Notification_Id id);
        bool init(E_Notification_Id notificationId) {
            id = notificationId;
            return true;
        }
        E_Notification_Id id = E_Notification_Id::Registered;

        CCNotificationData() = default;

    protected:
        ~CCNotificationData() override = default;
    };

    static constexpr const char* INITIALIZE_CATEGORY = "service/initialize";
    static constexpr const char* START_CATEGORY = "service/start";

    static NetworkPrepare* create();
    bool init() override;

    void Initialize();
    void GameStart();
    E_Request getRequest() const { return request_; }

    void HttpPlayerGenerateCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void HttpGameStartCallback(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void responseCallback(engine::Ref* payload) override;
    void onHttpError() override;
    void onSelectedRetry() override;
    void onSelectedTitle() override;
    void onMaintenance() override {}
    void onAppVersionUp() override {}
    void onCdnVersionUp() override {}

    const char* typeName() const override { return "NetworkPrepare"; }

    NetworkPrepare() = default;

protected:
    ~NetworkPrepare() override = default;

private:
    using Completion = void (NetworkPrepare::*)(engine::network::HttpClient*, engine::network::HttpResponse*);
    void send(E_Request request, const char* category, Completion completion);
    void handle(engine::network::HttpResponse* response);
    void notify(CCNotificationData::E_Notification_Id id);
    void ExecuteNextTask();
    void attachRequestErrorDialog();
    void attachMissingPlayerDialog();
    void attachErrorDialog(const char* text);
    // OK of a dialog that ended the request: the parent tries again, this layer goes.
    void callbackErrorDialogOk(engine::Node* dialog, void* data);

    std::string text_;
    lib::orm::GameDataManager* manager_ = nullptr;
    E_Request request_ = E_Request::None;
};

} // namespace reversi::scene::system::layer
