#pragma once
// The desktop's stand-in for the device side's virtual machine: a small JNI function table that
// dispatches calls by class path, method name and signature to C++ handlers. Only what the game's
// bridges use is there; any other JNI function stops the program with its name.
#include <jni.h>

#include <functional>
#include <memory>
#include <string>

namespace device::jni {

// A call's arguments in signature order, and its answer.
using Handler = std::function<jvalue(JNIEnv* env, jobject self, const jvalue* args)>;

class InProcessVm {
public:
    static InProcessVm& instance();

    JavaVM* vm();
    JNIEnv* env();

    // A static method; its class exists from now on.
    void registerStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                        Handler handler);
    // An instance method; its class gains a constructor without arguments.
    void registerInstance(const std::string& classPath, const std::string& method, const std::string& signature,
                          Handler handler);
    // Forgets every class and method (tests).
    void clear();

    // Device strings for handlers.
    jstring newString(const std::string& utf8);
    std::string text(jstring string);
    // Local references alive now: every call of the game must delete what it made.
    std::size_t liveReferences() const;

    ~InProcessVm();

private:
    InProcessVm();
    void add(const std::string& classPath, const std::string& method, const std::string& signature, Handler handler,
             bool isStatic);
    struct State;
    std::unique_ptr<State> state_;
    friend struct Table;
};

// Shorthands for handlers' answers.
inline jvalue none() { return jvalue{}; }
inline jvalue boolean(bool value) {
    jvalue v{};
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return v;
}
inline jvalue integer(jint value) {
    jvalue v{};
    v.i = value;
    return v;
}
inline jvalue object(jobject value) {
    jvalue v{};
    v.l = value;
    return v;
}

} // namespace device::jni
