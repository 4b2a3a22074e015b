#pragma once
// Reference counting for engine objects. An object starts with one reference owned by whoever made it;
// `create()` functions hand it to the autorelease pool, which drops that reference at the end of the frame.
#include <cstdint>
#include <memory>

namespace engine {

class Ref;

// Shared by an object and its weak handles; cleared when the object dies.
struct WeakControl {
    Ref* object = nullptr;
};

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Drops one reference and destroys the object when none remain.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    int getReferenceCount() const { return referenceCount_; }

    // The control block that weak handles share. Created on first use.
    const std::shared_ptr<WeakControl>& weakControl();

    // Live engine objects, for leak checks in tests.
    static int liveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    int referenceCount_ = 1;
    std::shared_ptr<WeakControl> weak_;
};

} // namespace engine
