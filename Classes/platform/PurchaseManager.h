#pragma once
// Store purchases of jewels: asks the device's store to buy, commits each store success to the game server
// with its receipt and signature, tells the store to finish a purchase once the server has granted it, and
// reports the outcome to the one registered listener. Receipts wait in a queue and are committed one at a
// time, oldest first, so that none is dropped when several arrive; a receipt stays queued until it is
// granted (or the server says it was granted before). Main thread only.
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"

namespace platform {

class PurchaseManager : public engine::Ref {
public:
    // Outcomes given to the error callback, as an engine::Integer.
    enum E_Outcome : int {
        STORE_FAILED = 10001,
        CANCELLED = 10002,
        COMMIT_FAILED = 10003,
        OTHER_ERROR = 10004,
    };
    // The server's code for a receipt it has granted before.
    static constexpr int RECEIPT_ALREADY_GRANTED = 10131;
    static constexpr const char* COMMIT_CATEGORY = "purchase/commit";

    using SuccessCallBack = engine::Callback<void()>;
    using ErrorCallBack = engine::Callback<void(engine::Ref*)>;
    // How the connecting dialog is shown and taken away (set by the screens at start-up).
    struct ProgressView {
        std::function<void()> show;
        std::function<void()> hide;
    };

    static PurchaseManager* GetInstance();
    // Forgets the instance with its queue and listener (tests).
    static void resetInstance();

    // Asks the store to buy the product (its store id); a store that cannot be asked gives OTHER_ERROR.
    void commit(const std::string& productId);
    // Replace the listener's callbacks; a listener clears them when it goes.
    void setSuccessCallBack(SuccessCallBack callback) { success_ = std::move(callback); }
    void setErrorCallBack(ErrorCallBack callback) { error_ = std::move(callback); }
    void clearCallBacks();
    // Asks the store to hand over again the purchases it has not finished.
    void checkPurchasedItems();
    void setProgressView(ProgressView view) { progressView_ = std::move(view); }

    // Shows the connecting dialog, which the manager takes away itself when the commit is answered.
    void onProgress();
    // A store success: its receipt joins the queue (unless already waiting there) and is committed in turn.
    void onSuccess(const std::string& receipt, const std::string& signature);
    // A store failure or a commit that failed, already mapped to an outcome.
    void onError(int code);
    // Commits the oldest waiting receipt again, as the very call whose answer was lost when there was one;
    // nothing when none waits.
    void onRetry();

    // True while a receipt waits to be granted: no new purchase should start then.
    bool hasPendingReceipt() const { return !queue_.empty(); }
    std::size_t pendingReceipts() const { return queue_.size(); }
    // The outcome of a store error code.
    static int mapStoreError(int storeCode);

    // Creation clears both callbacks.
    bool init() {
        clearCallBacks();
        return true;
    }
    PurchaseManager() = default;

protected:
    ~PurchaseManager() override = default;

private:
    struct Receipt {
        std::string data;
        std::string signature;
        bool operator==(const Receipt&) const = default;
    };

    void sendNext();
    void callBackPaymentCommit(engine::network::HttpClient* client, engine::network::HttpResponse* response);
    void finishOldest();
    void hideProgress();

    std::deque<Receipt> queue_;
    bool inFlight_ = false;
    // A commit failed: nothing more is sent until the listener's retry.
    bool waitingForRetry_ = false;
    bool progressShown_ = false;
    SuccessCallBack success_;
    ErrorCallBack error_;
    ProgressView progressView_;
};

} // namespace platform
