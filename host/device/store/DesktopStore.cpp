/*
 * Keeps a list of signed purchases and answers the game's billing calls from it. install loads the
 * list and registers three handlers: one asks the player, then signs, saves and delivers a
 * purchase, one delivers purchases not yet handed over, and one erases a finished purchase. They
 * share a single State without a lock, so they must not run on several threads at once. Delivery
 * happens inside the handler, so the game's entry points run before its own call to the store
 * returns.
 */
#include "device/store/DesktopStore.h"

#include <SDL.h>
#include <dlfcn.h>
#include <jni.h>
#include <picojson.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

#include "device/jni/InProcessVm.h"
#include "device/store/ReceiptSignature.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace device::store {

namespace {

using jni::InProcessVm;

constexpr const char* ACTIVITY = "jp/co/quillbern/MorvenquilReversi";
constexpr const char* PURCHASES_FILE = "/device/purchases.json";
// Found by name at run time, so the game must export both entries unmangled, with the parameters
// of SuccessEntry and ErrorEntry; the compiler checks neither.
constexpr const char* SUCCESS_ENTRY =
    "Java_jp_co_quillbern_MorvenquilReversi_OnIabPurchaseFinishedListenerCallBackOnSuccess";
constexpr const char* ERROR_ENTRY =
    "Java_jp_co_quillbern_MorvenquilReversi_OnIabPurchaseFinishedListenerCallBackOnError";
constexpr int BUY_BUTTON = 1;
constexpr int CANCEL_BUTTON = 0;
constexpr std::size_t ORDER_NONCE_DIGITS = 16;

using SuccessEntry = void (*)(JNIEnv*, jobject, jstring, jstring);
using ErrorEntry = void (*)(JNIEnv*, jobject, jint);

struct State {
    std::string dataDir;
    std::string key;
    std::vector<Purchase> purchases;
    std::function<bool(const std::string&)> confirmer;
    DesktopStore::Delivery delivery;
    long nextOrder = 0;
};

State& state() {
    static State instance;
    return instance;
}

InProcessVm& vm() { return InProcessVm::instance(); }

std::string purchasesPath() { return state().dataDir + PURCHASES_FILE; }

// Writes the whole list anew, without the delivered flag, so a purchase read back after a restart
// counts as not yet handed over. If writing fails, the list in memory stays in use.
void save() {
    picojson::array list;
    for (const Purchase& purchase : state().purchases) {
        picojson::object entry;
        entry["receipt"] = picojson::value(purchase.receipt);
        entry["signature"] = picojson::value(purchase.signature);
        list.emplace_back(entry);
    }
    engine::FileUtils::createDirectory(state().dataDir + "/device");
    if (!engine::FileUtils::writeFileAtomically(purchasesPath(), picojson::value(list).serialize(), true))
        engine::log::error("store: the unfinished purchases could not be kept");
}

void load() {
    state().purchases.clear();
    const std::string text = engine::FileUtils::getInstance().getStringFromFile(purchasesPath());
    picojson::value parsed;
    // picojson::parse returns its error message, so an empty result means success.
    if (text.empty() || !picojson::parse(parsed, text).empty() || !parsed.is<picojson::array>()) return;
    for (const picojson::value& entry : parsed.get<picojson::array>()) {
        // A missing key reads as null, which is no string, so that entry is skipped and the others
        // are kept.
        if (!entry.get("receipt").is<std::string>() || !entry.get("signature").is<std::string>()) continue;
        state().purchases.push_back(
            {entry.get("receipt").get<std::string>(), entry.get("signature").get<std::string>()});
    }
}

// Asks on the desktop; without a display (or a box) the purchase is declined.
bool askOnDesktop(const std::string& productId) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, CANCEL_BUTTON, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, BUY_BUTTON, "Buy"},
    };
    const std::string text = "Desktop store: no money changes hands.\nBuy " + productId + "?";
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, "Store", text.c_str(), 2, buttons, nullptr};
    // Closing the box without a button gives -1, which also declines.
    int pressed = CANCEL_BUTTON;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        engine::log::warning("store: no box to ask in ({}); the purchase is declined", SDL_GetError());
        return false;
    }
    return pressed == BUY_BUTTON;
}

// The game's entry points, found as a device's runtime finds native methods.
DesktopStore::Delivery nativeDelivery() {
    // The strings are deleted right after the call, so the entry must copy what it wants to keep.
    return {[](const std::string& receipt, const std::string& signature) {
                auto entry = reinterpret_cast<SuccessEntry>(dlsym(RTLD_DEFAULT, SUCCESS_ENTRY));
                if (!entry) return engine::log::error("store: the game has no purchase success entry");
                JNIEnv* env = vm().env();
                jstring r = vm().newString(receipt);
                jstring s = vm().newString(signature);
                entry(env, nullptr, r, s);
                env->DeleteLocalRef(r);
                env->DeleteLocalRef(s);
            },
            [](int code) {
                auto entry = reinterpret_cast<ErrorEntry>(dlsym(RTLD_DEFAULT, ERROR_ENTRY));
                if (!entry) return engine::log::error("store: the game has no purchase error entry");
                entry(vm().env(), nullptr, code);
            }};
}

