/*
 * Answers JNI calls inside the process with C++ handlers. Registration stores a Method under its
 * class path, name and signature; the lookup functions hand out that Method's address as the
 * method id, and the Call functions turn their arguments into jvalues and pass them through
 * dispatch to the handler. References are heap Objects, kept in State::live until DeleteLocalRef
 * drops them. One mutex guards the method tables and the live set. Register before ids are looked
 * up, because registering the same method again replaces the Method an id points at.
 */
#include "device/jni/InProcessVm.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <type_traits>
#include <vector>

namespace device::jni {

namespace {

// What a reference points at.
struct Object {
    // An Instance carries its class path in text too, which is how GetObjectClass names its class.
    enum class E_Kind { Class, String, Instance };
    E_Kind kind;
    std::string text; // the class path, or the string's UTF-8
};

struct Method {
    std::string classPath;
    std::string name;
    std::string signature;
    bool isStatic = false;
    Handler handler;
    std::string argumentTypes; // one letter per argument: Z B C S I J F D, L for objects and arrays
};

// Kept per thread although all threads share one JNIEnv, so a failed lookup on one thread does not
// show on another. It stays set until ExceptionClear; a later lookup that succeeds does not reset
// it.
thread_local bool tPendingException = false;

// Writes one letter per argument between the parentheses: "(I[JLjava/lang/String;Z)V" gives
// "ILLZ", as arrays and objects both become L. The return type is not kept, because the Call
// function used decides how the answer is read.
std::string parseArgumentTypes(const std::string& signature) {
    std::string types;
    for (std::size_t i = 1; i < signature.size() && signature[i] != ')'; ++i) {
        char c = signature[i];
        if (c == '[') {
            while (signature[i] == '[') ++i;
            c = 'L';
            // An array of objects runs on to its semicolon; for a primitive element i already
            // rests on the single letter.
            if (signature[i] == 'L') i = signature.find(';', i);
        } else if (c == 'L') {
            i = signature.find(';', i);
        }
        types += c;
        // Without a semicolon find gives npos, and the loop's increment would wrap i to 0 and scan
        // the signature again.
        if (i == std::string::npos) break;
    }
    return types;
}

} // namespace

struct InProcessVm::State {
    // Not recursive: make, find and drop lock it themselves, so a caller must not hold it when
    // calling them.
    mutable std::mutex mutex;
    std::map<std::string, std::unique_ptr<Method>> methods; // by class, name and signature
    std::set<std::string> classes;
    std::set<Object*> live;
    JNINativeInterface_ envTable{};
    JNIInvokeInterface_ vmTable{};
    JNIEnv_ env{};
    JavaVM_ vm{};

    // The newline keeps the parts apart: class "a" with method "bc" and class "ab" with method "c"
    // get different keys.
    static std::string key(const std::string& classPath, const std::string& name, const std::string& signature) {
        return classPath + '\n' + name + '\n' + signature;
    }
    // Makes a new reference each time, even for a class already referred to; whoever receives the
    // handle ends it with DeleteLocalRef.
    jobject make(Object::E_Kind kind, std::string text) {
        auto* object = new Object{kind, std::move(text)};
        std::lock_guard lock(mutex);
        live.insert(object);
        return reinterpret_cast<jobject>(object);
    }
    // Searches by address first, so a null or unknown handle gives null without being read. The
    // lock ends on return, so the result holds only until someone drops the reference.
    Object* find(jobject handle) const {
        std::lock_guard lock(mutex);
        auto* object = reinterpret_cast<Object*>(handle);
        return live.count(object) ? object : nullptr;
    }
    void drop(jobject handle) {
        auto* object = reinterpret_cast<Object*>(handle);
        std::lock_guard lock(mutex);
        if (live.erase(object)) delete object;
    }
};

// The JNI functions, as plain functions for the tables.
struct Table {
    static InProcessVm::State& state() { return *InProcessVm::instance().state_; }

    [[noreturn]] static void unsupported() {
        std::fprintf(stderr, "the desktop device side does not offer this JNI function\n");
        std::abort();
    }

    static jint GetVersion(JNIEnv*) { return JNI_VERSION_1_6; }

