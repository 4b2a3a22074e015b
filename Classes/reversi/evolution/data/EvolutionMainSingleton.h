#pragma once
// The evolution master records by id, read on first use; and the evolutions of a unit on a route.
#include <memory>
#include <vector>

#include "lib/orm/MUnitEvolutionMain.h"
#include "reversi/RecordCache.h"

namespace reversi::evolution::data {

// The evolution routes a unit may take; the screens ask the ordinary one.
enum class E_EvolutionType : unsigned { Normal = 1 };

class EvolutionMainSingleton {
public:
    static EvolutionMainSingleton* GetInstance();
    // Deletes the instance and its records (tests).
    static void Destroy();

    // True only when the record was read now: false when it was cached already or cannot be read.
    bool LoadDataByEvolutionId(unsigned id);
    bool IsExistEvolution(unsigned id) const { return evolutions_.Find(id) != nullptr; }
    const lib::orm::MUnitEvolutionMain* GetEvolution(unsigned id) { return evolutions_.Get(id); }
    // The unit's evolutions on the route, in the index's order; unreadable records are skipped.
    std::vector<const lib::orm::MUnitEvolutionMain*> GetEvolutionList(unsigned mUnitMainId, unsigned route);
    const lib::orm::MUnitEvolutionMain* GetLeadingEvolutionList(unsigned mUnitMainId, unsigned route);
    bool IsEvolvable(unsigned mUnitMainId, unsigned route) { return !GetEvolutionList(mUnitMainId, route).empty(); }
    void Clear() { evolutions_.Clear(); }

private:
    EvolutionMainSingleton() = default;
    static std::unique_ptr<EvolutionMainSingleton> instance_;

    RecordCache<lib::orm::MUnitEvolutionMain> evolutions_;
};

} // namespace reversi::evolution::data
