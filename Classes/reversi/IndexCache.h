#pragma once
// An index the server sends with the answers that need it: a key (a unit, a material group, a reward
// group) to a list of master record ids. It is read afresh from the last answer's table on every lookup,
// so it always says what the server said last.
#include <map>
#include <vector>

#include "lib/orm/GameDataManager.h"

namespace reversi {

// `key` and `list` are the row's getters of the key and of its id list.
template <class Row, auto key, auto list>
class IndexCache {
public:
    // False when the table has no row; the first row of a key wins.
    bool LoadFromGameDataManager() {
        index_.clear();
        const auto rows = lib::orm::GameDataManager::GetInstance()->GetTempOrmData(std::string(Row::TABLE_NAME));
        if (rows.empty()) return false;
        for (lib::orm::BaseOrm* record : rows) {
            if (const auto* row = dynamic_cast<const Row*>(record)) index_.try_emplace((row->*key)(), (row->*list)());
        }
        return true;
    }
    // The key's list from the last answer; empty when there is no table or no such key.
    std::vector<unsigned> Get(unsigned id) {
        if (!LoadFromGameDataManager()) return {};
        const auto found = index_.find(id);
        return found == index_.end() ? std::vector<unsigned>{} : found->second;
    }
    bool Has(unsigned id) const { return index_.contains(id); }
    void Clear() { index_.clear(); }

private:
    std::map<unsigned, std::vector<unsigned>> index_;
};

} // namespace reversi
