#pragma once
// The push registration id on its way to the server: the device hands it over once registration
// succeeds, and the next ordinary request sends it as the token record and clears it.
#include <optional>
#include <string>

#include "lib/orm/VNotificationToken.h"

namespace platform::push {

// Hands the id over to the main thread, which owns the game data; callable from any thread. The
// record is stored at the start of the next frame.
void receiveRegistrationId(std::string registrationId);

// Makes the token record of the id and stores it as the only pending token, replacing an unsent one.
// Main thread only.
void storeToken(const std::string& registrationId);

// TODO(seam) The pending token lives here until lib::orm::GameDataManager::SetTempOrmData keeps it as
// the only row of its table; then these two go and the request pipeline reads the manager.
std::optional<lib::orm::VNotificationToken> pendingToken();
void clearPendingToken();

} // namespace platform::push
