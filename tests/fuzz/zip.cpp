// Downloaded packages: any bytes served as a zip, with their own digest so that they pass the download's
// check, are unpacked below the storage folder or refused, never a crash and never a file outside it. The
// package travels the whole road: the transfer (from a file address), the digest, the unpacking.
#include <chrono>
#include <thread>

#include "FuzzSupport.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/scene/Director.h"
#include "lib/extension/MD5.h"
#include "lib/extension/http/AssetsManager.h"
#include "lib/extension/http/AssetsManagerDelegateProtocol.h"

namespace {

using lib::extension::http::AssetsManager;

constexpr float FRAME = 0.05f;
constexpr auto WORKER_WAIT = std::chrono::microseconds(200);
constexpr int PACKAGE_ID = 1;

struct Listener : lib::extension::http::AssetsManagerDelegateProtocol {
    bool finished = false;
    void onError(int, AssetsManager::ErrorCode, int) override { finished = true; }
    void onSuccess(int) override { finished = true; }
};

std::string served() { return fuzz::folder() + "served/"; }
std::string storage() { return fuzz::folder() + "storage/"; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startInFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::text(data, size);
    std::filesystem::remove_all(storage());
    fuzz::writeFile(served() + "package.zip", bytes);
    const std::string url = "file://" + served() + "package.zip";
    {
        AssetsManager manager(url.c_str(), storage().c_str(), lib::extension::md5(bytes).c_str(),
                              AssetsManager::COMPRESS_TYPE_ZIP, PACKAGE_ID);
        Listener listener;
        manager.setDelegate(&listener);
        manager.update();
        while (!listener.finished) {
            engine::Director::instance().getScheduler().update(FRAME);
            std::this_thread::sleep_for(WORKER_WAIT);
        }
        manager.setDelegate(nullptr);
    }
    // Nothing may have been written beside the storage folder.
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::folder())) {
        const std::string name = entry.path().filename().string();
        if (name != "served" && name != "storage" && name != engine::UserDefault::FILE_NAME) __builtin_trap();
    }
    fuzz::endFrame();
    return 0;
}
