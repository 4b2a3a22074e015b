#include "platform/PushToken.h"

#include <utility>

#include "engine/core/MainThread.h"

namespace platform::push {

namespace {

std::optional<lib::orm::VNotificationToken>& pending() {
    static std::optional<lib::orm::VNotificationToken> token;
    return token;
}

} // namespace

void receiveRegistrationId(std::string registrationId) {
    engine::mainthread::post([id = std::move(registrationId)] { storeToken(id); });
}

void storeToken(const std::string& registrationId) {
    lib::orm::VNotificationToken record;
    record.setToken(registrationId);
    pending() = std::move(record);
}

std::optional<lib::orm::VNotificationToken> pendingToken() { return pending(); }

void clearPendingToken() { pending().reset(); }

} // namespace platform::push
