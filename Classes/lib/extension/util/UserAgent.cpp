#include "lib/extension/util/UserAgent.h"

#include "platform/Information.h"

namespace lib::extension::util {

namespace {

struct DeviceTexts {
    std::string appVersion;
    std::string osName;
    std::string osVersion;
    std::string packageName;
};

// Read in this order on the first call; a static's initialisation is safe against two first callers.
DeviceTexts read() {
    DeviceTexts texts;
    texts.appVersion = platform::Information::getAppVersion();
    texts.osName = platform::Information::getOsName();
    texts.osVersion = platform::Information::getOsVersion();
    texts.packageName = platform::Information::getPackageName();
    return texts;
}

} // namespace

std::string getUserAgent() {
    static const DeviceTexts texts = read();
    return texts.packageName + ";" + texts.osName + ";" + texts.osVersion + ";" + texts.appVersion;
}

} // namespace lib::extension::util
