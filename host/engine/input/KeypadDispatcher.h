#pragma once
// The back key. A press goes to the listeners registered when it arrived, oldest first; the game's
// back-key stack decides which of them acts.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"

namespace engine {

class Node;

class KeypadDispatcher {
public:
    using Listener = Callback<void()>;

    // Registers `onBack` for `owner`, which is dropped once `owner` dies. Returns a handle for removal.
    int addBackListener(Node* owner, Listener onBack);
    void removeListener(int handle);
    void removeListenersOf(Node* owner);

    void backPressed();

private:
    struct Entry {
        int handle = 0;
        WeakPtr<Node> owner;
        Listener onBack;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    int nextHandle_ = 1;
};

} // namespace engine
