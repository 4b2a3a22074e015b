#pragma once
// A plain value as a reference-counted object, for payloads and dictionaries that hold objects.
#include <string>

#include "engine/core/RefPtr.h"

namespace engine {

template <class T>
class Boxed : public Ref {
public:
    static Boxed* create(T value) { return makeAutoreleased<Boxed>(std::move(value)); }
    bool init(T value) {
        value_ = std::move(value);
        return true;
    }
    const T& getValue() const { return value_; }

    Boxed() = default;

protected:
    ~Boxed() override = default;

private:
    T value_{};
};

using Integer = Boxed<int>;
using Bool = Boxed<bool>;
using Double = Boxed<double>;
using String = Boxed<std::string>;

} // namespace engine
