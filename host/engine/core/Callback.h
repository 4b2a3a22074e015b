#pragma once
// One callback type for the whole engine: made from a lambda, or from (target, &Class::method).
// The member form keeps its target alive while the callback exists; `Callback::weak` instead drops the
// call once the target has died. Either way a callback never calls a dead object.
#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/RefPtr.h"

namespace engine {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, F&, Args...>) Callback(F fn)
        : fn_(std::move(fn)) {}

    template <class T, class Base>
    requires std::derived_from<T, Base> && std::derived_from<T, Ref> Callback(T* target, R (Base::*method)(Args...))
        : keep_(target) {
        if (target)
            fn_ = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
    }

    // Calls nothing (and gives R{}) once `target` has died.
    template <class T, class Base>
    requires std::derived_from<T, Base> && std::derived_from<T, Ref>
    static Callback weak(T* target, R (Base::*method)(Args...)) {
        Callback callback;
        WeakPtr<T> handle(target);
        callback.fn_ = [handle, method](Args... args) -> R {
            if (T* alive = handle.get()) return (alive->*method)(std::forward<Args>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
        return callback;
    }

    R operator()(Args... args) const {
        if (!fn_) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return fn_(std::forward<Args>(args)...);
    }

    // The same call without keeping the target alive: it calls nothing once the target has died.
    Callback weakened() const {
        if (!keep_) return *this;
        Callback callback;
        WeakPtr<Ref> handle(keep_.get());
        callback.fn_ = [handle, fn = fn_](Args... args) -> R {
            if (handle.get()) return fn(std::forward<Args>(args)...);
            if constexpr (!std::is_void_v<R>) return R{};
        };
        return callback;
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    // The kept target of the member form, or null.
    Ref* target() const { return keep_.get(); }

private:
    std::function<R(Args...)> fn_;
    RefPtr<Ref> keep_;
};

} // namespace engine
