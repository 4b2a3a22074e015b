/*
 * Keeps the marked unit ids as a set in one shared instance, made on first use.
 */
#include "reversi/unit/NewUnitSingleton.h"

#include "lib/orm/VPlayerUnit.h"

namespace reversi::unit {

std::unique_ptr<NewUnitSingleton> NewUnitSingleton::instance_;

NewUnitSingleton* NewUnitSingleton::GetInstance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!instance_) instance_.reset(new NewUnitSingleton());
    return instance_.get();
}

void NewUnitSingleton::Destroy() { instance_.reset(); }

int NewUnitSingleton::Add(unsigned playerUnitId) { return marked_.insert(playerUnitId).second ? 1 : 0; }

int NewUnitSingleton::Add(const std::vector<unsigned>& playerUnitIds) {
    int added = 0;
    // Repeated ids count once: 5, 5, 9 on an empty set gives 2.
    for (unsigned id : playerUnitIds) added += Add(id);
    return added;
}

int NewUnitSingleton::Add(const lib::orm::VPlayerUnit& row) {
    if (row.isNew()) return Add(row.getTPlayerUnitId());
    // Without this, a unit marked earlier would stay marked after a row says it is no longer new.
    Remove(row.getTPlayerUnitId());
    return 0;
}

void NewUnitSingleton::Remove(unsigned playerUnitId) { marked_.erase(playerUnitId); }

void NewUnitSingleton::Remove(const std::vector<unsigned>& playerUnitIds) {
    for (unsigned id : playerUnitIds) Remove(id);
}

// Drops every mark, unlike the overload with a list, which does nothing for an empty one.
void NewUnitSingleton::Remove() { marked_.clear(); }

bool NewUnitSingleton::HasNewUnit(unsigned playerUnitId) const { return marked_.contains(playerUnitId); }

} // namespace reversi::unit
