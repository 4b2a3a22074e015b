/*
 * Keeps master records by id and hands out bare pointers to them, which placed gimmicks hold on
 * to. Load, AddManually and SetGimmick fill the cache and differ when the id is already there: the
 * first two keep the old record, the last puts the new one in its place. Pointers stay valid until
 * Destroy.
 */
#include "reversi/battle/gimmick/data/master/ControllerSingleton.h"

#include "reversi/battle/gimmick/Gimmick.h"

#include <utility>

namespace reversi::battle::gimmick::data::master {

std::unique_ptr<ControllerSingleton> ControllerSingleton::instance;

namespace {
int32_t KeyOf(const Gimmick& record) { return static_cast<int32_t>(record.getMGimmickMainId()); }
} // namespace

ControllerSingleton* ControllerSingleton::GetInstance() {
    if (!instance) instance.reset(new ControllerSingleton());
    return instance.get();
}

// Uses find, since operator[] would leave a null entry that Load would take for a cached record.
Gimmick* ControllerSingleton::Get(int32_t id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second.get();
}

bool ControllerSingleton::Load(int32_t id) {
    if (records.count(id) != 0) return true;
    auto record = std::make_unique<Gimmick>();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned id.
    if (id < 0 || !record->changeDataFromLocalData(static_cast<unsigned long long>(id))) return false;
    records[id] = std::move(record);
    return true;
}

uint32_t ControllerSingleton::AddManually(std::unique_ptr<Gimmick> record) {
    if (!record || records.count(KeyOf(*record)) != 0) return 0;
    const uint32_t id = record->getMGimmickMainId();
    records[KeyOf(*record)] = std::move(record);
    return id;
}

void ControllerSingleton::SetGimmick(std::unique_ptr<Gimmick> record) {
    if (!record) return;
    std::unique_ptr<Gimmick>& slot = records[KeyOf(*record)];
    // A new id starts with a null slot and parks nothing. Moving the unique_ptr leaves the old
    // record at its address, so pointers to it hold.
    if (slot) replaced.push_back(std::move(slot));
    slot = std::move(record);
}

void ControllerSingleton::Destroy() {
    records.clear();
    replaced.clear();
}

// Of several treasures, the one with the lowest id is kept.
std::vector<uint32_t> ControllerSingleton::GetUniqueGimmickMainIdList() const {
    std::vector<uint32_t> ids;
    UniqueGimmickFilter filter;
    // The map runs in ascending id order, so the list comes out sorted and unique.
    for (const auto& [id, record] : records) {
        if (filter.Keep(record->getGimmickType())) ids.push_back(record->getMGimmickMainId());
    }
    return ids;
}

} // namespace reversi::battle::gimmick::data::master
