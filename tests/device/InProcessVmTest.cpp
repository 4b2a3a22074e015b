/*
 * Registers C++ handlers in the in-process virtual machine and calls them through ordinary JNI,
 * the way the game calls Java. A handler is registered under a class, a method name and a
 * signature. JniHelper looks it up by the same three and fills a MethodInfo with the environment,
 * class and method to call with. The tests cover static and instance calls, lookups that miss, and
 * a process without a virtual machine.
 */
#include <gtest/gtest.h>

#include <string>

#include "device/jni/InProcessVm.h"
#include "engine/jni/JniHelper.h"
#include "support/InProcessDevice.h"
#include "support/LogCapture.h"

namespace {

using device::jni::InProcessVm;

using InProcessVmTest = testing_support::InProcessDeviceTest;

TEST_F(InProcessVmTest, StaticCallsReachTheirHandlersWithEveryArgumentKind) {
    std::string seen;
    long long wide = 0;
    // The signature lists a string, an int and a long, and its order fixes the handler's indexes:
    // args[0].l, args[1].i and args[2].j. Reading another member of the jvalue union would give a
    // wrong value.
    vm().registerStatic("jp/co/quillbern/Probe", "send", "(Ljava/lang/String;IJ)V",
                        [&](JNIEnv*, jobject, const jvalue* args) {
                            seen = vm().text(static_cast<jstring>(args[0].l)) + "/" + std::to_string(args[1].i);
                            wide = args[2].j;
                            return device::jni::none();
                        });
    engine::jni::MethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, "jp/co/quillbern/Probe", "send", "(Ljava/lang/String;IJ)V"));
    jstring text = info.env->NewStringUTF("こんにちは");
    // The long is passed through C varargs, so its type must be exactly jlong. Its value needs
    // more than 32 bits: cut to an int it would be 0, which makes a lost upper half visible.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, text, -7, static_cast<jlong>(-1) << 40);
    info.env->DeleteLocalRef(text);
    // A successful lookup leaves the caller with a local reference to the class, to be released
    // like the string.
    info.env->DeleteLocalRef(info.classID);
    EXPECT_EQ(seen, "こんにちは/-7");
    EXPECT_EQ(wide, static_cast<long long>(-1) << 40);
}

TEST_F(InProcessVmTest, FreshInstanceCallsAnswerStringsAndNumbers) {
    vm().registerInstance("jp/co/quillbern/JniBridge", "getAppVersion", "()Ljava/lang/String;",
                          [](JNIEnv*, jobject, const jvalue*) {
                              // The handler makes a new string for each call. The caller receives
                              // it as a local reference and deletes it after reading the text.
                              return device::jni::object(InProcessVm::instance().newString("1.2.3"));
                          });
    // The largest 32-bit signed value shows that the number comes back unchanged.
    vm().registerInstance("jp/co/quillbern/JniBridge", "getDeviceFreeStrage", "()I",
                          [](JNIEnv*, jobject, const jvalue*) { return device::jni::integer(2147483647); });
    engine::jni::MethodInfo info;
    ASSERT_TRUE(engine::jni::getMethodInfo(info, "jp/co/quillbern/JniBridge", "getAppVersion", "()Ljava/lang/String;"));
    // JNI names constructors "<init>". The test registers none itself, yet expects to get an
    // object it can call methods on.
    jmethodID constructor = info.env->GetMethodID(info.classID, "<init>", "()V");
    jobject bridge = info.env->NewObject(info.classID, constructor);
    auto version = static_cast<jstring>(info.env->CallObjectMethod(bridge, info.methodID));
    EXPECT_EQ(engine::jni::toString(info.env, version), "1.2.3");
    info.env->DeleteLocalRef(version);
    jmethodID storage = info.env->GetMethodID(info.classID, "getDeviceFreeStrage", "()I");
    EXPECT_EQ(info.env->CallIntMethod(bridge, storage), 2147483647);
    info.env->DeleteLocalRef(bridge);
    info.env->DeleteLocalRef(info.classID);
}

TEST_F(InProcessVmTest, MissingClassesAndMethodsAreLoggedMissesWithNothingPending) {
    vm().registerStatic("jp/co/quillbern/ClipBoard", "cbCopy", "(Ljava/lang/String;)V",
                        [](JNIEnv*, jobject, const jvalue*) { return device::jni::none(); });
    testing_support::LogCapture log;
    engine::jni::MethodInfo info;
    EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, "jp/co/quillbern/Nowhere", "x", "()V"));
    EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, "jp/co/quillbern/ClipBoard", "cbCopy", "()V"))
        << "the signature is part of the method";
    EXPECT_FALSE(engine::jni::getMethodInfo(info, "jp/co/quillbern/ClipBoard", "cbCopy", "(Ljava/lang/String;)V"))
        << "a static method is no instance method";
    // One problem for each miss: an unknown class, a known method with another signature, and a
    // static method looked up as an instance method.
    EXPECT_EQ(log.problems(), 3u);
    // In JNI a failed lookup raises a Java exception, and most calls are not allowed while one is
    // pending. The helper therefore has to clear it before it returns false.
    EXPECT_FALSE(vm().env()->ExceptionCheck());
    EXPECT_EQ(info.env, nullptr);
}

TEST_F(InProcessVmTest, NoVirtualMachineMeansNoCalls) {
    // Takes away the machine that the fixture provided. The lookup must then fail quietly, without
    // using an environment that doesn't exist.
    engine::jni::setJavaVM(nullptr);
    engine::jni::MethodInfo info;
    EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, "jp/co/quillbern/ClipBoard", "cbCopy", "()V"));
    EXPECT_EQ(engine::jni::getEnv(), nullptr);
}

} // namespace
