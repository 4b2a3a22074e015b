/*
 * Answers questions about the device and application by calling Java methods. The plain facts are
 * read from a fresh JNI_BRIDGE object, while the identifier goes through static methods of the
 * activity class and openURL needs the activity object itself. A failed read gives an empty text
 * or 0.
 */
#include "platform/Information.h"

#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform {

using namespace device_class;

std::string Information::getAppVersion() { return JniUtil::getNativeMethodReturnString(JNI_BRIDGE, "getAppVersion"); }

std::string Information::getOsName() {
    return "Android " + JniUtil::getNativeMethodReturnString(JNI_BRIDGE, "getModelName");
}

std::string Information::getOsVersion() {
    return JniUtil::getNativeMethodReturnString(JNI_BRIDGE, "getReleaseVersion");
}

std::string Information::getDeviceName() { return JniUtil::getNativeMethodReturnString(JNI_BRIDGE, "getModelName"); }

std::string Information::getPackageName() { return JniUtil::getNativeMethodReturnString(JNI_BRIDGE, "getPackageName"); }

// The method name is looked up exactly as spelled here, so it must change together with the Java
// side.
int32_t Information::getDeviceFreeStrage() {
    return JniUtil::getNativeMethodReturnInt(JNI_BRIDGE, "getDeviceFreeStrage");
}

void Information::openURL(const std::string& url) {
    JniUtil::callActivityVoid(ACTIVITY, ACTIVITY_GETTER, "openUrl", "(Ljava/lang/String;)V", url);
}

void Information::setUUID(const std::string& uuid) { jniCommonVoidCall("setUUID", ACTIVITY, uuid); }

std::string Information::getUUID() { return JniUtil::callStaticStringMethod(ACTIVITY, "getUUID"); }

} // namespace platform
