/*
 * Implements the shared calls from native code into Java classes. A method is found by class path,
 * name and signature, called, and any exception it raised is cleared before its answer is used.
 * Instance methods run either on a newly built object, through withFreshInstance, or on the
 * activity object that activityOf fetches. LocalRefs deletes the references at the end of a scope,
 * after the answer has become a native value.
 */
#include "platform/JniUtil.h"

#include "engine/core/Log.h"

namespace platform::jni_call {

namespace {
// The return type is part of the lookup, so the getter must be declared in Java as returning
// Object, not the activity's own class.
constexpr const char* ACTIVITY_GETTER_SIGNATURE = "()Ljava/lang/Object;";
} // namespace

bool clearThrown(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    // JNI permits very few calls while an exception is pending, so it is cleared before anything
    // else happens.
    env->ExceptionClear();
    engine::log::warning("a device call threw");
    return true;
}

// The caller owns the returned local reference and must delete it, as callActivityVoid does on
// both of its paths.
jobject activityOf(const char* classPath, const char* getter) {
    engine::jni::MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, classPath, getter, ACTIVITY_GETTER_SIGNATURE)) {
        engine::log::warning("getJavaActivity faild");
        return nullptr;
    }
    jobject activity = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    // After a throw the returned value means nothing; null makes callActivityVoid stop.
    if (platform::jni_call::clearThrown(info.env)) activity = nullptr;
    info.env->DeleteLocalRef(info.classID);
    return activity;
}

void logMissingActivityMethod() { engine::log::warning("java method: none"); }

} // namespace platform::jni_call

namespace {

using engine::jni::MethodInfo;
using platform::jni_call::clearThrown;
using platform::jni_call::LocalRefs;

// Runs `call` on a fresh instance of the class when the method exists; `none` otherwise.
template <class Result, class Call>
Result withFreshInstance(const char* classPath, const char* method, const char* signature, Result none, Call call) {
    MethodInfo info;
    if (!engine::jni::getMethodInfo(info, classPath, method, signature)) return none;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    jmethodID constructor = info.env->GetMethodID(info.classID, "<init>", "()V");
    if (!constructor) {
        // A failed GetMethodID leaves an exception pending, which would spoil the next JNI call.
        // The class therefore needs a constructor without arguments.
        info.env->ExceptionClear();
        return none;
    }
    jobject instance = refs.keep(info.env->NewObject(info.classID, constructor));
    // The exception test comes first so that a throwing constructor is cleared even though its
    // instance is null.
    if (clearThrown(info.env) || !instance) return none;
    return call(info, instance);
}

// A copy of a returned device string, which is then deleted; "" when the call threw.
std::string takeString(JNIEnv* env, jobject answer) {
    // The answer is evaluated before this function is entered, so an exception from that call is
    // already pending here and must be cleared before the string is read.
    LocalRefs refs(env);
    if (clearThrown(env)) return "";
    return engine::jni::toString(env, static_cast<jstring>(refs.keep(answer)));
}

} // namespace

void JniUtil::callStaticVoidMethod(const char* classPath, const char* method) {
    callStaticVoid(classPath, method, "()V");
}

void JniUtil::callVoidMethod(const char* classPath, const char* getter, const char* method) {
    callActivityVoid(classPath, getter, method, "()V");
}

std::string JniUtil::getNativeMethodReturnString(const char* classPath, const char* method) {
    return withFreshInstance(classPath, method, "()Ljava/lang/String;", std::string(),
                             [](MethodInfo& info, jobject instance) {
                                 return takeString(info.env, info.env->CallObjectMethod(instance, info.methodID));
                             });
}

int32_t JniUtil::getNativeMethodReturnInt(const char* classPath, const char* method) {
    // The typed zero fixes the template's result type. A missing method, a failed construction and
    // a throw all give 0, which a caller cannot tell from a real 0.
    return withFreshInstance(classPath, method, "()I", int32_t{0}, [](MethodInfo& info, jobject instance) {
        const jint answer = info.env->CallIntMethod(instance, info.methodID);
        return clearThrown(info.env) ? int32_t{0} : static_cast<int32_t>(answer);
    });
}

std::string JniUtil::callStaticStringMethod(const char* classPath, const char* method) {
    MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, classPath, method, "()Ljava/lang/String;")) return "";
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    return takeString(info.env, info.env->CallStaticObjectMethod(info.classID, info.methodID));
}

void jniCommonVoidCall(const char* method, const char* classPath) { JniUtil::callStaticVoid(classPath, method, "()V"); }

// The order here is method then class, the reverse of JniUtil's; both are plain C strings, so the
// compiler does not notice a swap.
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text) {
    JniUtil::callStaticVoid(classPath, method, "(Ljava/lang/String;)V", text);
}

void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, int32_t number) {
    JniUtil::callStaticVoid(classPath, method, "(Ljava/lang/String;I)V", text, number);
}

// The type of the number picks the overload: int32_t asks for an \"I\" method, long for a \"J\"
// one. argument() widens the long to jlong, because \"J\" needs 64 bits even where long has 32.
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, long number) {
    JniUtil::callStaticVoid(classPath, method, "(Ljava/lang/String;J)V", text, number);
}

bool jniCommonBoolCall(const char* method, const char* classPath) {
    MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, classPath, method, "()Z")) return false;
    LocalRefs refs(info.env);
    refs.keep(info.classID);
    const jboolean answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    // clearThrown runs first, so an exception is cleared whatever the answer holds.
    return !clearThrown(info.env) && answer == JNI_TRUE;
}
