#pragma once
// The desktop store's receipts and how they are signed. The store signs each receipt with a key that the
// game server shares, and the server grants only receipts whose signature it can make again.
#include <string>

#include "lib/extension/MD5.h"

namespace device::store {

// The key both sides use unless their settings give another.
inline constexpr const char* DEFAULT_STORE_KEY = "morvenquil-desktop-store";

// The signature of a receipt text: a keyed digest, nested so that nothing can be appended to a signed text.
inline std::string signReceipt(const std::string& receipt, const std::string& key) {
    return lib::extension::md5(key + lib::extension::md5(key + receipt));
}

} // namespace device::store
