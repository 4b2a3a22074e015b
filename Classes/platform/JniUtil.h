#pragma once
// The calling functions of the device bridges. Each looks its class and method up again through the
// engine's lookup service, turns texts into device strings, deletes every local reference it made, and
// does nothing (empty text, 0 or false) when the method is missing.
#include <cstdint>
#include <string>

class JniUtil {
public:
    // A static "()V" method.
    static void callStaticVoidMethod(const char* classPath, const char* method);
    // An instance "()V" method on the activity object that the class's static `getter` gives.
    static void callVoidMethod(const char* classPath, const char* getter, const char* method);
    // The same with one text argument, "(Ljava/lang/String;)V".
    static void callVoidMethod(const char* classPath, const char* getter, const char* method, const std::string& text);
    // A "()Ljava/lang/String;" or "()I" method called on a fresh instance of the class.
    static std::string getNativeMethodReturnString(const char* classPath, const char* method);
    static int32_t getNativeMethodReturnInt(const char* classPath, const char* method);
    // A static "()Ljava/lang/String;" method.
    static std::string callStaticStringMethod(const char* classPath, const char* method);
    // A static method with two text arguments, "(Ljava/lang/String;Ljava/lang/String;)V".
    static void callStaticVoidMethod(const char* classPath, const char* method, const std::string& first,
                                     const std::string& second);
    // A static "(Ljava/lang/String;Z)V" method.
    static void callStaticVoidMethod(const char* classPath, const char* method, const std::string& text, bool flag);
};

// Static calls by (method, class) with the argument forms the bridges use.
void jniCommonVoidCall(const char* method, const char* classPath);
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text);
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, int32_t number);
void jniCommonVoidCall(const char* method, const char* classPath, const std::string& text, long number);
bool jniCommonBoolCall(const char* method, const char* classPath);
