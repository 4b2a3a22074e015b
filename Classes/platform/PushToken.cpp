/*
 * Carries the registration id from the device's callback to the token record in the game data,
 * moving from the calling thread to the main thread on the way.
 */
#include "platform/PushToken.h"

#include <utility>

#include "engine/core/MainThread.h"
#include "lib/orm/GameDataManager.h"
#include "lib/orm/VNotificationToken.h"

namespace platform::push {

namespace {
constexpr const char* TOKEN_TABLE = "v_notification_token";
}

void receiveRegistrationId(std::string registrationId) {
    // The task owns its copy of the id, because it runs after this function has returned.
    engine::mainthread::post([id = std::move(registrationId)] { storeToken(id); });
}

void storeToken(const std::string& registrationId) {
    auto record = std::make_unique<lib::orm::VNotificationToken>();
    record->setToken(registrationId);
    lib::orm::GameDataManager::Rows rows;
    rows.push_back(std::move(record));
    lib::orm::GameDataManager::GetInstance()->SetTempOrmData(TOKEN_TABLE, std::move(rows));
}

std::string pendingToken() {
    const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData(TOKEN_TABLE);
    if (rows.empty()) return "";
    // The cast relies on this table holding only the VNotificationToken rows that storeToken puts
    // there.
    return static_cast<const lib::orm::VNotificationToken*>(rows.front())->getToken();
}

} // namespace platform::push
