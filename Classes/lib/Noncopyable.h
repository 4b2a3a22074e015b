#pragma once

namespace lib {

// Base of singletons and managers that must never be copied or assigned.
class Noncopyable {
public:
    Noncopyable() = default;
    virtual ~Noncopyable() = default;
    Noncopyable(const Noncopyable&) = delete;
    Noncopyable& operator=(const Noncopyable&) = delete;
};

} // namespace lib
