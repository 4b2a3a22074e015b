#pragma once
// The device's share dialogs.
#include <string>

#include "engine/core/Callback.h"

namespace platform {

// The class path of the share dialogs.
inline constexpr const char* CLASS_NAME = "jp/co/quillbern/SnsConnector";

class SNSManager {
public:
    // Opens the Twitter dialog with `text`, then calls `done` at once when there is one.
    static void sendTwitter(const std::string& text, const engine::Callback<void()>& done);
    static void sendLine(const std::string& text);
    // Opens the mail composer; `done` is never called.
    static void sendEmail(const std::string& subject, const std::string& body, const engine::Callback<void()>& done);
};

} // namespace platform
