#pragma once
// The ability master records by id. An ability is kept only once its battle effects could be loaded.
// Its users destroy the cache when they are done with it; the next use starts empty.
#include <memory>
#include <vector>

#include "lib/Noncopyable.h"
#include "reversi/RecordCache.h"
#include "reversi/unit/MasterAbility.h"

namespace reversi::unit {

class MasterAbilitySingleton : public lib::Noncopyable {
public:
    static MasterAbilitySingleton* GetInstance();
    // Deletes the instance with every cached ability.
    static void Destroy();

    ~MasterAbilitySingleton() override = default;

    bool Load(unsigned id);
    // Loads first; null when the ability or one of its effects cannot be read.
    const MasterAbility* Get(unsigned id);
    std::vector<unsigned> GetEffectIdList(unsigned id);

private:
    MasterAbilitySingleton() = default;
    static std::unique_ptr<MasterAbilitySingleton> instance_;

    RecordCache<MasterAbility> abilities_;
};

} // namespace reversi::unit
