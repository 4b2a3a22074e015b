#pragma once
// Device and application information, and the device's stored identifier.
#include <cstdint>
#include <string>

namespace platform {

class Information {
public:
    // Three dot-separated numbers.
    static std::string getAppVersion();
    // "Android " and the model name.
    static std::string getOsName();
    static std::string getOsVersion();
    static std::string getDeviceName();
    static std::string getPackageName();
    // Free storage in KiB.
    static int32_t getDeviceFreeStrage();
    // Opens an address outside the game.
    static void openURL(const std::string& url);
    static void setUUID(const std::string& uuid);
    // "" when none is stored.
    static std::string getUUID();
    // Asks the device to register for push notifications; the id arrives later through the device's
    // callback (PushToken.h). Nothing is called when the device lacks the method.
    static void registerDeviceToken();
};

} // namespace platform
