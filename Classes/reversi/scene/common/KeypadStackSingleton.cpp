/*
 * Keeps an ordered list of nodes, without duplicates, whose last element is the current receiver
 * of the back key. The list holds plain pointers, so a node must be cleared from it before it is
 * destroyed. When the top node leaves, the one pushed before it takes over.
 */
#include "reversi/scene/common/KeypadStackSingleton.h"

#include <algorithm>
#include <memory>

namespace reversi::scene::common {

namespace {
std::unique_ptr<KeypadStackSingleton>& instance() {
    static std::unique_ptr<KeypadStackSingleton> stack;
    return stack;
}
} // namespace

KeypadStackSingleton* KeypadStackSingleton::GetInstance() {
    if (!instance()) instance() = std::make_unique<KeypadStackSingleton>();
    return instance().get();
}

// Pointers from an earlier GetInstance dangle after this; the next call builds an empty stack.
void KeypadStackSingleton::Destroy() { instance().reset(); }

void KeypadStackSingleton::pushToStack(engine::Node* node) {
    if (!node || contains(node)) return;
    stack_.push_back(node);
}

void KeypadStackSingleton::clearFromStack(engine::Node* node) {
    auto found = std::find(stack_.begin(), stack_.end(), node);
    if (found != stack_.end()) stack_.erase(found);
}

engine::Node* KeypadStackSingleton::getTop() const { return stack_.empty() ? nullptr : stack_.back(); }

bool KeypadStackSingleton::contains(const engine::Node* node) const {
    return std::find(stack_.begin(), stack_.end(), node) != stack_.end();
}

} // namespace reversi::scene::common
