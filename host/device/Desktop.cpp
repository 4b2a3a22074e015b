/*
 * Stands in for the Android side of the game: Java methods are registered with an in-process VM,
 * each backed by a C++ handler. Some handlers answer with data about the device, some act on the
 * desktop through the clipboard, the browser or a file, and the rest only note the call in a list
 * that can be read back. install() stores the settings that the handlers read, registers
 * everything, and hands the VM to the engine's JNI helper last, when the methods are in place.
 * Every address to be opened passes through Desktop::openAddress().
 */
#include "device/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <thread>

#include "device/jni/InProcessVm.h"
#include "device/store/DesktopStore.h"
#include "device/webview/DesktopWebView.h"
#include "engine/core/Log.h"
#include <fmt/format.h>
#include "engine/files/FileUtils.h"
#include "engine/jni/JniHelper.h"

extern char** environ;

namespace device {

namespace {

using jni::InProcessVm;

constexpr const char* ACTIVITY = "jp/co/quillbern/MorvenquilReversi";
constexpr const char* TEXT_SIGNATURE = "(Ljava/lang/String;)V";
constexpr const char* UUID_FILE = "device/uuid";
constexpr const char* MODEL_NAME = "Desktop";

// Handlers read this when they are called, not when they are registered, so a second install()
// changes their later answers.
DesktopSettings gSettings;
std::function<void(const std::string&)> gOpener;
std::vector<std::string> gRecorded;

InProcessVm& vm() { return InProcessVm::instance(); }

// The index counts the Java parameters from 0, without the receiver. The argument must be a Java
// string, as the cast checks nothing.
std::string argText(const jvalue* args, int index) { return vm().text(static_cast<jstring>(args[index].l)); }

// The function runs again on each call. That is why getUUID returns what setUUID has stored in the
// meantime.
jni::Handler answerText(std::function<std::string()> text) {
    return [text](JNIEnv*, jobject, const jvalue*) { return jni::object(vm().newString(text())); };
}

std::string releaseVersion() {
    utsname name{};
    return uname(&name) == 0 ? name.release : "";
}

// Free space of the data folder in KiB, clamped to what a signed 32-bit number holds.
int32_t freeKiB() {
    struct statvfs info {};
    if (statvfs(gSettings.dataDir.empty() ? "." : gSettings.dataDir.c_str(), &info) != 0) return 0;
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize: 1,000,000 blocks of
    // 4096 bytes give 4,000,000 KiB. The cast widens before the multiplication, so the product is
    // not formed in a narrower type.
    const unsigned long long kib = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize / 1024;
    // The Java method returns a signed int. From 2 TiB of free space on, the count would no longer
    // fit and could turn negative.
    return kib > INT32_MAX ? INT32_MAX : static_cast<int32_t>(kib);
}

std::string uuidPath() { return gSettings.dataDir + "/" + UUID_FILE; }

void storeUuid(const std::string& uuid) {
    // The folder comes first, because on a fresh data folder the file would have nowhere to go.
    engine::FileUtils::createDirectory(gSettings.dataDir + "/device");
    engine::FileUtils::writeFileAtomically(uuidPath(), uuid, true);
}

std::string loadUuid() { return engine::FileUtils::getInstance().getStringFromFile(uuidPath()); }

// Percent-encodes everything but unreserved characters, for the query of a share address.
std::string encodeQuery(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a UTF-8 character becomes several escapes: "é" is C3 A9 and gives
    // "%C3%A9". They must be unsigned, since isalnum is undefined for negative values and the
    // shift below has to yield an index from 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void spawnBrowser(const std::string& url) {
    // No shell: the address is one argument of the opener.
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    // Looks for xdg-open on the PATH. Only a failure to launch is noticed here; the opener's own
    // exit status is collected and dropped.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        engine::log::warning("no browser to open {}", url);
        return;
    }
    // Reaped in the background, so that no finished opener lingers.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

// The argument letters of a signature: L for objects, else the primitive's letter.
std::string argumentLetters(const std::string& signature) {
    // For "(Ljava/lang/String;J)V" the loop starts after the parenthesis, notes L, jumps to the
    // semicolon, notes J and stops at the closing parenthesis, giving "LJ". "()V" gives an empty
    // text. Signatures must be free of array types, as '[' would count as an argument of its own.
    std::string letters;
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        letters += signature[i] == 'L' ? 'L' : signature[i];
        if (signature[i] == 'L') i = signature.find(';', i);
    }
    return letters;
}

// The letter decides which member of the jvalue union is read, so it must match the signature. An
// L is taken to be a string, and the default reads an int; a recorder whose signature has another
// object type or a float needs a new case here.
std::string formatArgument(char letter, const jvalue& value) {
    switch (letter) {
    case 'L': return vm().text(static_cast<jstring>(value.l));
    case 'Z': return value.z ? "true" : "false";
    case 'J': return std::to_string(value.j);
    case 'D': return fmt::format("{}", value.d);
    default: return std::to_string(value.i);
    }
}

// A handler that only notes the call, as "Class.method(arguments)".
jni::Handler record(const std::string& name, const std::string& signature) {
    // The signature is parsed once, at registration; the handler keeps the letters and the name by
    // copy. A call to submitScore with "board" and 1200 is noted as
    // "NativeUtils.submitScore(board, 1200)", with no quotes around the text.
    const std::string letters = argumentLetters(signature);
    return [name, letters](JNIEnv*, jobject, const jvalue* args) {
        std::string call = name + "(";
        for (std::size_t i = 0; i < letters.size(); ++i) call += (i ? ", " : "") + formatArgument(letters[i], args[i]);
        gRecorded.push_back(call + ")");
        engine::log::debug("device: {}", gRecorded.back());
        return jni::none();
    };
}

// The full class path is for the registration, while the short name appears only in the recorded
// text.
void recordStatic(const char* classPath, const char* shortName, const char* method, const char* signature) {
    vm().registerStatic(classPath, method, signature, record(std::string(shortName) + "." + method, signature));
}

void installInformation() {
    const char* bridge = "jp/co/quillbern/JniBridge";
    vm().registerInstance(bridge, "getAppVersion", "()Ljava/lang/String;",
                          answerText([] { return gSettings.appVersion; }));
    vm().registerInstance(bridge, "getModelName", "()Ljava/lang/String;", answerText([] { return MODEL_NAME; }));
    vm().registerInstance(bridge, "getReleaseVersion", "()Ljava/lang/String;", answerText(releaseVersion));
    vm().registerInstance(bridge, "getPackageName", "()Ljava/lang/String;",
                          answerText([] { return gSettings.packageName; }));
    // JNI finds a method by its exact name and signature, so this spelling has to match the one
    // the caller uses.
    vm().registerInstance(bridge, "getDeviceFreeStrage", "()I",
                          [](JNIEnv*, jobject, const jvalue*) { return jni::integer(freeKiB()); });
}

void installActivity() {
    vm().registerStatic(ACTIVITY, "getJavaActivity", "()Ljava/lang/Object;",
                        [](JNIEnv* env, jobject self, const jvalue*) {
                            // For a static method JNI passes the class itself as the receiver,
                            // which makes this cast valid. Each call creates a new object; the
                            // activity's handlers ignore their receiver and keep no state in it.
                            auto cls = static_cast<jclass>(self);
                            return jni::object(env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V")));
                        });
    vm().registerInstance(ACTIVITY, "openUrl", TEXT_SIGNATURE, [](JNIEnv*, jobject, const jvalue* args) {
        Desktop::openAddress(argText(args, 0));
        return jni::none();
    });
    vm().registerStatic(ACTIVITY, "setUUID", TEXT_SIGNATURE, [](JNIEnv*, jobject, const jvalue* args) {
        storeUuid(argText(args, 0));
        return jni::none();
    });
    vm().registerStatic(ACTIVITY, "getUUID", "()Ljava/lang/String;", answerText(loadUuid));
}

void installSharing() {
    vm().registerStatic("jp/co/quillbern/ClipBoard", "cbCopy", TEXT_SIGNATURE,
                        [](JNIEnv*, jobject, const jvalue* args) {
                            // The Java method returns nothing, so a failure shows only in the log.
                            if (SDL_SetClipboardText(argText(args, 0).c_str()) != 0)
                                engine::log::warning("clipboard: {}", SDL_GetError());
                            return jni::none();
                        });
    vm().registerStatic("jp/co/quillbern/ShowBrowser", "openUrl", TEXT_SIGNATURE,
                        [](JNIEnv*, jobject, const jvalue* args) {
                            Desktop::openAddress(argText(args, 0));
                            return jni::none();
                        });
    const char* sns = "jp/co/quillbern/SnsConnector";
    vm().registerStatic(sns, "openTwitterDialog", TEXT_SIGNATURE, [](JNIEnv*, jobject, const jvalue* args) {
        // Encoding keeps the text within one parameter: "A & B" becomes "A%20%26%20B", and its
        // ampersand does not begin another one.
        Desktop::openAddress("https://twitter.com/intent/tweet?text=" + encodeQuery(argText(args, 0)));
        return jni::none();
    });
    vm().registerStatic(sns, "openLINEDialog", TEXT_SIGNATURE, [](JNIEnv*, jobject, const jvalue* args) {
        // Here the message follows the question mark directly, without a parameter name.
        Desktop::openAddress("https://line.me/R/msg/text/?" + encodeQuery(argText(args, 0)));
        return jni::none();
    });
    vm().registerStatic(sns, "openMailDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                        [](JNIEnv*, jobject, const jvalue* args) {
                            // The first argument is the subject, the second the body.
                            Desktop::openAddress("mailto:?subject=" + encodeQuery(argText(args, 0)) +
                                                 "&body=" + encodeQuery(argText(args, 1)));
                            return jni::none();
                        });
}

void installRecorders() {
    const char* kamcord = "jp/co/quillbern/KamcordConnector";
    for (const char* method : {"startRecording", "stopRecording", "showView", "showWatchView"})
        recordStatic(kamcord, "KamcordConnector", method, "()V");
    const char* games = "jp/co/quillbern/util/NativeUtils";
    for (const char* method : {"gameServicesSignIn", "gameServicesSignOut", "showAchievements", "showLeaderboards"})
        recordStatic(games, "NativeUtils", method, "()V");
    for (const char* method : {"unlockAchievement", "showLeaderboard"})
        recordStatic(games, "NativeUtils", method, TEXT_SIGNATURE);
    recordStatic(games, "NativeUtils", "submitScore", "(Ljava/lang/String;J)V");
    recordStatic(games, "NativeUtils", "incrementAchievement", "(Ljava/lang/String;I)V");
    // Stays false even after gameServicesSignIn, which is merely recorded. This query itself
    // leaves no entry in the list.
    vm().registerStatic(games, "isSignedIn", "()Z",
                        [](JNIEnv*, jobject, const jvalue*) { return jni::boolean(false); });
    recordStatic("jp/co/quillbern/GCMRegister", "GCMRegister", "checkGCMRegistration", "(Ljava/lang/String;Z)V");
}

// The analytics service: instance methods of the activity that only record.
void installAnalytics() {
    // Registered on the activity's class but recorded under the prefix "Metaps.", so trackPurchase
    // appears as "Metaps.trackPurchase(...)" with a string, a double and a string.
    const std::pair<const char*, const char*> methods[] = {
        {"initialize", TEXT_SIGNATURE},
        {"start", "()V"},
        {"stop", "()V"},
        {"setMetapsLogMode", "(Z)V"},
        {"trackEventWithCategory", "(Ljava/lang/String;Ljava/lang/String;I)V"},
        {"trackSpendWithCategory", "(Ljava/lang/String;Ljava/lang/String;I)V"},
        {"trackPurchase", "(Ljava/lang/String;DLjava/lang/String;)V"},
    };
    for (const auto& [method, signature] : methods)
        vm().registerInstance(ACTIVITY, method, signature, record(std::string("Metaps.") + method, signature));
}

} // namespace

void Desktop::install(const DesktopSettings& settings) {
    gSettings = settings;
    installInformation();
    installActivity();
    installSharing();
    installRecorders();
    installAnalytics();
    // An empty data folder means the current one, as in freeKiB().
    store::DesktopStore::install(settings.dataDir.empty() ? "." : settings.dataDir, settings.storeKey);
    webview::DesktopWebView::install();
    engine::jni::setJavaVM(vm().vm());
}

void Desktop::openAddress(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web && url.rfind("mailto:", 0) != 0) {
        engine::log::warning("not opening an address that is neither a web nor a mail address");
        return;
    }
    if (gOpener)
        gOpener(url);
    else
        spawnBrowser(url);
}

// Replaces the browser for later calls, web and mail addresses alike; an empty function brings the
// browser back.
void Desktop::setOpener(std::function<void(const std::string&)> opener) { gOpener = std::move(opener); }

// Refers to the live list, which grows with later calls and is emptied by clearRecordedCalls().
// Copy it to keep a state.
const std::vector<std::string>& Desktop::recordedCalls() { return gRecorded; }

void Desktop::clearRecordedCalls() { gRecorded.clear(); }

} // namespace device
