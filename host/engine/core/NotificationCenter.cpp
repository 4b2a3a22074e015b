#include "engine/core/NotificationCenter.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<NotificationCenter>& slot() {
    static std::unique_ptr<NotificationCenter> center;
    return center;
}
} // namespace

NotificationCenter& NotificationCenter::getInstance() {
    auto& center = slot();
    if (!center) center = std::make_unique<NotificationCenter>();
    return *center;
}

void NotificationCenter::reset() { slot().reset(); }

NotificationCenter::Entry* NotificationCenter::find(Ref* observer, const std::string& name) {
    for (Entry& entry : entries_)
        if (!entry.removed && entry.observer == observer && entry.name == name && !entry.orphaned()) return &entry;
    return nullptr;
}

bool NotificationCenter::Entry::orphaned() const { return observer && alive.get() != observer; }

void NotificationCenter::addObserver(Ref* observer, const std::string& name, Handler handler) {
    if (find(observer, name)) return;
    // Entries of observers that died without leaving go now, so that they cannot pile up.
    for (Entry& entry : entries_) {
        if (!entry.removed && entry.orphaned()) {
            entry.removed = true;
            dirty_ = true;
        }
    }
    compact();
    entries_.push_back(Entry{nextId_++, observer, WeakPtr<Ref>(observer), name, handler.weakened(), false});
}

void NotificationCenter::removeObserver(Ref* observer, const std::string& name) {
    if (Entry* entry = find(observer, name)) {
        entry->removed = true;
        dirty_ = true;
    }
    compact();
}

void NotificationCenter::removeAllObservers(Ref* observer) {
    for (Entry& entry : entries_) {
        if (entry.observer == observer) {
            entry.removed = true;
            dirty_ = true;
        }
    }
    compact();
}

bool NotificationCenter::hasObserver(Ref* observer, const std::string& name) const {
    return const_cast<NotificationCenter*>(this)->find(observer, name) != nullptr;
}

std::size_t NotificationCenter::observerCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed && !e.orphaned(); }));
}

void NotificationCenter::postNotification(const std::string& name, Ref* payload) {
    // Ids, not positions: handlers may add and remove entries, and nested posts may compact nothing
    // until the outermost one ends.
    std::vector<uint64_t> snapshot;
    for (const Entry& entry : entries_)
        if (!entry.removed && entry.name == name) snapshot.push_back(entry.id);
    if (snapshot.empty()) return;
    ++posting_;
    for (uint64_t id : snapshot) deliver(id, payload);
    --posting_;
    compact();
}

bool NotificationCenter::deliver(uint64_t id, Ref* payload) {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                  [](const Entry& entry, uint64_t value) { return entry.id < value; });
    if (found == entries_.end() || found->id != id || found->removed) return false;
    if (found->orphaned()) {
        found->removed = true;
        dirty_ = true;
        return false;
    }
    // The observer is held during its call, which may release it; the handler is a copy, since the
    // call may add entries and so move the list.
    RefPtr<Ref> keep(found->observer);
    Handler handler = found->handler;
    handler(payload);
    return true;
}

void NotificationCenter::compact() {
    if (posting_ > 0 || !dirty_) return;
    dirty_ = false;
    // Unlinked before they are destroyed: a handler's captures may release objects that remove observers.
    auto firstRemoved =
        std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.removed; });
    std::vector<Entry> leaving(std::make_move_iterator(firstRemoved), std::make_move_iterator(entries_.end()));
    entries_.erase(firstRemoved, entries_.end());
}

} // namespace engine
