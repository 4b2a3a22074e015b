// The bridges against a real virtual machine with its JNI checks on: tiny device classes record what
// the game sent, and the push class answers through the game's exported native method. Every warning
// of the checks (such as a call made over a pending exception) fails the test, and the device classes
// watch the objects they hand over or receive, so a local reference left behind shows as a live one.
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

#include "GameConstants.h"
#include "engine/core/MainThread.h"
#include "engine/jni/JniHelper.h"
#include "platform/ClipBoard.h"
#include "platform/Information.h"
#include "platform/JniUtil.h"
#include "lib/orm/GameDataManager.h"
#include "platform/PushToken.h"

namespace {

// Everything the virtual machine prints, for the checks' warnings.
std::mutex gOutputMutex;
std::string gOutput;

jint JNICALL captureOutput(FILE*, const char* format, va_list args) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard lock(gOutputMutex);
    gOutput += line;
    return length;
}

std::string takeOutput() {
    std::lock_guard lock(gOutputMutex);
    return std::exchange(gOutput, {});
}

// One virtual machine for the whole program: a process can create only one.
JavaVM* virtualMachine() {
    static JavaVM* vm = [] {
        std::string classPath = "-Djava.class.path=" MQ_JVM_CLASSES;
        std::string library = "-Dmorvenquil.library=" MQ_GAME_LIBRARY;
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {classPath.data(), nullptr},
                                  {library.data(), nullptr},
                                  {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof options / sizeof options[0];
        args.options = options;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

class JvmBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(virtualMachine(), nullptr) << "the virtual machine did not start";
        engine::jni::setJavaVM(virtualMachine());
        env_ = engine::jni::getEnv();
        ASSERT_NE(env_, nullptr);
        // The test's own references go when it ends, whatever it left.
        ASSERT_EQ(env_->PushLocalFrame(TEST_FRAME), JNI_OK);
        callTracker("forget", "()V");
        takeOutput();
    }
    void TearDown() override {
        const std::string output = takeOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
        env_->PopLocalFrame(nullptr);
        engine::jni::setJavaVM(nullptr);
    }

    // A static text field of a device class, as Java holds it now.
    std::string staticText(const char* classPath, const char* field) {
        jclass found = env_->FindClass(classPath);
        jfieldID id = env_->GetStaticFieldID(found, field, "Ljava/lang/String;");
        auto value = static_cast<jstring>(env_->GetStaticObjectField(found, id));
        std::string text = engine::jni::toString(env_, value);
        env_->DeleteLocalRef(value);
        env_->DeleteLocalRef(found);
        return text;
    }
    bool staticFlag(const char* classPath, const char* field) {
        jclass found = env_->FindClass(classPath);
        const bool value = env_->GetStaticBooleanField(found, env_->GetStaticFieldID(found, field, "Z")) == JNI_TRUE;
        env_->DeleteLocalRef(found);
        return value;
    }

    // A static method of the watcher of objects; its int answer, or 0.
    jint callTracker(const char* method, const char* signature) {
        jclass tracker = env_->FindClass("jp/co/quillbern/Tracker");
        jmethodID id = env_->GetStaticMethodID(tracker, method, signature);
        jint answer = 0;
        if (signature[std::strlen(signature) - 1] == 'I') {
            answer = env_->CallStaticIntMethod(tracker, id);
        } else {
            env_->CallStaticVoidMethod(tracker, id);
        }
        EXPECT_FALSE(env_->ExceptionCheck());
        env_->DeleteLocalRef(tracker);
        return answer;
    }
    // How many of the watched objects a collection cannot free.
    jint aliveWatched() { return callTracker("aliveAfterCollection", "()I"); }
    jint watched() { return callTracker("watchedCount", "()I"); }

    static constexpr jint TEST_FRAME = 16;
    static constexpr int REPEATS = 20;
    JNIEnv* env_ = nullptr;
};

TEST_F(JvmBridgeTest, AReferenceLeftBehindKeepsItsObjectAlive) {
    // The check that the other tests rely on: an answer whose reference is kept stays alive.
    jclass bridge = env_->FindClass("jp/co/quillbern/JniBridge");
    jobject instance = env_->NewObject(bridge, env_->GetMethodID(bridge, "<init>", "()V"));
    jobject version =
        env_->CallObjectMethod(instance, env_->GetMethodID(bridge, "getAppVersion", "()Ljava/lang/String;"));
    ASSERT_FALSE(env_->ExceptionCheck());
    env_->DeleteLocalRef(instance);
    EXPECT_EQ(aliveWatched(), 1) << "the kept answer is alive, the deleted instance freed";
    env_->DeleteLocalRef(version);
    env_->DeleteLocalRef(bridge);
    EXPECT_EQ(aliveWatched(), 0);
}

TEST_F(JvmBridgeTest, BridgesReadAndSendThroughTheDeviceClasses) {
    for (int i = 0; i < REPEATS; ++i) {
        ASSERT_EQ(platform::Information::getAppVersion(), "2.7.1");
        ASSERT_EQ(platform::Information::getDeviceFreeStrage(), 4096);
        platform::ClipBoard::cb_copy("copied " + std::to_string(i));
    }
    EXPECT_EQ(watched(), REPEATS * 4) << "each version read makes an instance and a text; each copy sends a text";
    EXPECT_EQ(aliveWatched(), 0) << "a bridge left a local reference behind";
    EXPECT_EQ(staticText("jp/co/quillbern/ClipBoard", "copied"), "copied " + std::to_string(REPEATS - 1));
}

TEST_F(JvmBridgeTest, MissingOrThrowingMethodsAnswerNothingAndLeaveNoException) {
    for (int i = 0; i < REPEATS; ++i) {
        EXPECT_EQ(platform::Information::getUUID(), "");
        EXPECT_EQ(JniUtil::getNativeMethodReturnString("jp/co/quillbern/JniBridge", "getNoSuchThing"), "");
        EXPECT_FALSE(jniCommonBoolCall("isNoSuchThing", "jp/co/quillbern/JniBridge"));
        EXPECT_EQ(JniUtil::getNativeMethodReturnString("jp/co/quillbern/JniBridge", "getBroken"), "");
        EXPECT_FALSE(jniCommonBoolCall("isBroken", "jp/co/quillbern/JniBridge"));
    }
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_EQ(aliveWatched(), 0);
}

TEST_F(JvmBridgeTest, PushRegistrationAnswersFromADeviceThreadThroughTheNativeMethod) {
    lib::orm::GameDataManager::GetInstance()->ClearTempOrmData("v_notification_token");
    platform::Information::registerDeviceToken();
    EXPECT_EQ(watched(), 1);
    EXPECT_EQ(aliveWatched(), 0) << "the sender id's device string was not deleted";
    EXPECT_EQ(staticText("jp/co/quillbern/GCMRegister", "sender"), PUSH_SENDER_IDS[1]);
    EXPECT_FALSE(staticFlag("jp/co/quillbern/GCMRegister", "flag"));
    EXPECT_EQ(platform::push::pendingToken(), "") << "stored on the main thread, at the next frame";
    engine::mainthread::drain();
    EXPECT_EQ(platform::push::pendingToken(), "id-for-" + PUSH_SENDER_IDS[1]);
    lib::orm::GameDataManager::GetInstance()->ClearTempOrmData("v_notification_token");
}

} // namespace
