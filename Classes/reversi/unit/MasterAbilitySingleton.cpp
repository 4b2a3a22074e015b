/*
 * Creates the ability cache on demand and answers lookups by loading the record first, with
 * MasterAbility::Prepare deciding whether it is kept.
 */
#include "reversi/unit/MasterAbilitySingleton.h"

namespace reversi::unit {

std::unique_ptr<MasterAbilitySingleton> MasterAbilitySingleton::instance_;

MasterAbilitySingleton* MasterAbilitySingleton::GetInstance() {
    if (!instance_) instance_.reset(new MasterAbilitySingleton());
    return instance_.get();
}

// Units joined by MasterUnitSingleton hold plain pointers to these abilities, so they must not be
// used for abilities after this.
void MasterAbilitySingleton::Destroy() { instance_.reset(); }

bool MasterAbilitySingleton::Load(unsigned id) {
    return abilities_.Load(id, [](const MasterAbility& ability) { return ability.Prepare(); });
}

const MasterAbility* MasterAbilitySingleton::Get(unsigned id) { return Load(id) ? abilities_.Find(id) : nullptr; }

std::vector<unsigned> MasterAbilitySingleton::GetEffectIdList(unsigned id) {
    const MasterAbility* ability = Get(id);
    return ability ? ability->GetEffectIdList() : std::vector<unsigned>{};
}

} // namespace reversi::unit
