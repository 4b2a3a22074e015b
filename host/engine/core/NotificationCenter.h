#pragma once
// Notifications by name, delivered synchronously to the observers registered for that name, in order of
// registration. Observers are not kept alive: one that dies is skipped and forgotten, and a callback made
// from (observer, &Class::method) is held weakly. The payload belongs to the poster. Observers may be
// added or removed during a post, and posts may nest to any depth: a post reaches the observers present
// when it began that are still registered when their turn comes.
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/RefPtr.h"

namespace engine {

class NotificationCenter {
public:
    using Handler = Callback<void(Ref* payload)>;

    static NotificationCenter& getInstance();
    // Forgets every observer (tests, and a restart of the game).
    static void reset();

    // A second registration of the same observer under the same name is ignored.
    void addObserver(Ref* observer, const std::string& name, Handler handler);
    void removeObserver(Ref* observer, const std::string& name);
    void removeAllObservers(Ref* observer);
    void postNotification(const std::string& name, Ref* payload = nullptr);
    bool hasObserver(Ref* observer, const std::string& name) const;
    std::size_t observerCount() const;

private:
    struct Entry {
        uint64_t id = 0;
        Ref* observer = nullptr;
        WeakPtr<Ref> alive;
        std::string name;
        Handler handler;
        bool removed = false;
        // The observer died without leaving.
        bool orphaned() const;
    };

    Entry* find(Ref* observer, const std::string& name);
    bool deliver(uint64_t id, Ref* payload);
    void compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int posting_ = 0;
    bool dirty_ = false;
};

} // namespace engine