    static jclass FindClass(JNIEnv*, const char* name) {
        {
            // The lock ends with this block because make takes the same mutex.
            std::lock_guard lock(state().mutex);
            if (!state().classes.count(name)) {
                tPendingException = true;
                return nullptr;
            }
        }
        return static_cast<jclass>(state().make(Object::E_Kind::Class, name));
    }

    static jboolean ExceptionCheck(JNIEnv*) { return tPendingException ? JNI_TRUE : JNI_FALSE; }
    static void ExceptionClear(JNIEnv*) { tPendingException = false; }
    static void ExceptionDescribe(JNIEnv*) {}
    static jthrowable ExceptionOccurred(JNIEnv*) { return nullptr; }

    static void DeleteLocalRef(JNIEnv*, jobject handle) {
        if (handle) state().drop(handle);
    }
    static jint EnsureLocalCapacity(JNIEnv*, jint) { return JNI_OK; }
    static jboolean IsSameObject(JNIEnv*, jobject a, jobject b) { return a == b ? JNI_TRUE : JNI_FALSE; }

    static jclass GetObjectClass(JNIEnv*, jobject handle) {
        Object* object = state().find(handle);
        return object ? static_cast<jclass>(state().make(Object::E_Kind::Class, object->text)) : nullptr;
    }