// A part of the order id that no other process of the store repeats: a store started again within the same
// second counts its orders from 1 again, and two equal receipts would be granted as one.
std::string orderNonce() {
    std::random_device device;
    std::uniform_int_distribution<std::uint32_t> draw;
    char text[ORDER_NONCE_DIGITS + 1];
    // Zero padding fixes the length at two times eight digits: 10 and 255 print as
    // "0000000a000000ff".
    std::snprintf(text, sizeof text, "%08x%08x", draw(device), draw(device));
    return text;
}

// The first order of a run gets an id such as DESKTOP.1700000000.1.0000000a000000ff. The returned
// text is what gets signed, so it must be passed on byte for byte; writing the JSON anew could
// break the match with the signature.
std::string newReceipt(const std::string& productId) {
    const std::time_t now = std::time(nullptr);
    picojson::object receipt;
    receipt["orderId"] = picojson::value("DESKTOP." + std::to_string(now) + "." + std::to_string(++state().nextOrder) +
                                         "." + orderNonce());
    receipt["productId"] = picojson::value(productId);
    receipt["purchaseTime"] = picojson::value(static_cast<double>(now));
    return picojson::value(receipt).serialize();
}

void deliver(Purchase& purchase) {
    // Set before the call, so that a game finishing the purchase from inside its entry point finds
    // it marked.
    purchase.delivered = true;
    // The entry may lead to finishOldestDelivered, which erases from the vector and would leave
    // the reference dangling.
    const Purchase copy = purchase;
    if (state().delivery.success) state().delivery.success(copy.receipt, copy.signature);
}

// "requestPurchasing": asks, then makes, keeps and hands over the purchase.
void requestPurchasing(const std::string& productId) {
    const bool buy = state().confirmer ? state().confirmer(productId) : askOnDesktop(productId);
    if (!buy) {
        if (state().delivery.error) state().delivery.error(DesktopStore::USER_CANCELLED);
        return;
    }
    const std::string receipt = newReceipt(productId);
    state().purchases.push_back({receipt, signReceipt(receipt, state().key)});
    // Saved before delivery: if the program stops during the hand-over, the purchase is loaded at
    // the next start and can be delivered again.
    save();
    deliver(state().purchases.back());
}

// "checkPurchasedItems": every unfinished purchase not yet handed over since start, oldest first.
void checkPurchasedItems() {
    for (std::size_t i = 0; i < state().purchases.size(); ++i)
        if (!state().purchases[i].delivered) deliver(state().purchases[i]);
}

// "puchaseResume": the game has been granted the oldest purchase handed over; it is finished.
void finishOldestDelivered() {
    auto& purchases = state().purchases;
    // Passes over undelivered purchases. With A loaded but not yet handed over and B just bought,
    // B is erased and A waits.
    const auto found = std::find_if(purchases.begin(), purchases.end(), [](const Purchase& p) { return p.delivered; });
    if (found == purchases.end()) return engine::log::warning("store: nothing to finish");
    purchases.erase(found);
    save();
}

} // namespace

// The folder must be set before load reads from it. Delivery goes back to the game's entry points,
// so setDelivery has to come after this; a confirmer set earlier is kept.
void DesktopStore::install(const std::string& dataDir, const std::string& key) {
    state().dataDir = dataDir;
    state().key = key;
    state().delivery = nativeDelivery();
    load();
    // Static, while the other two are instance methods; a lookup of the wrong kind finds nothing.
    vm().registerStatic(ACTIVITY, "requestPurchasing", "(Ljava/lang/String;)V",
                        [](JNIEnv*, jobject, const jvalue* args) {
                            requestPurchasing(vm().text(static_cast<jstring>(args[0].l)));
                            return jni::none();
                        });
    vm().registerInstance(ACTIVITY, "checkPurchasedItems", "()V", [](JNIEnv*, jobject, const jvalue*) {
        checkPurchasedItems();
        return jni::none();
    });
    vm().registerInstance(ACTIVITY, "puchaseResume", "()V", [](JNIEnv*, jobject, const jvalue*) {
        finishOldestDelivered();
        return jni::none();
    });
}

// An empty function brings back the message box.
void DesktopStore::setConfirmer(std::function<bool(const std::string&)> confirmer) {
    state().confirmer = std::move(confirmer);
}

// Either function may be empty: its answers are dropped, but purchases still become delivered.
void DesktopStore::setDelivery(Delivery delivery) { state().delivery = std::move(delivery); }

// This is the live list, so later purchases and finishes change what the caller sees.
const std::vector<Purchase>& DesktopStore::unfinished() { return state().purchases; }

} // namespace device::store
