#include "platform/JniUtil.h"

#include "engine/core/Log.h"
#include "engine/jni/JniHelper.h"

namespace {

using engine::jni::MethodInfo;

constexpr const char* ACTIVITY_GETTER_SIGNATURE = "()Ljava/lang/Object;";

// A device string for the call, deleted when the call is over.
class DeviceString {
public:
    DeviceString(JNIEnv* env, const std::string& text) : env_(env), string_(env->NewStringUTF(text.c_str())) {}
    ~DeviceString() { env_->DeleteLocalRef(string_); }
    DeviceString(const DeviceString&) = delete;
    DeviceString& operator=(const DeviceString&) = delete;
    jstring get() const { return string_; }

private:
    JNIEnv* env_;
    jstring string_;
};

// Runs `call` with the static method when it exists, then deletes the class reference.
template <class Call>
void withStatic(const char* classPath, const char* method, const char* signature, Call call) {
    MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, classPath, method, signature)) return;
    call(info);
    info.env->DeleteLocalRef(info.classID);
}

// The activity object from the class's static getter, or null (logged).
jobject activityOf(const char* classPath, const char* getter) {
    MethodInfo info;
    if (!engine::jni::getStaticMethodInfo(info, classPath, getter, ACTIVITY_GETTER_SIGNATURE)) {
        engine::log::warning("getJavaActivity faild");
        return nullptr;
    }
    jobject activity = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    return activity;
}

// Runs `call` with an instance method on the activity object.
template <class Call>
void withActivity(const char* classPath, const char* getter, const char* method, const char* signature, Call call) {
    jobject activity = activityOf(classPath, getter);
    if (!activity) return;
    MethodInfo info;
    if (engine::jni::getMethodInfo(info, classPath, method, signature)) {
        call(info, activity);
        info.env->DeleteLocalRef(info.classID);
    } else {
        engine::log::warning("java method: none");
    }
    engine::jni::getEnv()->DeleteLocalRef(activity);
}

// Runs `call` with an instance method on a fresh instance of the class.
template <class Result, class Call>
Result withFreshInstance(const char* classPath, const char* method, const char* signature, Result none, Call call) {
    MethodInfo info;
    if (!engine::jni::getMethodInfo(info, classPath, method, signature)) return none;
    Result result = none;
    jmethodID constructor = info.env->GetMethodID(info.classID, "<init>", "()V");
    if (constructor) {
        jobject instance = info.env->NewObject(info.classID, constructor);
        if (instance) {
            result = call(info, instance);
            info.env->DeleteLocalRef(instance);
        }
    } else {
        info.env->ExceptionClear();
    }
    info.env->DeleteLocalRef(info.classID);
    return result;
}

// A copy of a returned device string, which is then deleted.
std::string takeString(JNIEnv* env, jobject answer) {
    auto text = static_cast<jstring>(answer);
    std::string copy = engine::jni::toString(env, text);
    if (text) env->DeleteLocalRef(text);
    return copy;
}

} // namespace

void JniUtil::callStaticVoidMethod(const char* classPath, const char* method) {
    withStatic(classPath, method, "()V",
               [](MethodInfo& info) { info.env->CallStaticVoidMethod(info.classID, info.methodID); });
}

void JniUtil::callVoidMethod(const char* classPath, const char* getter, const char* method) {
    withActivity(classPath, getter, method, "()V",
                 [](MethodInfo& info, jobject activity) { info.env->CallVoidMethod(activity, info.methodID); });
}

void JniUtil::callVoidMethod(const char* classPath, const char* getter, const char* method, const std::string& text) {
    withActivity(classPath, getter, method, "(Ljava/lang/String;)V", [&](MethodInfo& info, jobject activity) {
        DeviceString argument(info.env, text);
        info.env->CallVoidMethod(activity, info.methodID, argument.get());
    });
}

std::string JniUtil::getNativeMethodReturnString(const char* classPath, const char* method) {
    return withFreshInstance(classPath, method, "()Ljava/lang/String;", std::string(),
                             [](MethodInfo& info, jobject instance) {
                                 return takeString(info.env, info.env->CallObjectMethod(instance, info.methodID));
                             });
}

int32_t JniUtil::getNativeMethodReturnInt(const char* classPath, const char* method) {
    return withFreshInstance(classPath, method, "()I", int32_t{0}, [](MethodInfo& info, jobject instance) {
        return static_cast<int32_t>(info.env->CallIntMethod(instance, info.methodID));
    });
}

std::string JniUtil::callStaticStringMethod(const char* classPath, const char* method) {
    std::string result;
    withStatic(classPath, method, "()Ljava/lang/String;", [&](MethodInfo& info) {
        result = takeString(info.env, info.env->CallStaticObjectMethod(info.classID, info.methodID));
    });
    return result;
}

void JniUtil::callStaticVoidMethod(const char* classPath, const char* method, const std::string& first,
                                   const std::string& second) {
    withStatic(classPath, method, "(Ljava/lang/String;Ljava/lang/String;)V", [&](MethodInfo& info) {
        DeviceString a(info.env, first), b(info.env, second);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, a.get(), b.get());
    });
}

void JniUtil::callStaticVoidMethod(const char* classPath, const char* method, const std::string& text, bool flag) {
    withStatic(classPath, method, "(Ljava/lang/String;Z)V", [&](MethodInfo& info) {
        DeviceString argument(info.env, text);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, argument.get(), flag ? JNI_TRUE : JNI_FALSE);
    });
}

void jniCommonVoidCall(const char* method, const char* classPath) { JniUtil::callStaticVoidMethod(classPath, method); }

void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text) {
    withStatic(classPath, method, "(Ljava/lang/String;)V", [&](MethodInfo& info) {
        DeviceString argument(info.env, text);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, argument.get());
    });
}

void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, int32_t number) {
    withStatic(classPath, method, "(Ljava/lang/String;I)V", [&](MethodInfo& info) {
        DeviceString argument(info.env, text);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, argument.get(), static_cast<jint>(number));
    });
}

void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, long number) {
    withStatic(classPath, method, "(Ljava/lang/String;J)V", [&](MethodInfo& info) {
        DeviceString argument(info.env, text);
        info.env->CallStaticVoidMethod(info.classID, info.methodID, argument.get(), static_cast<jlong>(number));
    });
}

bool jniCommonBoolCall(const char* method, const char* classPath) {
    bool answer = false;
    withStatic(classPath, method, "()Z", [&](MethodInfo& info) {
        answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID) == JNI_TRUE;
    });
    return answer;
}
