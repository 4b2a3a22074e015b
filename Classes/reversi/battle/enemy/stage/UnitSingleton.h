#pragma once
// The battle's cache of stage enemy units by id, each joined to the unit master it shows and to its leader
// skill; emptied when the battle ends.
#include "reversi/RecordCache.h"
#include "reversi/battle/enemy/stage/MasterStageEnemyUnit.h"

#include <memory>

namespace reversi::battle::enemy::stage {

class UnitSingleton {
public:
    static UnitSingleton* GetInstance();

    // False for id 0, and when the record or the unit master its `enemy_image` names cannot be read.
    bool LoadDataById(unsigned id);
    MasterStageEnemyUnit* GetEnemyUnitById(unsigned id) { return LoadDataById(id) ? records.Find(id) : nullptr; }
    void Clear() { records.Clear(); }

private:
    UnitSingleton() = default;
    static bool Join(MasterStageEnemyUnit& record);

    static std::unique_ptr<UnitSingleton> instance;
    RecordCache<MasterStageEnemyUnit> records;
};

} // namespace reversi::battle::enemy::stage
