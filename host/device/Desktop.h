#pragma once
// The device side on the desktop: the services the game reaches through JNI, registered with the
// in-process virtual machine. Opening addresses and the clipboard are real; push, analytics, recording
// and game services only record their calls, for the log and for tests.
#include <functional>
#include <string>
#include <vector>

#include "device/store/ReceiptSignature.h"

namespace device {

struct DesktopSettings {
    std::string appVersion = "0.0.0";
    std::string packageName = "jp.co.quillbern.morvenquil";
    // Where the device identifier is kept and whose free space is reported.
    std::string dataDir;
    // What the store signs its receipts with; the game server must hold the same.
    std::string storeKey = store::DEFAULT_STORE_KEY;
};

class Desktop {
public:
    // Registers every service and makes the in-process machine the engine's.
    static void install(const DesktopSettings& settings);

    // Opens an address in the desktop's browser; only web and mail addresses are opened.
    static void openAddress(const std::string& url);
    // Replaces what opening an address does (tests record instead of starting a browser).
    static void setOpener(std::function<void(const std::string& url)> opener);

    // Calls of the services that only record, as "Class.method(arguments)".
    static const std::vector<std::string>& recordedCalls();
    static void clearRecordedCalls();
};

} // namespace device
