#pragma once
// The lookup service for calls into the device side: a class path, a method name and a signature give
// the calling thread's environment, the class and the method id. The host hands over the virtual
// machine (a real one, or the desktop's in-process stand-in).
#include <jni.h>

#include <string>

namespace engine::jni {

struct MethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();
// The calling thread's environment, attaching the thread when needed; null without a virtual machine.
JNIEnv* getEnv();

// Fills `info` and gives true when the static method exists; otherwise logs the miss, clears the
// pending exception and gives false. On success the caller deletes `info.classID` (a local reference).
bool getStaticMethodInfo(MethodInfo& info, const char* classPath, const char* method, const char* signature);
// The same for an instance method.
bool getMethodInfo(MethodInfo& info, const char* classPath, const char* method, const char* signature);

// A copy of the string's UTF-8 text; "" for null.
std::string toString(JNIEnv* env, jstring text);

} // namespace engine::jni
