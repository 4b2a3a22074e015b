/*
 * Runs the back-key callbacks in order of registration. Removal just marks an entry, and the next
 * press sweeps out marked and ownerless ones before it delivers, so a callback may remove
 * listeners during delivery.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

int KeypadDispatcher::addBackListener(Node* owner, Listener onBack) {
    entries_.push_back(Entry{nextHandle_, WeakPtr<Node>(owner), std::move(onBack), false});
    return nextHandle_++;
}

void KeypadDispatcher::removeListener(int handle) {
    for (Entry& entry : entries_)
        if (entry.handle == handle) entry.removed = true;
}

void KeypadDispatcher::removeListenersOf(Node* owner) {
    for (Entry& entry : entries_)
        if (entry.owner.get() == owner) entry.removed = true;
}

void KeypadDispatcher::backPressed() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed || !e.owner.get(); }),
        entries_.end());
    // Handles of the listeners present when the press arrived; later ones wait for the next press.
    std::vector<int> snapshot;
    for (const Entry& entry : entries_) snapshot.push_back(entry.handle);
    for (int handle : snapshot) {
        // Looked up again by handle, since an earlier callback may have added entries and moved
        // the vector's storage.
        auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == handle; });
        if (found == entries_.end() || found->removed) continue;
        Node* owner = found->owner.get();
        if (!owner || !owner->isRunning()) continue;
        // The callback may release its owner or grow entries_, so the node and a copy of the
        // callback are held until it returns.
        RefPtr<Node> keep(owner);
        Listener onBack = found->onBack;
        onBack();
    }
}

} // namespace engine
