/*
 * Gathers the rows of a stage-start answer into one object, with floors, enemy routines and floor
 * gimmicks keyed by id, and converts that object to and from its save form. Filling checks the
 * required tables before it copies a row. Packing and unpacking share one fixed field order, so a
 * change to either needs the same change in the other.
 */
#include "reversi/quest/data/stage/http/StageStart.h"

#include "reversi/quest/data/TempRows.h"

namespace reversi::quest::data::stage::http {

namespace {

constexpr uint32_t PACKED_FIELDS = 8;

template <class Record>
void packRecord(saveform::Packer& packer, const Record& record) {
    record.msgpack_pack(packer);
}

// Returns the record by value, the shape in which unpackMap takes its reader, while a record's own
// msgpack_unpack fills an existing object.
template <class Record>
Record unpackRecord(const msgpack::object& object) {
    Record record;
    record.msgpack_unpack(object);
    return record;
}

} // namespace

bool StageStart::InitWithGameDataManager() {
    using namespace lib::orm;
    const auto stages = tempRows<VPlayerStage>();
    const auto treasures = tempRows<VTreasure>();
    const auto enemies = tempRows<VStagePlayerEnemy>();
    const auto nobodies = tempRows<MStageNobodyUnit>();
    const auto floors = tempRows<VFloor>();
    const auto routines = tempRows<VEnemyRoutine>();
    const auto advice = tempRows<VAdviceMain>();
    const auto gimmicks = tempRows<VFloorGimmick>();
    // Treasures, nobody units, routines and gimmicks may be absent. The front() calls below rely
    // on the stage and advice tests.
    if (stages.size() != 1 || enemies.empty() || advice.empty() || floors.empty()) return false;

    vPlayerStage = *stages.front();
    for (const VTreasure* row : treasures) vTreasureList.push_back(*row);
    for (const VStagePlayerEnemy* row : enemies) vStagePlayerEnemyList.push_back(*row);
    for (const MStageNobodyUnit* row : nobodies) mStageNobodyUnitList.push_back(*row);
    // One floor per id: a later row with the same id replaces the earlier one. Routines and
    // gimmicks that share a key are instead collected in a list, in table order.
    for (const VFloor* row : floors) vFloorMap[row->getFloorId()] = *row;
    for (const VEnemyRoutine* row : routines) vEnemyRoutineMap[row->getRoutineGroupId()].push_back(*row);
    // Further advice rows are ignored.
    vAdviceMain = *advice.front();
    for (const VFloorGimmick* row : gimmicks) vFloorGimmickMap[row->getFloorId()].push_back(*row);
    return true;
}

std::vector<lib::orm::VFloorGimmick> StageStart::GetVFloorGimmickList(unsigned floorId) const {
    // Uses find because operator[] would insert missing keys and so cannot be called on a const
    // map.
    const auto found = vFloorGimmickMap.find(floorId);
    return found == vFloorGimmickMap.end() ? std::vector<lib::orm::VFloorGimmick>{} : found->second;
}

void StageStart::msgpack_pack(saveform::Packer& packer) const {
    // msgpack_unpack reads these fields by position: 0 to 3 are the stage, treasures, enemies and
    // nobody units, then 4 floors, 5 routines, 6 gimmicks and 7 advice. A field added here also
    // needs PACKED_FIELDS raised, or the array header would not match what follows it.
    packer.pack_array(PACKED_FIELDS);
    vPlayerStage.msgpack_pack(packer);
    saveform::packList(packer, vTreasureList);
    saveform::packList(packer, vStagePlayerEnemyList);
    saveform::packList(packer, mStageNobodyUnitList);
    saveform::packMap(packer, vFloorMap, packRecord<lib::orm::VFloor>);
    saveform::packMap(packer, vEnemyRoutineMap, saveform::packList<lib::orm::VEnemyRoutine>);
    saveform::packMap(packer, vFloorGimmickMap, saveform::packList<lib::orm::VFloorGimmick>);
    vAdviceMain.msgpack_pack(packer);
}

void StageStart::msgpack_unpack(const msgpack::object& object) {
    using namespace lib::orm;
    const msgpack::object_array& fields = saveform::arrayOf(object, PACKED_FIELDS);
    // Read whole before anything is replaced, so that a refused form leaves the stage as it was.
    StageStart read;
    read.vPlayerStage.msgpack_unpack(fields.ptr[0]);
    read.vTreasureList = saveform::unpackList<VTreasure>(fields.ptr[1]);
    read.vStagePlayerEnemyList = saveform::unpackList<VStagePlayerEnemy>(fields.ptr[2]);
    read.mStageNobodyUnitList = saveform::unpackList<MStageNobodyUnit>(fields.ptr[3]);
    read.vFloorMap = saveform::unpackMap<VFloor>(fields.ptr[4], unpackRecord<VFloor>);
    read.vEnemyRoutineMap =
        saveform::unpackMap<std::vector<VEnemyRoutine>>(fields.ptr[5], saveform::unpackList<VEnemyRoutine>);
    read.vFloorGimmickMap =
        saveform::unpackMap<std::vector<VFloorGimmick>>(fields.ptr[6], saveform::unpackList<VFloorGimmick>);
    read.vAdviceMain.msgpack_unpack(fields.ptr[7]);
    *this = std::move(read);
}

} // namespace reversi::quest::data::stage::http
