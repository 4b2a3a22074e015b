#pragma once
// The listener of a package download. Every call arrives on the main thread, one per frame at most; the
// listener may delete the manager inside `onSuccess` or `onError`, which are always the last call.
#include "lib/extension/http/AssetsManager.h"

namespace lib::extension::http {

class AssetsManagerDelegateProtocol {
public:
    virtual void onError(int id, AssetsManager::ErrorCode code, int value) {
        (void)id;
        (void)code;
        (void)value;
    }
    virtual void onProgress(int id, int percent) {
        (void)id;
        (void)percent;
    }
    virtual void onSuccess(int id) { (void)id; }

protected:
    // Not deleted through this interface: the listener belongs to whoever made it.
    ~AssetsManagerDelegateProtocol() = default;
};

} // namespace lib::extension::http