    // Needs an exact match of class, name and signature, with no search through superclasses, and
    // the method must have been registered as the kind asked for, static or instance. Otherwise it
    // leaves an exception pending and gives null. The owner is found before locking, since find
    // locks too.
    static jmethodID lookup(jclass cls, const char* name, const char* signature, bool isStatic) {
        Object* owner = state().find(cls);
        if (!owner) {
            tPendingException = true;
            return nullptr;
        }
        std::lock_guard lock(state().mutex);
        auto found = state().methods.find(InProcessVm::State::key(owner->text, name, signature));
        if (found == state().methods.end() || found->second->isStatic != isStatic) {
            tPendingException = true;
            return nullptr;
        }
        return reinterpret_cast<jmethodID>(found->second.get());
    }
    static jmethodID GetMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
        return lookup(cls, name, signature, false);
    }
    static jmethodID GetStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* signature) {
        return lookup(cls, name, signature, true);
    }

    // A va_list does not carry its types, so they come from the signature. The native code must
    // pass exactly those arguments in that order, or the ones that follow are misread.
    static std::vector<jvalue> fromList(jmethodID id, va_list list) {
        const auto* method = reinterpret_cast<const Method*>(id);
        std::vector<jvalue> values(method->argumentTypes.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            switch (method->argumentTypes[i]) {
            case 'J': values[i].j = va_arg(list, jlong); break;
            // Variable arguments promote float to double and the small integer types to int, so
            // they are read in the wider type and narrowed where needed.
            case 'F': values[i].f = static_cast<jfloat>(va_arg(list, double)); break;
            case 'D': values[i].d = va_arg(list, double); break;
            case 'L': values[i].l = va_arg(list, jobject); break;
            case 'Z': values[i].z = static_cast<jboolean>(va_arg(list, int)); break;
            default: values[i].i = va_arg(list, int); break;
            }
        }
        return values;
    }

    // The Call and NewObject variants all end here. A constructor needs no handler: it makes an
    // Instance named by its class path. No lock is held while a handler runs, so it may make
    // strings or call other functions of the table.
    static jvalue dispatch(JNIEnv* env, jobject self, jmethodID id, const jvalue* args) {
        const auto* method = reinterpret_cast<const Method*>(id);
        if (!method) unsupported();
        if (method->name == "<init>") return object(state().make(Object::E_Kind::Instance, method->classPath));
        return method->handler(env, self, args);
    }

    // Reads the union member that fits the called function: CallIntMethod reads i, so its handler
    // must answer with integer(). Object types take the last branch.
    template <class R>
    static R as(jvalue value) {
        if constexpr (std::is_void_v<R>)
            return;
        else if constexpr (std::is_same_v<R, jboolean>)
            return value.z;
        else if constexpr (std::is_same_v<R, jint>)
            return value.i;
        else if constexpr (std::is_same_v<R, jlong>)
            return value.j;
        else
            return static_cast<R>(value.l);
    }

    template <class R, class Self>
    static R callA(JNIEnv* env, Self self, jmethodID id, const jvalue* args) {
        return as<R>(dispatch(env, self, id, args));
    }
    // The values live only until the call returns, so a handler must copy an argument it needs
    // later.
    template <class R, class Self>
    static R callV(JNIEnv* env, Self self, jmethodID id, va_list list) {
        const std::vector<jvalue> values = fromList(id, list);
        return as<R>(dispatch(env, self, id, values.data()));
    }
    template <class R, class Self>
    static R call(JNIEnv* env, Self self, jmethodID id, ...) {
        va_list list;
        va_start(list, id);
        const std::vector<jvalue> values = fromList(id, list);
        va_end(list);
        return as<R>(dispatch(env, self, id, values.data()));
    }

    static jstring NewStringUTF(JNIEnv*, const char* text) {
        return static_cast<jstring>(state().make(Object::E_Kind::String, text ? text : ""));
    }
    static jsize GetStringUTFLength(JNIEnv*, jstring handle) {
        Object* object = state().find(handle);
        return object ? static_cast<jsize>(object->text.size()) : 0;
    }
    // Points into the Object itself, so the text holds until the string's reference is deleted,
    // and ReleaseStringUTFChars has nothing to free.
    static const char* GetStringUTFChars(JNIEnv*, jstring handle, jboolean* isCopy) {
        if (isCopy) *isCopy = JNI_FALSE;
        Object* object = state().find(handle);
        return object ? object->text.c_str() : nullptr;
    }
    static void ReleaseStringUTFChars(JNIEnv*, jstring, const char*) {}

    static jint GetEnv(JavaVM*, void** env, jint) {
        *env = &state().env;
        return JNI_OK;
    }
    static jint AttachCurrentThread(JavaVM*, void** env, void*) {
        *env = &state().env;
        return JNI_OK;
    }
    static jint DetachCurrentThread(JavaVM*) { return JNI_OK; }
    static jint DestroyJavaVM(JavaVM*) { return JNI_OK; }

    // Works on the State passed in, because it runs inside the constructor, when instance() is not
    // finished and state() cannot be used.
    static void fill(InProcessVm::State& s) {
        // Every slot first stops the program, then the functions on offer replace theirs.
        void** slots = reinterpret_cast<void**>(&s.envTable);
        // JNI reserves the first four slots, which hold no functions, so they stay null.
        for (std::size_t i = 4; i < sizeof(s.envTable) / sizeof(void*); ++i)
            slots[i] = reinterpret_cast<void*>(&unsupported);
        JNINativeInterface_& t = s.envTable;
        t.GetVersion = GetVersion;
        t.FindClass = FindClass;
        t.ExceptionCheck = ExceptionCheck;
        t.ExceptionClear = ExceptionClear;
        t.ExceptionDescribe = ExceptionDescribe;
        t.ExceptionOccurred = ExceptionOccurred;
        t.DeleteLocalRef = DeleteLocalRef;
        t.EnsureLocalCapacity = EnsureLocalCapacity;
        t.IsSameObject = IsSameObject;
        t.GetObjectClass = GetObjectClass;
        t.GetMethodID = GetMethodID;
        t.GetStaticMethodID = GetStaticMethodID;
        // One call in three shapes: "...", a va_list and a jvalue array. The C++ wrappers in jni.h
        // forward their variable arguments to the V form, so that one must be filled too.
        t.NewObject = call<jobject, jclass>;
        t.NewObjectV = callV<jobject, jclass>;
        t.NewObjectA = callA<jobject, jclass>;
        t.CallObjectMethod = call<jobject, jobject>;
        t.CallObjectMethodV = callV<jobject, jobject>;
        t.CallObjectMethodA = callA<jobject, jobject>;
        t.CallBooleanMethod = call<jboolean, jobject>;
        t.CallBooleanMethodV = callV<jboolean, jobject>;
        t.CallBooleanMethodA = callA<jboolean, jobject>;
        t.CallIntMethod = call<jint, jobject>;
        t.CallIntMethodV = callV<jint, jobject>;
        t.CallIntMethodA = callA<jint, jobject>;
        t.CallLongMethod = call<jlong, jobject>;
        t.CallLongMethodV = callV<jlong, jobject>;
        t.CallLongMethodA = callA<jlong, jobject>;
        t.CallVoidMethod = call<void, jobject>;
        t.CallVoidMethodV = callV<void, jobject>;
        t.CallVoidMethodA = callA<void, jobject>;
        t.CallStaticObjectMethod = call<jobject, jclass>;
        t.CallStaticObjectMethodV = callV<jobject, jclass>;
        t.CallStaticObjectMethodA = callA<jobject, jclass>;
        t.CallStaticBooleanMethod = call<jboolean, jclass>;
        t.CallStaticBooleanMethodV = callV<jboolean, jclass>;
        t.CallStaticBooleanMethodA = callA<jboolean, jclass>;
        t.CallStaticIntMethod = call<jint, jclass>;
        t.CallStaticIntMethodV = callV<jint, jclass>;
        t.CallStaticIntMethodA = callA<jint, jclass>;
        t.CallStaticLongMethod = call<jlong, jclass>;
        t.CallStaticLongMethodV = callV<jlong, jclass>;
        t.CallStaticLongMethodA = callA<jlong, jclass>;
        t.CallStaticVoidMethod = call<void, jclass>;
        t.CallStaticVoidMethodV = callV<void, jclass>;
        t.CallStaticVoidMethodA = callA<void, jclass>;
        t.NewStringUTF = NewStringUTF;
        t.GetStringUTFLength = GetStringUTFLength;
        t.GetStringUTFChars = GetStringUTFChars;
        t.ReleaseStringUTFChars = ReleaseStringUTFChars;
        // env and vm only point at tables in the same State, which therefore must not move.
        s.env.functions = &s.envTable;
        s.vmTable.GetEnv = GetEnv;
        s.vmTable.AttachCurrentThread = AttachCurrentThread;
        s.vmTable.AttachCurrentThreadAsDaemon = AttachCurrentThread;
        s.vmTable.DetachCurrentThread = DetachCurrentThread;
        s.vmTable.DestroyJavaVM = DestroyJavaVM;
        s.vm.functions = &s.vmTable;
    }
};

