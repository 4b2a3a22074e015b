#include "GameConstants.h"
#include "platform/DeviceClasses.h"
#include "platform/Information.h"
#include "platform/JniUtil.h"

namespace platform {

namespace {

// The entry of the sender ids that the device registers with.
constexpr std::size_t REGISTERING_SENDER = 1;
// The device side's flag, which the game always leaves off.
constexpr bool REGISTRATION_FLAG = false;

} // namespace

void Information::registerDeviceToken() {
    JniUtil::callStaticVoid(device_class::GCM_REGISTER, "checkGCMRegistration", "(Ljava/lang/String;Z)V",
                            PUSH_SENDER_IDS[REGISTERING_SENDER], REGISTRATION_FLAG);
}

} // namespace platform
