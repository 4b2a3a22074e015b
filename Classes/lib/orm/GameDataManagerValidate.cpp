// Classifying a finished answer into the kind that decides what the screen does next.
#include <array>
#include <cstdio>

#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/VPlayerMain.h"
#include "platform/Information.h"

namespace lib::orm {

namespace {

// A status judged as an HTTP error before the signature is looked at.
constexpr long UNSIGNED_ERROR_STATUS = 3;
// The tutorial's last scene; until it is passed, content versions are not asked for.
constexpr unsigned LAST_TUTORIAL_SCENE = 9;
constexpr std::size_t VERSION_PARTS = 3;

// major, minor, patch; a missing or unreadable part counts as 0.
std::array<int, VERSION_PARTS> versionParts(const std::string& text) {
    std::array<int, VERSION_PARTS> parts{};
    std::sscanf(text.c_str(), "%d.%d.%d", &parts[0], &parts[1], &parts[2]);
    return parts;
}

HttpResponseData& classify(HttpResponseData& data, E_ResponseType type) {
    data.type = static_cast<int>(type);
    return data;
}

} // namespace

void GameDataManager::setContentVersionCheck(std::function<bool(unsigned)> isAlreadyDownloaded) {
    contentVersionCheck_ = std::move(isAlreadyDownloaded);
}

bool GameDataManager::isExistsNewVersion() const {
    const MServiceSetting* setting = GetMServiceSetting();
    if (!setting) return false;
    const auto server = versionParts(setting->getRunningVersion());
    const auto app = versionParts(platform::Information::getAppVersion());
    for (std::size_t part = 0; part < VERSION_PARTS; ++part)
        if (server[part] != app[part]) return server[part] > app[part];
    return false;
}

bool GameDataManager::isTutorialPassed() const {
    const VPlayerMain* player = GetVPlayerMain();
    return !player || player->getTutorialScene() > LAST_TUTORIAL_SCENE;
}

// The first rule that matches decides. The signature is judged before the status, so an unsigned error
// page counts as a bad signature.
HttpResponseData GameDataManager::validRequest(engine::network::HttpResponse* response) const {
    HttpResponseData data;
    data.status = static_cast<int>(response->getResponseCode());
    data.transferCode = response->getTransferCode();
    data.errorCode = lastErrorCode_;
    if (data.status == engine::network::HttpResponse::NO_ANSWER) return classify(data, E_ResponseType::NoAnswer);
    if (data.status == UNSIGNED_ERROR_STATUS) return classify(data, E_ResponseType::HttpError);
    if (!response->isSignatureValid()) return classify(data, E_ResponseType::BadSignature);
    if (data.status != HttpResponseData::OK_STATUS) return classify(data, E_ResponseType::HttpError);
    // A signed answer that could not be read must not let the screen go on with stale tables.
    if (unreadableAnswer_.get() == response) return classify(data, E_ResponseType::Unreadable);
    if (maintenance_) return classify(data, E_ResponseType::Maintenance);
    if (isExistsNewVersion()) return classify(data, E_ResponseType::NewAppVersion);
    if (!isTutorialPassed() && lastErrorCode_ == 0) return classify(data, E_ResponseType::Usable);
    if (lastErrorCode_ != 0) return classify(data, E_ResponseType::ServerError);
    const MServiceSetting* setting = GetMServiceSetting();
    if (!setting) return classify(data, E_ResponseType::Usable);
    const unsigned version = setting->getCdnVersion();
    const bool present = contentVersionCheck_ ? contentVersionCheck_(version) : isContentVersionPresent(version);
    return classify(data, present ? E_ResponseType::Usable : E_ResponseType::NewContentVersion);
}

} // namespace lib::orm
