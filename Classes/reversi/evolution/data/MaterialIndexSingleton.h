#pragma once
// The materials of each evolution material group, as the last answer listed them.
#include <memory>
#include <vector>

#include "lib/orm/VUnitEvolutionMaterialIndex.h"
#include "reversi/IndexCache.h"

namespace reversi::evolution::data {

class MaterialIndexSingleton {
public:
    static MaterialIndexSingleton* GetInstance();
    // Deletes the instance (tests).
    static void Destroy();

    bool LoadFromGameDataManager() { return index_.LoadFromGameDataManager(); }
    std::vector<unsigned> GetEvolutionMaterialIndex(unsigned materialGroupId) { return index_.Get(materialGroupId); }
    // Whether the group was in the index at the last lookup.
    bool IsExistMaterialIndex(unsigned materialGroupId) const { return index_.Has(materialGroupId); }
    void Clear() { index_.Clear(); }

private:
    MaterialIndexSingleton() = default;
    static std::unique_ptr<MaterialIndexSingleton> instance_;

    IndexCache<lib::orm::VUnitEvolutionMaterialIndex, &lib::orm::VUnitEvolutionMaterialIndex::getMaterialGroupId,
               &lib::orm::VUnitEvolutionMaterialIndex::getMUnitEvolutionMaterialIdList>
        index_;
};

} // namespace reversi::evolution::data
