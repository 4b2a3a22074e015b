#include "platform/PurchaseManager.h"

#include "engine/core/Boxed.h"
#include "engine/core/Log.h"
#include "lib/orm/GameDataManager.h"
#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform {

namespace {

constexpr const char* REQUEST_PURCHASING = "requestPurchasing";
constexpr const char* TEXT_SIGNATURE = "(Ljava/lang/String;)V";
// Store codes from -1010 to -1000 are the store's own failures; -1006 among them is a store fault.
constexpr int STORE_CODE_FIRST = -1010;
constexpr unsigned STORE_CODE_SPAN = 10;
constexpr unsigned STORE_FAULT_OFFSET = 4;

engine::RefPtr<PurchaseManager>& instance() {
    static engine::RefPtr<PurchaseManager> manager;
    return manager;
}

bool isGranted(const lib::orm::HttpResponseData& data) {
    // A granted purchase may also announce new content; only that remains to do.
    return data.kind() == lib::orm::E_ResponseType::Usable ||
           data.kind() == lib::orm::E_ResponseType::NewContentVersion;
}

} // namespace

PurchaseManager* PurchaseManager::GetInstance() {
    if (!instance()) instance() = engine::makeAutoreleased<PurchaseManager>();
    return instance().get();
}

void PurchaseManager::resetInstance() { instance() = nullptr; }

int PurchaseManager::mapStoreError(int storeCode) {
    const unsigned offset = static_cast<unsigned>(storeCode - STORE_CODE_FIRST);
    if (offset > STORE_CODE_SPAN) return OTHER_ERROR;
    return offset == STORE_FAULT_OFFSET ? STORE_FAILED : CANCELLED;
}

void PurchaseManager::commit(const std::string& productId) {
    engine::log::info("Purchase::commit");
    engine::jni::MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, device_class::ACTIVITY, REQUEST_PURCHASING, TEXT_SIGNATURE)) {
        onError(OTHER_ERROR);
        return;
    }
    info.env->DeleteLocalRef(info.classID);
    JniUtil::callStaticVoid(device_class::ACTIVITY, REQUEST_PURCHASING, TEXT_SIGNATURE, productId);
}

void PurchaseManager::clearCallBacks() {
    success_ = nullptr;
    error_ = nullptr;
}

void PurchaseManager::checkPurchasedItems() {
    JniUtil::callVoidMethod(device_class::ACTIVITY, device_class::ACTIVITY_GETTER, "checkPurchasedItems");
}

void PurchaseManager::onProgress() {
    engine::log::info("Purchase::onProgress");
    if (progressShown_) return;
    progressShown_ = true;
    if (progressView_.show) progressView_.show();
}

void PurchaseManager::hideProgress() {
    if (!progressShown_) return;
    progressShown_ = false;
    if (progressView_.hide) progressView_.hide();
}

void PurchaseManager::onSuccess(const std::string& receipt, const std::string& signature) {
    Receipt arrived{receipt, signature};
    for (const Receipt& waiting : queue_)
        if (waiting == arrived) return sendNext();
    queue_.push_back(std::move(arrived));
    sendNext();
}

void PurchaseManager::onError(int code) {
    engine::log::info("Purchase::onError error_code {}", code);
    hideProgress();
    if (error_) error_(engine::Integer::create(code));
}

void PurchaseManager::onRetry() {
    waitingForRetry_ = false;
    if (queue_.empty()) return;
    onProgress();
    // A commit whose answer never came goes again as the same bytes: the server then repeats the answer it
    // gave, so a grant already made is told as that grant rather than refused as granted before.
    if (!inFlight_ && lib::orm::GameDataManager::GetInstance()->retryAsyncOrmData(COMMIT_CATEGORY) ==
                          lib::orm::GameDataManager::E_Retry::Resent) {
        inFlight_ = true;
        return;
    }
    sendNext();
}

// Sends the oldest receipt unless a commit is in flight or waits for the listener's retry.
void PurchaseManager::sendNext() {
    if (inFlight_ || waitingForRetry_ || queue_.empty()) {
        if (!inFlight_) hideProgress();
        return;
    }
    onProgress();
    const Receipt& next = queue_.front();
    inFlight_ = true;
    const bool sent = lib::orm::GameDataManager::GetInstance()->AsyncOrmData(
        COMMIT_CATEGORY, {this, &PurchaseManager::callBackPaymentCommit},
        {{"receipt-data", next.data}, {"signature", next.signature}});
    if (sent) return;
    inFlight_ = false;
    waitingForRetry_ = true;
    onError(COMMIT_FAILED);
}

void PurchaseManager::finishOldest() {
    JniUtil::callVoidMethod(device_class::ACTIVITY, device_class::ACTIVITY_GETTER, "puchaseResume");
    if (!queue_.empty()) queue_.pop_front();
}

void PurchaseManager::callBackPaymentCommit(engine::network::HttpClient*, engine::network::HttpResponse* response) {
    engine::log::info("PurchaseManager::callBackPaymentCommit");
    inFlight_ = false;
    const lib::orm::HttpResponseData data = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    if (isGranted(data)) {
        finishOldest();
        hideProgress();
        if (success_) success_();
        sendNext();
        return;
    }
    // Only a readable refusal naming an earlier grant may finish the purchase; anything else keeps it.
    if (data.kind() == lib::orm::E_ResponseType::ServerError && data.errorCode == RECEIPT_ALREADY_GRANTED)
        finishOldest();
    waitingForRetry_ = true;
    onError(COMMIT_FAILED);
}

} // namespace platform
