#pragma once
// The battle's cache of effect master records by id, read from the local master records; emptied when the
// battle ends.
#include "lib/Noncopyable.h"
#include "reversi/battle/effect/data/master/EffectData.h"

#include <map>
#include <memory>

namespace reversi::battle::effect::data::master {

class ControllerSingleton : public lib::Noncopyable {
public:
    // Created on first use, when it also becomes the source of the unit caches' effect records.
    static ControllerSingleton* GetInstance();
    // Deletes the instance (tests) and stops being the unit caches' source; the next use creates it anew and
    // becomes the source again. The two go together, so a cache never lives on that the unit caches bypass.
    static void Destroy();

    // True when cached; otherwise reads the record of that id from the local master records and caches it;
    // false, caching nothing, when it cannot be read.
    bool LoadDataById(uint32_t id);
    // The record after loading it, or null.
    EffectData* GetEffectById(uint32_t id);
    // Deletes every record.
    void Clear() { records.clear(); }

private:
    ControllerSingleton() = default;

    static std::unique_ptr<ControllerSingleton> instance;
    std::map<uint32_t, std::unique_ptr<EffectData>> records;
};

} // namespace reversi::battle::effect::data::master
