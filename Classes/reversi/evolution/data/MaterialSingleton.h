#pragma once
// The evolution material master records by id, read on first use; and the materials of a group.
#include <memory>
#include <vector>

#include "lib/orm/MUnitEvolutionMaterial.h"
#include "reversi/RecordCache.h"

namespace reversi::evolution::data {

// What a material row names; a unit is the only kind the client checks.
enum class E_MaterialObjectType : unsigned { Unit = 1 };

class MaterialSingleton {
public:
    static MaterialSingleton* GetInstance();
    // Deletes the instance and its records (tests).
    static void Destroy();

    // True only when the record was read now.
    bool LoadByMaterialId(unsigned id);
    bool IsExistMaterial(unsigned id) const { return materials_.Find(id) != nullptr; }
    const lib::orm::MUnitEvolutionMaterial* GetEvolutionMaterial(unsigned id) { return materials_.Get(id); }
    // The group's materials in the index's order, a null in place of one that cannot be read.
    std::vector<const lib::orm::MUnitEvolutionMaterial*> GetEvolutionMaterialGroup(unsigned materialGroupId);
    void Clear() { materials_.Clear(); }

private:
    MaterialSingleton() = default;
    static std::unique_ptr<MaterialSingleton> instance_;

    RecordCache<lib::orm::MUnitEvolutionMaterial> materials_;
};

} // namespace reversi::evolution::data
