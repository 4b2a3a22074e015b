#pragma once
// The battle's cache of enemy thinking settings by id, read from the local master records; emptied when the
// battle ends.
#include "reversi/RecordCache.h"
#include "reversi/battle/enemy/MasterEnemyAi.h"

#include <memory>

namespace reversi::battle::enemy {

class ComSingleton {
public:
    static ComSingleton* GetInstance();

    // True when cached or read now; false, caching nothing, when the record cannot be read.
    bool LoadDataById(unsigned id) { return records.Load(id); }
    MasterEnemyAi* GetEnemyAi(unsigned id) { return records.Get(id); }
    void Clear() { records.Clear(); }

private:
    ComSingleton() = default;

    static std::unique_ptr<ComSingleton> instance;
    RecordCache<MasterEnemyAi> records;
};

} // namespace reversi::battle::enemy
