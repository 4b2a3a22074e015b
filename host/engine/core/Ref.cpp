/*
 * Counts references and destroys an object at zero, clearing the control block that its weak
 * handles share.
 */
#include "engine/core/Ref.h"

#include <cassert>

#include "engine/core/AutoreleasePool.h"

namespace engine {

namespace {
int gLiveRefs = 0;
}

Ref::Ref() { ++gLiveRefs; }

Ref::~Ref() {
    --gLiveRefs;
    // The block outlives the object while handles share it, so they read null, not a freed
    // address.
    if (weak_) weak_->object = nullptr;
}

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a dead object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a dead object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    // No retain here: the reference passes to the pool.
    AutoreleasePool::current().add(this);
    return this;
}

const std::shared_ptr<WeakControl>& Ref::weakControl() {
    if (!weak_) {
        weak_ = std::make_shared<WeakControl>();
        weak_->object = this;
    }
    return weak_;
}

int Ref::liveCount() { return gLiveRefs; }

} // namespace engine
