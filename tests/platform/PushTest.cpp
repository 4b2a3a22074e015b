/*
 * Follows a push registration both ways: the game asking the device to register, and the device
 * handing an id back through the exported JNI function. That id is only queued by the callback and
 * becomes the pending token once the main-thread queue is drained, so the tests drain before they
 * expect a token.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "GameConstants.h"
#include "device/jni/InProcessVm.h"
#include "engine/core/MainThread.h"
#include "platform/Information.h"
#include "lib/orm/GameDataManager.h"
#include "platform/PushToken.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"

// Declared here so that the tests can call the native entry point directly, as Java would.
extern "C" JNIEXPORT void JNICALL Java_jp_co_quillbern_GCMRegister_sendRegistrationIdToCallback(JNIEnv* env, jclass,
                                                                                                jstring registrationId);

namespace {

using device::jni::InProcessVm;

constexpr const char* GCM_REGISTER = "jp/co/quillbern/GCMRegister";

class PushTest : public testing_support::InProcessDeviceTest {
protected:
    void SetUp() override {
        InProcessDeviceTest::SetUp();
        // The data manager is a singleton that outlives a test, so a token left by an earlier one
        // is cleared first.
        lib::orm::GameDataManager::GetInstance()->ClearTempOrmData("v_notification_token");
    }
    void TearDown() override {
        // Drained before the clear: an id still queued would otherwise be stored afterwards and
        // leak into the next test.
        engine::mainthread::drain();
        lib::orm::GameDataManager::GetInstance()->ClearTempOrmData("v_notification_token");
        InProcessDeviceTest::TearDown();
    }
    // The device answering with a registration id, as its push class does.
    static void answer(const std::string& registrationId) {
        jstring id = vm().newString(registrationId);
        Java_jp_co_quillbern_GCMRegister_sendRegistrationIdToCallback(vm().env(), nullptr, id);
        // Called straight from C++, with no Java frame to release the local reference on return,
        // so it is deleted by hand.
        vm().env()->DeleteLocalRef(id);
    }
};

TEST_F(PushTest, RegistrationAsksTheDeviceWithTheSenderIdAndTheFlagOff) {
    std::vector<std::string> calls;
    vm().registerStatic(GCM_REGISTER, "checkGCMRegistration", "(Ljava/lang/String;Z)V",
                        [&calls](JNIEnv*, jobject, const jvalue* args) {
                            // Joins both arguments into one entry, the sender id followed by ":on"
                            // or ":off", so a single comparison checks them together.
                            calls.push_back(InProcessVm::instance().text(static_cast<jstring>(args[0].l)) +
                                            (args[1].z ? ":on" : ":off"));
                            return device::jni::none();
                        });
    platform::Information::registerDeviceToken();
    EXPECT_EQ(calls, std::vector<std::string>{PUSH_SENDER_IDS[1] + ":off"});
}

TEST_F(PushTest, WithoutTheDeviceMethodNothingIsCalledAndNoTokenWaits) {
    testing_support::LogCapture log;
    platform::Information::registerDeviceToken();
    EXPECT_TRUE(log.contains("GCMRegister"));
    // A wrongly queued token would show only after the queue has run.
    engine::mainthread::drain();
    EXPECT_EQ(platform::push::pendingToken(), "");
}

TEST_F(PushTest, TheIdIsStoredOnTheNextFrameAndALaterIdReplacesAnUnsentOne) {
    answer("first-id");
    EXPECT_EQ(platform::push::pendingToken(), "") << "stored on the main thread, not inside the device's call";
    engine::mainthread::drain();
    EXPECT_EQ(platform::push::pendingToken(), "first-id");

    answer("second-id");
    engine::mainthread::drain();
    EXPECT_EQ(platform::push::pendingToken(), "second-id");
}

} // namespace
