/*
 * Runs the web view manager against an in-process Java VM, with the device's methods replaced by
 * lambdas that note their calls. Two records are compared: calls holds what the manager asked of
 * the device, and the delegate's events hold what came back to the game. Requests in the other
 * direction use the exported JNI functions, called as the device side would. The manager is a
 * shared instance, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameConstants.h"
#include "device/jni/InProcessVm.h"
#include "engine/scene/Director.h"
#include "lib/extension/util/UserAgent.h"
#include "lib/extension/web/WebViewManager.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"

extern "C" {
// These are the entry points the device side calls by name. C linkage keeps the names unmangled,
// so the declarations here bind to the exported functions.
jboolean Java_jp_co_quillbern_MorvenquilReversi_onWebViewBeforeRequest(JNIEnv*, jobject, jstring, jstring);
void Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad(JNIEnv*, jobject);
void Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFailLoadWithError(JNIEnv*, jobject);
void Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete(JNIEnv*, jobject);
}

namespace {

using device::jni::InProcessVm;
using platform::WebViewManager;

constexpr const char* ACTIVITY = "jp/co/quillbern/MorvenquilReversi";

// Notes every event, and closes the view on a page's close request as the screens do.
class RecordingDelegate : public lib::extension::web::WebViewDelegate {
public:
    bool onWebViewBeforeRequest(const char* scheme, const char* rest) override {
        events.push_back(std::string("before ") + scheme + " " + rest);
        if (std::string(scheme) == "native" && std::string(rest) == "close") {
            // The view is closed from inside the request callback, so the manager has to cope with
            // close() while it is still waiting for this answer. The close event is therefore
            // noted after the request itself.
            WebViewManager::GetInstance()->close();
            return false;
        }
        return answer;
    }
    void onWebViewDidFinishLoad() override { events.push_back("finish"); }
    void onWebViewDidFailLoadWithError(int code) override { events.push_back("fail " + std::to_string(code)); }
    void onWebViewClose() override { events.push_back("close"); }

    // The reply to requests other than the close request; a test changes it to see the answer
    // passed back to the device.
    bool answer = true;
    std::vector<std::string> events;
};

class WebViewManagerTest : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        engine::Director::reset();
        // openURL() fits the view into this frame, so the size must be set before a test opens a
        // page. The expected display calls all derive from 1080 x 1920.
        engine::Director::instance().setFrameSize({1080, 1920});
        manager().reset();
        // Fixed sources make the identification pair predictable, so that whole update calls can
        // be compared as text.
        manager().setIdentitySources([] { return "4821"; }, [] { return "tmr-key"; });
        registerActivity();
        registerDisplay();
        registerUpdate();
        // Both methods take nothing and return nothing, so one lambda serves them. It copies the
        // method pointer, which stays valid because it points to a string literal.
        for (const char* method : {"removeWebView", "keyBackClicked"})
            vm().registerInstance(ACTIVITY, method, "()V", [this, method](JNIEnv*, jobject, const jvalue*) {
                calls.push_back(method);
                return device::jni::none();
            });
    }
    void TearDown() override {
        // The manager may still hold the address of the delegate, a member of this fixture, so it
        // is reset before the fixture goes away.
        manager().reset();
        engine::Director::reset();
        InProcessDeviceTest::TearDown();
    }
    static void registerActivity() {
        // A static JNI method receives its class as the second argument; the lambda uses it to
        // construct the activity object on which the instance methods are then called.
        vm().registerStatic(ACTIVITY, "getJavaActivity", "()Ljava/lang/Object;",
                            [](JNIEnv* env, jobject self, const jvalue*) {
                                auto cls = static_cast<jclass>(self);
                                return device::jni::object(env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V")));
                            });
    }
    void registerDisplay() {
        // The signature (IIII)V stands for four ints and no result; they arrive as left, top,
        // width and height in pixels of the frame.
        vm().registerInstance(ACTIVITY, "displayWebView", "(IIII)V", [this](JNIEnv*, jobject, const jvalue* a) {
            calls.push_back("display " + std::to_string(a[0].i) + " " + std::to_string(a[1].i) + " " +
                            std::to_string(a[2].i) + " " + std::to_string(a[3].i));
            return device::jni::none();
        });
    }
    void registerUpdate() {
        // The three strings are the address, the parameters and the user agent. The order must
        // match the text that update() builds for comparison.
        vm().registerInstance(ACTIVITY, "updateURL", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                              [this](JNIEnv*, jobject, const jvalue* a) {
                                  calls.push_back("update " + text(a[0]) + " | " + text(a[1]) + " | " + text(a[2]));
                                  return device::jni::none();
                              });
    }
    static std::string text(const jvalue& value) { return vm().text(static_cast<jstring>(value.l)); }
    static WebViewManager& manager() { return *WebViewManager::GetInstance(); }
    static std::string api() { return API_HOSTS[PRODUCTION]; }
    std::string update(const std::string& address, const std::string& parameters) const {
        return "update " + address + " | " + parameters + " | " + lib::extension::util::getUserAgent();
    }
    // A device-side request of the page, as the device side sends it.
    static bool beforeRequest(const std::string& scheme, const std::string& rest) {
        JNIEnv* env = vm().env();
        jstring first = vm().newString(scheme);
        jstring second = vm().newString(rest);
        const bool answer = Java_jp_co_quillbern_MorvenquilReversi_onWebViewBeforeRequest(env, nullptr, first, second);
        // No Java caller is there to free the local references on return, so they are deleted by
        // hand.
        env->DeleteLocalRef(first);
        env->DeleteLocalRef(second);
        return answer;
    }

    std::vector<std::string> calls;
    RecordingDelegate delegate;
};

TEST_F(WebViewManagerTest, EachPageBelowTheApiBaseCarriesOnePairOfIdentification) {
    manager().openURL("webview/credit/list", &delegate, nullptr);
    const std::string pair = "uiid=4821&token=tmr-key";
    // Without an area the view takes the whole frame, and it is displayed before the address is
    // loaded.
    EXPECT_EQ(calls, (std::vector<std::string>{"display 0 0 1080 1920", update(api() + "webview/credit/list", pair)}));
    EXPECT_EQ(manager().getDelegate(), &delegate);

    calls.clear();
    // A full address below the API base is treated like a relative one. The second opening must
    // again carry a single pair, so the parameters cannot simply be appended to the former ones.
    manager().openURL(api() + "webview/announce/list", &delegate, nullptr);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], update(api() + "webview/announce/list", pair)) << "no stale pairs of the page before";
}

// Identification is tied to the API base: for another host the parameters sent are empty, and so
// are those the manager keeps.
TEST_F(WebViewManagerTest, OtherHostsAreLoadedUnchangedWithoutTheSessionKey) {
    manager().openURL("https://elsewhere.example/help", &delegate, nullptr);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], update("https://elsewhere.example/help", ""));
    EXPECT_EQ(manager().getParameters(), "");
}

// The scale is the smaller of 1080 / width and 1920 / height. For 600 x 800 that is 1.8, giving
// 1080 x 1440 with (1920 - 1440) / 2 = 240 above; for 400 x 1600 it is 1.2, giving 480 x 1920 with
// 300 at the left.
TEST_F(WebViewManagerTest, AnAreaIsFittedIntoTheFrameCentredAndWrittenBack) {
    struct Case {
        engine::Size area;
        engine::Size fitted;
        std::string display;
    };
    const Case cases[] = {
        {{600, 800}, {1080, 1440}, "display 0 240 1080 1440"},
        {{640, 960}, {1080, 1620}, "display 0 150 1080 1620"},
        {{1080, 960}, {1080, 960}, "display 0 480 1080 960"},
        {{400, 1600}, {480, 1920}, "display 300 0 480 1920"},
    };
    for (const Case& c : cases) {
        calls.clear();
        // openURL() writes the fitted size through the pointer, so a copy is passed and the case
        // stays as it was.
        engine::Size area = c.area;
        manager().openURL("webview/privacy/detail", &delegate, &area);
        EXPECT_EQ(area, c.fitted) << c.display;
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], c.display);
    }
}

TEST_F(WebViewManagerTest, DeviceEventsReachTheDelegateOfTheOpenView) {
    EXPECT_FALSE(beforeRequest("https", "host/page")) << "no view, no answer";
    manager().openURL("webview/announce/list", &delegate, nullptr);
    EXPECT_TRUE(beforeRequest("https", "host/page"));
    delegate.answer = false;
    EXPECT_FALSE(beforeRequest("https", "host/announce/commit?id=7"));
    Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad(vm().env(), nullptr);
    // This entry point takes no error code, so the delegate is told 0.
    Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFailLoadWithError(vm().env(), nullptr);
    Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete(vm().env(), nullptr);
    // The first delete has already reported the close and let go of the delegate, so a second one
    // and the later finish event reach nobody.
    Java_jp_co_quillbern_MorvenquilReversi_onWebViewDelete(vm().env(), nullptr);
    Java_jp_co_quillbern_MorvenquilReversi_onWebViewDidFinishLoad(vm().env(), nullptr);
    EXPECT_EQ(delegate.events,
              (std::vector<std::string>{"before https host/page", "before https host/announce/commit?id=7", "finish",
                                        "fail 0", "close"}));
    EXPECT_EQ(manager().getDelegate(), nullptr);
}

TEST_F(WebViewManagerTest, APageCloseRequestClosesTheViewOnce) {
    manager().openURL("webview/agreement/detail", &delegate, nullptr);
    calls.clear();
    EXPECT_FALSE(beforeRequest("native", "close"));
    // Closing again still asks the device to remove its view, but the delegate was dropped the
    // first time and hears a single close.
    manager().close();
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"before native close", "close"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"removeWebView", "removeWebView"}));
    EXPECT_EQ(manager().getDelegate(), nullptr);
}

TEST_F(WebViewManagerTest, TheBackKeyGoesToTheDeviceView) {
    manager().openURL("webview/lottery/detail", &delegate, nullptr);
    calls.clear();
    manager().keyBackClicked();
    EXPECT_EQ(calls, std::vector<std::string>{"keyBackClicked"});
    // The back key does not close anything by itself on the game's side; the delegate hears
    // nothing until the device reports back.
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(WebViewManagerTest, AMissingDeviceMethodIsLoggedAndTheOtherStillCalled) {
    for (const bool withDisplay : {true, false}) {
        // Clearing drops the methods registered in SetUp(), so the activity has to be registered
        // again before one of the two methods is put back.
        vm().clear();
        registerActivity();
        if (withDisplay)
            registerDisplay();
        else
            registerUpdate();
        calls.clear();
        // A new capture for each pass keeps the message of the first from being found in the
        // second.
        testing_support::LogCapture log;
        manager().openURL("webview/commerce/detail", &delegate, nullptr);
        EXPECT_EQ(log.contains("jni:displayWebView none"), !withDisplay);
        EXPECT_EQ(log.contains("jni:updateURL funtion none"), withDisplay);
        ASSERT_EQ(calls.size(), 1u);
        // rfind() with position 0 can match at the very start alone, which makes this a test for
        // the prefix.
        EXPECT_EQ(calls[0].rfind(withDisplay ? "display " : "update ", 0), 0u);
    }
}

} // namespace
