#pragma once
#include <string>

namespace platform {

// The device's web browser.
class ShowBrowser {
public:
    static void openUrl(const std::string& url);
};

} // namespace platform
