/*
 * Sorts server answers into refusals and others for pages that show their own texts. Both
 * functions validate the response anew and share isRefusal, so they agree on what counts as a
 * refusal.
 */
#include "reversi/scene/frame/contents/partner/Refusal.h"

#include "lib/NetworkError.h"
#include "lib/orm/GameDataManager.h"
#include "reversi/scene/AbstractBaseScene.h"

namespace reversi::scene::frame::contents::partners {

namespace {
bool isRefusal(const lib::orm::HttpResponseData& data) {
    const lib::orm::E_ResponseType kind = data.kind();
    // The device-changed code is left out, so readRefusal returns refused = false for it while
    // still passing on its errorCode.
    return (kind == lib::orm::E_ResponseType::ServerError || kind == lib::orm::E_ResponseType::BadSignature) &&
           data.errorCode != AbstractBaseScene::ERROR_CODE_DEVICE_CHANGED;
}
} // namespace

Refusal readRefusal(engine::network::HttpResponse* response) {
    const lib::orm::HttpResponseData data = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    // A reply whose signature failed was never read: its code says nothing.
    const bool server = data.kind() == lib::orm::E_ResponseType::ServerError;
    return {isRefusal(data), server ? data.errorCode : 0};
}

void showCommonRefusal(engine::network::HttpResponse* response) {
    const lib::orm::HttpResponseData data = lib::orm::GameDataManager::GetInstance()->validRequest(response);
    // Does nothing for an answer that is no refusal, so callers need not check first.
    if (isRefusal(data)) lib::NetworkError::create()->show(nullptr, {}, data, "");
}

} // namespace reversi::scene::frame::contents::partners
