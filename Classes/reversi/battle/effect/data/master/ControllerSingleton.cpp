/*
 * Keeps one lazily created cache that reads an effect record on its first request and lends out
 * plain pointers to it. Creating the instance also hooks two free functions into the unit caches,
 * so their lookups come back here through GetInstance and share the same records.
 */
#include "reversi/battle/effect/data/master/ControllerSingleton.h"

#include "reversi/unit/BattleEffectSource.h"

#include <utility>

namespace reversi::battle::effect::data::master {

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance;

namespace {
bool LoadForUnitCaches(unsigned id) { return ControllerSingleton::GetInstance()->LoadDataById(id); }
const lib::orm::MUnitBattleEffect* FindForUnitCaches(unsigned id) {
    return ControllerSingleton::GetInstance()->GetEffectById(id);
}
} // namespace

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance) {
        instance.reset(new ControllerSingleton());
        // The skill and ability caches below the battle read their effects through this cache from now on.
        unit::BattleEffectSource::Install(&LoadForUnitCaches, &FindForUnitCaches);
    }
    return instance.get();
}

void ControllerSingleton::Destroy() {
    instance.reset();
    unit::BattleEffectSource::Uninstall();
}

bool ControllerSingleton::LoadDataById(uint32_t id) {
    if (records.count(id) != 0) return true;
    auto record = std::make_unique<EffectData>();
    // The record enters the map only after a successful read, so a failed id leaves no entry and
    // is tried again on the next request.
    if (!record->changeDataFromLocalData(id)) return false;
    records[id] = std::move(record);
    return true;
}

EffectData* ControllerSingleton::GetEffectById(uint32_t id) {
    if (!LoadDataById(id)) return nullptr;
    return records.at(id).get();
}

} // namespace reversi::battle::effect::data::master
