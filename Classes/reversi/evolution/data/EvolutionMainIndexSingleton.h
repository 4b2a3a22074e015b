#pragma once
// The evolutions of each unit, by the unit's master id, as the last answer listed them.
#include <memory>
#include <vector>

#include "lib/orm/VUnitEvolutionMainIndex.h"
#include "reversi/IndexCache.h"

namespace reversi::evolution::data {

class EvolutionMainIndexSingleton {
public:
    static EvolutionMainIndexSingleton* GetInstance();
    // Deletes the instance (tests).
    static void Destroy();

    virtual ~EvolutionMainIndexSingleton() = default;

    bool LoadFromGameDataManager() { return index_.LoadFromGameDataManager(); }
    std::vector<unsigned> GetEvolutionMainIndex(unsigned mUnitMainId) { return index_.Get(mUnitMainId); }
    void Clear() { index_.Clear(); }

private:
    EvolutionMainIndexSingleton() = default;
    static std::unique_ptr<EvolutionMainIndexSingleton> instance_;

    IndexCache<lib::orm::VUnitEvolutionMainIndex, &lib::orm::VUnitEvolutionMainIndex::getMUnitMainId,
               &lib::orm::VUnitEvolutionMainIndex::getMUnitEvolutionMainIdList>
        index_;
};

} // namespace reversi::evolution::data
