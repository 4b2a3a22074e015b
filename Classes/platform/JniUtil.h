#pragma once
// The calling functions of the device bridges. Each looks its class and method up again through the
// engine's lookup service, turns texts into device strings, deletes every local reference it made, and
// does nothing (empty text, 0 or false) when the method is missing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/jni/JniHelper.h"

namespace platform::jni_call {

// Local references made for one call, deleted when it is over.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    ~LocalRefs() {
        for (jobject ref : refs_) env_->DeleteLocalRef(ref);
    }
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;
    JNIEnv* env() const { return env_; }
    template <class T>
    T keep(T ref) {
        if (ref) refs_.push_back(ref);
        return ref;
    }

private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
};

// Native values as JNI arguments.
inline jstring argument(LocalRefs& refs, const std::string& text) {
    return refs.keep(refs.env()->NewStringUTF(text.c_str()));
}
inline jint argument(LocalRefs&, int32_t value) { return value; }
inline jlong argument(LocalRefs&, long value) { return static_cast<jlong>(value); }
inline jboolean argument(LocalRefs&, bool value) { return value ? JNI_TRUE : JNI_FALSE; }
inline jdouble argument(LocalRefs&, double value) { return value; }

// True when the device call just made threw: the exception is logged and cleared, so that the next
// call starts clean, and the call's answer is to be ignored.
bool clearThrown(JNIEnv* env);

// The activity object from the class's static getter, or null (logged).
jobject activityOf(const char* classPath, const char* getter);
void logMissingActivityMethod();

} // namespace platform::jni_call

class JniUtil {
public:
    // A static "()V" method.
    static void callStaticVoidMethod(const char* classPath, const char* method);
    // An instance "()V" method on the activity object that the class's static `getter` gives.
    static void callVoidMethod(const char* classPath, const char* getter, const char* method);
    // A "()Ljava/lang/String;" or "()I" method called on a fresh instance of the class.
    static std::string getNativeMethodReturnString(const char* classPath, const char* method);
    static int32_t getNativeMethodReturnInt(const char* classPath, const char* method);
    // A static "()Ljava/lang/String;" method.
    static std::string callStaticStringMethod(const char* classPath, const char* method);

    // A static void method of any signature.
    template <class... Args>
    static void callStaticVoid(const char* classPath, const char* method, const char* signature, const Args&... args) {
        engine::jni::MethodInfo info;
        if (!engine::jni::getStaticMethodInfo(info, classPath, method, signature)) return;
        {
            platform::jni_call::LocalRefs refs(info.env);
            refs.keep(info.classID);
            info.env->CallStaticVoidMethod(info.classID, info.methodID, platform::jni_call::argument(refs, args)...);
            platform::jni_call::clearThrown(info.env);
        }
    }

    // A void instance method of any signature on the activity object.
    template <class... Args>
    static void callActivityVoid(const char* classPath, const char* getter, const char* method, const char* signature,
                                 const Args&... args) {
        jobject activity = platform::jni_call::activityOf(classPath, getter);
        if (!activity) return;
        engine::jni::MethodInfo info;
        if (!engine::jni::getMethodInfo(info, classPath, method, signature)) {
            platform::jni_call::logMissingActivityMethod();
            engine::jni::getEnv()->DeleteLocalRef(activity);
            return;
        }
        platform::jni_call::LocalRefs refs(info.env);
        refs.keep(info.classID);
        refs.keep(activity);
        info.env->CallVoidMethod(activity, info.methodID, platform::jni_call::argument(refs, args)...);
        platform::jni_call::clearThrown(info.env);
    }
};

// Static calls by (method, class) with the argument forms the bridges use.
void jniCommonVoidCall(const char* method, const char* classPath);
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text);
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, int32_t number);
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, long number);
bool jniCommonBoolCall(const char* method, const char* classPath);
