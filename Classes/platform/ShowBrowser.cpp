/*
 * Hands a URL to the Java side, which does the opening, through one JNI call.
 */
#include "platform/ShowBrowser.h"

#include "platform/DeviceClasses.h"
#include "platform/JniUtil.h"

namespace platform {

using namespace device_class;

void ShowBrowser::openUrl(const std::string& url) { jniCommonVoidCall("openUrl", SHOW_BROWSER, url); }

} // namespace platform
