// The store of the server's tables and its accessors.
#include "lib/orm/GameDataManager.h"
#include "lib/orm/MServiceSetting.h"
#include "lib/orm/TPlayerMain.h"
#include "lib/orm/TPlayerSession.h"
#include "lib/orm/VPlayerMain.h"

namespace lib::orm {

namespace {

// Null when the table is missing or empty, or when its first row is of another record type.
template <class Record>
Record* firstRow(const GameDataManager& manager, const char* table) {
    return dynamic_cast<Record*>(manager.GetTargetRecordFromTempOrm(table, 0));
}

} // namespace

std::vector<BaseOrm*> GameDataManager::GetTempOrmData(const std::string& name) const {
    std::vector<BaseOrm*> rows;
    const auto found = tempOrmData_.find(name);
    if (found == tempOrmData_.end()) return rows;
    rows.reserve(found->second.size());
    // The store keeps ownership; callers get plain pointers in the order the server sent the rows.
    for (const auto& row : found->second) rows.push_back(row.get());
    return rows;
}

BaseOrm* GameDataManager::GetTargetRecordFromTempOrm(const char* name, int index) const {
    const auto found = tempOrmData_.find(name ? name : "");
    if (found == tempOrmData_.end() || index < 0) return nullptr;
    const Rows& rows = found->second;
    // With three rows, 0 to 2 give a record and 3 gives null.
    return static_cast<std::size_t>(index) < rows.size() ? rows[static_cast<std::size_t>(index)].get() : nullptr;
}

TPlayerMain* GameDataManager::GetTPlayerMain() const { return firstRow<TPlayerMain>(*this, "t_player_main"); }
VPlayerMain* GameDataManager::GetVPlayerMain() const { return firstRow<VPlayerMain>(*this, "v_player_main"); }
// While this is null, AsyncOrmData refuses all but the two pre-session calls.
TPlayerSession* GameDataManager::GetTPlayerSession() const {
    return firstRow<TPlayerSession>(*this, "t_player_session");
}
MServiceSetting* GameDataManager::GetMServiceSetting() const {
    return firstRow<MServiceSetting>(*this, "m_service_setting");
}

// Replaces the whole table without merging and destroys the old rows. An empty `rows` keeps the
// name, but the accessors treat it like a missing table.
void GameDataManager::SetTempOrmData(const std::string& name, Rows rows) { tempOrmData_[name] = std::move(rows); }

void GameDataManager::ClearTempOrmData(const char* name) { tempOrmData_.erase(name ? name : ""); }

} // namespace lib::orm