InProcessVm& InProcessVm::instance() {
    static InProcessVm vm;
    return vm;
}

InProcessVm::InProcessVm() : state_(std::make_unique<State>()) { Table::fill(*state_); }

InProcessVm::~InProcessVm() {
    for (Object* object : state_->live) delete object;
}

JavaVM* InProcessVm::vm() { return &state_->vm; }

JNIEnv* InProcessVm::env() { return &state_->env; }

void InProcessVm::registerStatic(const std::string& classPath, const std::string& method, const std::string& signature,
                                 Handler handler) {
    add(classPath, method, signature, std::move(handler), true);
}

// Each instance method adds the constructor again and replaces the earlier entry, so a constructor
// id should be looked up after the class's last registration. Its empty handler is not called, as
// dispatch goes by the name.
void InProcessVm::registerInstance(const std::string& classPath, const std::string& method,
                                   const std::string& signature, Handler handler) {
    add(classPath, method, signature, std::move(handler), false);
    add(classPath, "<init>", "()V", {}, false);
}

void InProcessVm::add(const std::string& classPath, const std::string& method, const std::string& signature,
                      Handler handler, bool isStatic) {
    std::lock_guard lock(state_->mutex);
    state_->classes.insert(classPath);
    state_->methods[State::key(classPath, method, signature)] = std::make_unique<Method>(
        Method{classPath, method, signature, isStatic, std::move(handler), parseArgumentTypes(signature)});
}

// References stay alive, but ids looked up earlier now point at freed Methods and must be looked
// up again.
void InProcessVm::clear() {
    std::lock_guard lock(state_->mutex);
    state_->methods.clear();
    state_->classes.clear();
}

jstring InProcessVm::newString(const std::string& utf8) { return Table::NewStringUTF(env(), utf8.c_str()); }

// Copies the text and leaves the reference to its owner; a null or unknown reference gives an
// empty string.
std::string InProcessVm::text(jstring string) {
    const char* chars = Table::GetStringUTFChars(env(), string, nullptr);
    return chars ? chars : "";
}

std::size_t InProcessVm::liveReferences() const {
    std::lock_guard lock(state_->mutex);
    return state_->live.size();
}

} // namespace device::jni
