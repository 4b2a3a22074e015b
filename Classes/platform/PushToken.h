#pragma once
// The push registration id on its way to the server: the device hands it over once registration
// succeeds, and the next ordinary request sends it as the token record and clears it.
#include <string>

namespace platform::push {

// Hands the id over to the main thread, which owns the game data; callable from any thread. The
// record is stored at the start of the next frame.
void receiveRegistrationId(std::string registrationId);

// Makes the token record of the id and stores it as the only row of "v_notification_token" in the
// game-data manager, replacing an unsent one. Main thread only.
void storeToken(const std::string& registrationId);

// The token waiting to be sent, or "" when none waits.
std::string pendingToken();

} // namespace platform::push
