#pragma once
// Everything about a stage that is about to be played, as the stage-start answer gives it. It travels on
// to the battle inside the local stage, and with it into the battle save set.
#include <map>
#include <vector>

#include "lib/orm/MStageNobodyUnit.h"
#include "lib/orm/VAdviceMain.h"
#include "lib/orm/VEnemyRoutine.h"
#include "lib/orm/VFloor.h"
#include "lib/orm/VFloorGimmick.h"
#include "lib/orm/VPlayerStage.h"
#include "lib/orm/VStagePlayerEnemy.h"
#include "lib/orm/VTreasure.h"
#include "reversi/quest/data/SaveForm.h"

namespace reversi::quest::data::stage::http {

class StageStart {
public:
    StageStart() = default;
    StageStart(const StageStart&) = default;
    StageStart& operator=(const StageStart&) = default;
    virtual ~StageStart() = default;

    // Reads the stage-start tables of the last answer. False, changing nothing, unless there is exactly
    // one player stage and at least one enemy, one advice and one floor.
    bool InitWithGameDataManager();
    // That floor's gimmicks in table order; empty when it has none.
    std::vector<lib::orm::VFloorGimmick> GetVFloorGimmickList(unsigned floorId) const;

    // Save form: an array of 8 in member order.
    void msgpack_pack(saveform::Packer& packer) const;
    // Throws msgpack::type_error on a form it refuses.
    void msgpack_unpack(const msgpack::object& object);

    lib::orm::VPlayerStage vPlayerStage;
    std::vector<lib::orm::VTreasure> vTreasureList;
    std::vector<lib::orm::VStagePlayerEnemy> vStagePlayerEnemyList;
    std::vector<lib::orm::MStageNobodyUnit> mStageNobodyUnitList;
    std::map<unsigned, lib::orm::VFloor> vFloorMap;
    // By routine_group_id.
    std::map<unsigned, std::vector<lib::orm::VEnemyRoutine>> vEnemyRoutineMap;
    // By floor id.
    std::map<unsigned, std::vector<lib::orm::VFloorGimmick>> vFloorGimmickMap;
    lib::orm::VAdviceMain vAdviceMain;
};

} // namespace reversi::quest::data::stage::http
