#pragma once
// Turns a failed API answer into its dialog on the running scene: the fatal communication error, the
// communication error with Retry and Back-to-title, the maintenance notice, the request to install a new
// version, or the server's own error text. A screen makes one presenter per failure and calls `show`;
// Retry resends the request whose failed answer was being handled.
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"
#include "lib/orm/HttpResponseData.h"

namespace engine {
class Node;
}

namespace lib {

class NetworkError : public engine::Ref {
public:
    // What the OK of the fatal, maintenance and server-error dialogs calls, with the dialog and no datum.
    using Selector = engine::Callback<void(engine::Node*, void*)>;

    static constexpr const char* TITLE = "通信エラー";
    static constexpr int Z_ORDER_TOP = 2147483647;

    static NetworkError* create();
    bool init() { return true; }

    // Stores every argument and opens the dialog of the answer's type on `scene` (the running scene when
    // null). A screen that is a scene of the game hears of Retry and Back-to-title through its hooks.
    void show(engine::Node* scene, Selector selector, const orm::HttpResponseData& data, const std::string& extraText);
    // Retry: resends the failed request; when nothing can be resent, Back to title.
    void networkErrorDialogOkCallBack();
    // Back to title: the application starts over at its first scene.
    void networkErrorDialogCancelCallBack();
    // Opens the app's store page; the dialog stays open.
    void versionupDialogCallBack();

    // The shared text of the fatal and network dialogs.
    static std::string communicationText(int type, int transferCode);
    // The content of the server-error dialog.
    static std::string serverErrorText(int errorCode, const std::string& extraText);
    // The server's text for an error code, from the local exception records; "" when there is none.
    static std::string exceptionText(int errorCode);
    // The app's store page: a setting with a default.
    static const std::string& StorePageUrl();
    static void ConfigureStorePageUrl(const std::string& url);

    int getType() const { return type_; }
    const std::string& getRetryCategory() const { return retryCategory_; }
    const std::string& getExtraText() const { return extraText_; }

    NetworkError() = default;

protected:
    ~NetworkError() override = default;

private:
    void showFatal();
    void showNetwork();
    void showMaintenance();
    void showVersionUp();
    void showServerError();
    void add(engine::Node* dialog);

    engine::WeakPtr<engine::Node> scene_;
    Selector selector_;
    int type_ = 0;
    int status_ = orm::HttpResponseData::OK_STATUS;
    int errorCode_ = 0;
    int transferCode_ = orm::HttpResponseData::NO_TRANSFER_CODE;
    std::string message_;
    std::string extraText_;
    // The category of the answer that failed, noted when it was shown: what Retry resends.
    std::string retryCategory_;
};

} // namespace lib
