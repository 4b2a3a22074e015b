/*
 * Drives the platform layer's static calls against an in-process Java VM in which each test
 * registers the Java methods it needs. A handler either answers with a fixed value or records its
 * argument, so the expectations check what crosses the JNI boundary in both directions. Handlers
 * must be registered before the platform call that looks them up; a test that registers none sees
 * the fallback answers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"
#include "lib/extension/util/UserAgent.h"
#include "platform/ClipBoard.h"
#include "platform/Information.h"
#include "platform/SNSManager.h"
#include "platform/gpgs/NativeUtils.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"

namespace {

using device::jni::InProcessVm;

class BridgesTest : public testing_support::InProcessDeviceTest {
protected:
    // The text is captured by value because the handler runs later, when the platform call asks
    // for it, after this function has returned.
    void answerText(const char* classPath, const char* method, std::string text) {
        vm().registerInstance(classPath, method, "()Ljava/lang/String;", [text](JNIEnv*, jobject, const jvalue*) {
            return device::jni::object(InProcessVm::instance().newString(text));
        });
    }
    // Records each static text call as "method:text".
    void recordText(const char* classPath, const char* method, std::vector<std::string>& calls) {
        // The handler keeps a reference to the caller's vector and the bare method pointer, so
        // both must outlive the last call; the tests pass string literals and a local vector
        // declared first.
        vm().registerStatic(classPath, method, "(Ljava/lang/String;)V",
                            [&calls, method](JNIEnv*, jobject, const jvalue* args) {
                                calls.push_back(std::string(method) + ":" +
                                                InProcessVm::instance().text(static_cast<jstring>(args[0].l)));
                                return device::jni::none();
                            });
    }
};

// The first getUserAgent call in the process fixes the string, so all four texts have to be
// registered before it. The parts are joined with semicolons in the order package, OS name,
// release, app version.
TEST_F(BridgesTest, InformationReadsTheDeviceAndTheUserAgentIsReadOnce) {
    const char* bridge = "jp/co/quillbern/JniBridge";
    answerText(bridge, "getAppVersion", "1.4.2");
    answerText(bridge, "getModelName", "Desk 9");
    answerText(bridge, "getReleaseVersion", "12");
    answerText(bridge, "getPackageName", "jp.co.quillbern.morvenquil");
    vm().registerInstance(bridge, "getDeviceFreeStrage", "()I",
                          [](JNIEnv*, jobject, const jvalue*) { return device::jni::integer(12345); });
    EXPECT_EQ(platform::Information::getOsName(), "Android Desk 9");
    EXPECT_EQ(platform::Information::getDeviceName(), "Desk 9");
    EXPECT_EQ(platform::Information::getDeviceFreeStrage(), 12345);
    const std::string agent = lib::extension::util::getUserAgent();
    EXPECT_EQ(agent, "jp.co.quillbern.morvenquil;Android Desk 9;12;1.4.2");
    // A second read of the device would end the string in 9.9.9 instead of 1.4.2.
    answerText(bridge, "getAppVersion", "9.9.9");
    EXPECT_EQ(lib::extension::util::getUserAgent(), agent) << "read once for the life of the process";
}

TEST_F(BridgesTest, MissingDeviceMethodsGiveEmptyAnswersAndCallNothing) {
    testing_support::LogCapture log;
    EXPECT_EQ(platform::Information::getDeviceName(), "");
    // The prefix is added whatever the model name is, so an empty name still leaves "Android "
    // with its trailing space.
    EXPECT_EQ(platform::Information::getOsName(), "Android ");
    EXPECT_EQ(platform::Information::getUUID(), "");
    EXPECT_EQ(platform::Information::getDeviceFreeStrage(), 0);
    EXPECT_FALSE(platform::gpgs::NativeUtils::isSignedIn());
    platform::Information::openURL("https://example.invalid/");
    // openURL returns nothing, so the log line is the evidence that it stopped at the missing
    // activity. The text must match the logged spelling exactly.
    EXPECT_TRUE(log.contains("getJavaActivity faild"));
}

TEST_F(BridgesTest, ActivityCallsGoThroughTheActivityObject) {
    const char* activity = "jp/co/quillbern/MorvenquilReversi";
    std::vector<std::string> opened;
    vm().registerStatic(activity, "getJavaActivity", "()Ljava/lang/Object;",
                        [](JNIEnv* env, jobject self, const jvalue*) {
                            // For a static method the receiver is the class itself, hence the
                            // cast; its no-argument constructor makes the object on which openUrl
                            // is then called.
                            jmethodID make = env->GetMethodID(static_cast<jclass>(self), "<init>", "()V");
                            return device::jni::object(env->NewObject(static_cast<jclass>(self), make));
                        });
    vm().registerInstance(activity, "openUrl", "(Ljava/lang/String;)V", [&](JNIEnv*, jobject, const jvalue* args) {
        opened.push_back(InProcessVm::instance().text(static_cast<jstring>(args[0].l)));
        return device::jni::none();
    });
    platform::Information::openURL("https://store.example/app");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
}

TEST_F(BridgesTest, ShareAndClipboardPassTheirTextsAndTwitterReportsBack) {
    std::vector<std::string> calls;
    recordText("jp/co/quillbern/SnsConnector", "openTwitterDialog", calls);
    recordText("jp/co/quillbern/ClipBoard", "cbCopy", calls);
    int reported = 0;
    platform::SNSManager::sendTwitter("勝った!", [&] { ++reported; });
    // An empty callback must be accepted: the text is still sent, and the count stays at the 1
    // left by the first call.
    platform::SNSManager::sendTwitter("again", nullptr);
    platform::ClipBoard::cb_copy("123456789");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"openTwitterDialog:勝った!", "openTwitterDialog:again", "cbCopy:123456789"}));
    EXPECT_EQ(reported, 1);
}

} // namespace
