/*
 * Stores a callback at creation and runs it when the action is updated, passing nothing, the
 * target node, or the node and a data pointer.
 */
#include "engine/actions/CallFunc.h"

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(Callback<void()> call) { return makeAutoreleased<CallFunc>(std::move(call)); }

bool CallFunc::init(Callback<void()> call) {
    call_ = std::move(call);
    return true;
}

void CallFunc::update(float) { call_(); }

CallFuncN* CallFuncN::create(Callback<void(Node*)> call) { return makeAutoreleased<CallFuncN>(std::move(call)); }

bool CallFuncN::init(Callback<void(Node*)> call) {
    call_ = std::move(call);
    return true;
}

// The node is held during the call, which may remove it from its parent.
void CallFuncN::update(float) {
    RefPtr<Node> node = target_;
    call_(node.get());
}

CallFuncND* CallFuncND::create(Callback<void(Node*, void*)> call, void* data) {
    return makeAutoreleased<CallFuncND>(std::move(call), data);
}

bool CallFuncND::init(Callback<void(Node*, void*)> call, void* data) {
    call_ = std::move(call);
    // Clones get the same pointer, so the data must stay valid until the last of them has run.
    data_ = data;
    return true;
}

void CallFuncND::update(float) {
    // Held as in CallFuncN, so the node outlives the call even if the call drops its last other
    // reference.
    RefPtr<Node> node = target_;
    call_(node.get(), data_);
}

} // namespace engine
