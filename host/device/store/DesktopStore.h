#pragma once
// The desktop's stand-in for the device's store billing. No money changes hands: a purchase asks the player
// to confirm, then the store issues a signed receipt, keeps it in the data folder until the game finishes
// it, and hands it to the game through the activity's success entry point. Unfinished purchases survive a
// restart and are handed over again when the game asks.
#include <functional>
#include <string>
#include <vector>

namespace device::store {

// One purchase the store has made and the game has not finished yet.
struct Purchase {
    std::string receipt;
    std::string signature;
    // Handed to the game since the store started (kept only in memory).
    bool delivered = false;
};

class DesktopStore {
public:
    // What the store answers the game with; the defaults call the game's two entry points.
    struct Delivery {
        std::function<void(const std::string& receipt, const std::string& signature)> success;
        std::function<void(int code)> error;
    };

    // The store error for a purchase the player declined.
    static constexpr int USER_CANCELLED = -1005;

    // Registers the activity's store methods; purchases are kept below `dataDir`, signed with `key`.
    static void install(const std::string& dataDir, const std::string& key);
    // Replaces the question "buy this?" (tests answer it; the default is a desktop message box).
    static void setConfirmer(std::function<bool(const std::string& productId)> confirmer);
    // Replaces where answers go (tests).
    static void setDelivery(Delivery delivery);
    // The unfinished purchases, oldest first.
    static const std::vector<Purchase>& unfinished();
};

} // namespace device::store
