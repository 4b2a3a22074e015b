#include "lib/extension/web/WebViewManager.h"

#include "engine/files/UserDefault.h"
#include "lib/extension/http/HttpRequest.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/TPlayerSession.h"

#include <algorithm>

#include "GameConstants.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "lib/extension/util/UserAgent.h"
#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace lib::extension::web {

namespace {

using namespace platform::device_class;

constexpr const char* WEB_SCHEME = "http";
constexpr const char* DISPLAY_SIGNATURE = "(IIII)V";
constexpr const char* UPDATE_SIGNATURE = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* NO_PLAYER_ID = "0";
constexpr double HALF = 0.5;

std::string apiBase() { return lib::extension::http::HttpRequest::getApiHost(); }

// The player's identifier as every request sends it.
std::string storedUiid() {
    return engine::UserDefault::getInstance().getStringForKey(lib::extension::http::HttpRequest::KEY_UIID,
                                                              NO_PLAYER_ID);
}

// The session's answer key, which the pages take as their token; "" before any session.
std::string sessionToken() {
    const lib::orm::TPlayerSession* session = lib::orm::GameDataManager::GetInstance()->GetTPlayerSession();
    return session ? session->getTomorrow() : "";
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// Whether the activity has the instance method, so that a missing one is told apart from a missing activity.
bool activityHas(const char* method, const char* signature) {
    engine::jni::MethodInfo info;
    if (!engine::jni::getMethodInfo(info, ACTIVITY, method, signature)) return false;
    info.env->DeleteLocalRef(info.classID);
    return true;
}

} // namespace

WebViewManager* WebViewManager::_instance = nullptr;

WebViewManager* WebViewManager::GetInstance() {
    // Lives until the process ends: screens may reach it from any point of the game's life.
    static WebViewManager instance;
    if (!_instance) _instance = &instance;
    return _instance;
}

void WebViewManager::openURL(const std::string& path, WebViewDelegate* delegate, engine::Size* area) {
    const std::string address = path.compare(0, 4, WEB_SCHEME) != 0 ? apiBase() + path : path;
    // One pair of each, and only for the API server: other hosts never see the player's session key.
    parameters_.clear();
    if (startsWith(address, apiBase())) {
        setUiid();
        setToken();
    }
    delegate_ = delegate;

    const engine::Size frame = engine::Director::instance().getFrameSize();
    double x = 0, y = 0, width = frame.width, height = frame.height;
    if (area) {
        const double scale =
            std::min(static_cast<double>(frame.width) / area->width, static_cast<double>(frame.height) / area->height);
        area->width = static_cast<float>(area->width * scale);
        area->height = static_cast<float>(area->height * scale);
        width = area->width;
        height = area->height;
        x = frame.width * HALF - width * HALF;
        y = frame.height * HALF - height * HALF;
    }
    engine::log::info("WebViewManager::openURL : callWebview");
    show(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height));
    load(address);
}

void WebViewManager::show(int x, int y, int width, int height) {
    if (!activityHas("displayWebView", DISPLAY_SIGNATURE)) {
        engine::log::warning("jni:displayWebView none");
        return;
    }
    JniUtil::callActivityVoid(ACTIVITY, ACTIVITY_GETTER, "displayWebView", DISPLAY_SIGNATURE, int32_t{x}, int32_t{y},
                              int32_t{width}, int32_t{height});
}

void WebViewManager::load(const std::string& address) {
    if (!activityHas("updateURL", UPDATE_SIGNATURE)) {
        engine::log::warning("jni:updateURL funtion none");
        return;
    }
    JniUtil::callActivityVoid(ACTIVITY, ACTIVITY_GETTER, "updateURL", UPDATE_SIGNATURE, address, parameters_,
                              lib::extension::util::getUserAgent());
}

void WebViewManager::close() {
    clean();
    JniUtil::callVoidMethod(ACTIVITY, ACTIVITY_GETTER, "removeWebView");
}

void WebViewManager::clean() {
    if (!delegate_) return;
    // Forgotten first, so that a delegate closing again from its callback finds nothing to tell.
    WebViewDelegate* told = delegate_;
    delegate_ = nullptr;
    told->onWebViewClose();
}

void WebViewManager::keyBackClicked() { JniUtil::callVoidMethod(ACTIVITY, ACTIVITY_GETTER, "keyBackClicked"); }

void WebViewManager::appendParameter(const std::string& key, const std::string& value) {
    if (!parameters_.empty()) parameters_ += "&";
    parameters_ += key + "=" + value;
}

void WebViewManager::setUiid() { appendParameter("uiid", uiid_ ? uiid_() : storedUiid()); }

void WebViewManager::setToken() { appendParameter("token", token_ ? token_() : sessionToken()); }

void WebViewManager::setIdentitySources(TextSource uiid, TextSource token) {
    uiid_ = std::move(uiid);
    token_ = std::move(token);
}

void WebViewManager::reset() {
    delegate_ = nullptr;
    parameters_.clear();
    uiid_ = nullptr;
    token_ = nullptr;
}

} // namespace lib::extension::web
