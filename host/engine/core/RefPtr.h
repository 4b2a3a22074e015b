#pragma once
// Owning and weak handles to reference-counted engine objects.
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// Holds one reference for as long as it points at the object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { return *this = other.object_; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        if (object != object_) {
            if (object) object->retain();
            T* old = std::exchange(object_, object);
            if (old) old->release();
        }
        return *this;
    }
    void reset() {
        if (T* old = std::exchange(object_, nullptr)) old->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

// Points at an object without keeping it alive; turns null when the object dies.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) {
        if (object) control_ = static_cast<Ref*>(object)->weakControl();
    }
    T* get() const { return control_ && control_->object ? static_cast<T*>(control_->object) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { control_.reset(); }

private:
    std::shared_ptr<WeakControl> control_;
};

// Makes an object with `new`, runs its `init(args...)` and hands it back autoreleased, or null when
// `init` fails. The two-phase creation of every engine object; `T` has a public default constructor
// and a protected destructor.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// The same for a class whose constructor takes the arguments and cannot fail.
template <class T, class... Args>
T* makeAutoreleasedFrom(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

} // namespace engine
