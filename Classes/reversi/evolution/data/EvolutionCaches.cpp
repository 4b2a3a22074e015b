// The four evolution caches: the two indexes the server sends and the two master record caches.
#include "reversi/evolution/data/EvolutionMainIndexSingleton.h"
#include "reversi/evolution/data/EvolutionMainSingleton.h"
#include "reversi/evolution/data/MaterialIndexSingleton.h"
#include "reversi/evolution/data/MaterialSingleton.h"

namespace reversi::evolution::data {

std::unique_ptr<EvolutionMainIndexSingleton> EvolutionMainIndexSingleton::instance_;
std::unique_ptr<MaterialIndexSingleton> MaterialIndexSingleton::instance_;
std::unique_ptr<EvolutionMainSingleton> EvolutionMainSingleton::instance_;
std::unique_ptr<MaterialSingleton> MaterialSingleton::instance_;

EvolutionMainIndexSingleton* EvolutionMainIndexSingleton::GetInstance() {
    if (!instance_) instance_.reset(new EvolutionMainIndexSingleton());
    return instance_.get();
}

void EvolutionMainIndexSingleton::Destroy() { instance_.reset(); }

MaterialIndexSingleton* MaterialIndexSingleton::GetInstance() {
    if (!instance_) instance_.reset(new MaterialIndexSingleton());
    return instance_.get();
}

void MaterialIndexSingleton::Destroy() { instance_.reset(); }

EvolutionMainSingleton* EvolutionMainSingleton::GetInstance() {
    if (!instance_) instance_.reset(new EvolutionMainSingleton());
    return instance_.get();
}

void EvolutionMainSingleton::Destroy() { instance_.reset(); }

// The cache test comes first, so an id that is already held gives false without a read. False
// therefore does not mean the record is missing; GetEvolution tells that.
bool EvolutionMainSingleton::LoadDataByEvolutionId(unsigned id) {
    return !IsExistEvolution(id) && evolutions_.Load(id);
}

// Joins two caches: the index gives the unit's evolution ids, and each id is then turned into its
// record, read now if need be, and kept if its type equals the route. With ids 5, 6 and 7, where 6
// cannot be read and 7 is on another route, the result holds only 5.
std::vector<const lib::orm::MUnitEvolutionMain*> EvolutionMainSingleton::GetEvolutionList(unsigned mUnitMainId,
                                                                                          unsigned route) {
    std::vector<const lib::orm::MUnitEvolutionMain*> found;
    for (unsigned id : EvolutionMainIndexSingleton::GetInstance()->GetEvolutionMainIndex(mUnitMainId)) {
        const lib::orm::MUnitEvolutionMain* evolution = GetEvolution(id);
        // The null test must stay in front, since the type is read through the pointer.
        if (evolution && evolution->getEvolutionType() == route) found.push_back(evolution);
    }
    return found;
}

// Takes the first match in the index's order, or null when the unit has no readable evolution on
// the route.
const lib::orm::MUnitEvolutionMain* EvolutionMainSingleton::GetLeadingEvolutionList(unsigned mUnitMainId,
                                                                                    unsigned route) {
    const auto list = GetEvolutionList(mUnitMainId, route);
    return list.empty() ? nullptr : list.front();
}

MaterialSingleton* MaterialSingleton::GetInstance() {
    if (!instance_) instance_.reset(new MaterialSingleton());
    return instance_.get();
}

void MaterialSingleton::Destroy() { instance_.reset(); }

bool MaterialSingleton::LoadByMaterialId(unsigned id) { return !IsExistMaterial(id) && materials_.Load(id); }

// Unlike GetEvolutionList, this keeps a null for an unreadable record, so the result is as long as
// the index's list and position i means the same in both. Callers must test each entry before
// using it.
std::vector<const lib::orm::MUnitEvolutionMaterial*>
MaterialSingleton::GetEvolutionMaterialGroup(unsigned materialGroupId) {
    std::vector<const lib::orm::MUnitEvolutionMaterial*> group;
    for (unsigned id : MaterialIndexSingleton::GetInstance()->GetEvolutionMaterialIndex(materialGroupId))
        group.push_back(GetEvolutionMaterial(id));
    return group;
}

} // namespace reversi::evolution::data
