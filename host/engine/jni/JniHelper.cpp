/*
 * Turns class, method and signature strings into the ids JNI calls need, on whichever thread asks.
 * The two public lookups share one helper, which gets its environment through getEnv, so setJavaVM
 * has to run before either can succeed.
 */
#include "engine/jni/JniHelper.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine::jni {

namespace {

// Atomic because one thread may store the machine while others read it in getEnv.
std::atomic<JavaVM*> gVm{nullptr};

// Either kind of lookup; `isStatic` picks the id function.
bool lookup(MethodInfo& info, const char* classPath, const char* method, const char* signature, bool isStatic) {
    // Reset first, so a failed lookup leaves three nulls and not the ids of an earlier call.
    info = {};
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass found = env->FindClass(classPath);
    if (!found || env->ExceptionCheck()) {
        // JNI allows very few calls while an exception is pending, so it is cleared before
        // anything else happens.
        env->ExceptionClear();
        log::missing("device class", classPath);
        return false;
    }
    jmethodID id =
        isStatic ? env->GetStaticMethodID(found, method, signature) : env->GetMethodID(found, method, signature);
    if (!id || env->ExceptionCheck()) {
        env->ExceptionClear();
        // No caller receives the class on this path, so its local reference is released here.
        env->DeleteLocalRef(found);
        log::missing("device method", std::string(classPath) + "." + method + signature);
        return false;
    }
    info = {env, found, id};
    return true;
}

} // namespace

void setJavaVM(JavaVM* vm) { gVm = vm; }

JavaVM* getJavaVM() { return gVm; }

JNIEnv* getEnv() {
    JavaVM* vm = gVm;
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread is attached; another state, such as an unsupported version, ends in
    // the log line and null.
    if (state == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return static_cast<JNIEnv*>(env);
    log::error("cannot reach the device side from this thread");
    return nullptr;
}

bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method, const char* signature) {
    return lookup(info, classPath, method, signature, true);
}

bool getMethodInfo(MethodInfo& info, const char* classPath, const char* method, const char* signature) {
    return lookup(info, classPath, method, signature, false);
}

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return "";
    std::string copy(chars);
    // The characters belong to the JVM until released, so the copy is made first.
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}

} // namespace engine::jni
