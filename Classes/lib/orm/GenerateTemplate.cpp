/*
 * Indexes the record tables by name at construction, then turns a name and a row into a record.
 * Both parsers find the entry, make a record holding defaults and let it read the row. The index
 * points into recordTables(), whose entries must outlive it.
 */
#include "lib/orm/GenerateTemplate.h"

#include <picojson.h>

#include <cassert>

namespace lib::orm {

GenerateTemplate::GenerateTemplate() {
    for (const RecordTable& entry : recordTables()) {
        // Inserting outside the assert keeps it working under NDEBUG; on a duplicate name the
        // first entry stays.
        const bool added = tables_.emplace(std::string(entry.schema().table), &entry).second;
        assert(added && "every table is declared once");
        (void)added;
    }
}

GenerateTemplate::~GenerateTemplate() = default;

const RecordTable* GenerateTemplate::findTable(std::string_view table) const {
    if (lastFound_ != nullptr && lastFound_->schema().table == table) return lastFound_;
    const auto found = tables_.find(table);
    // A miss leaves lastFound_ as it was.
    if (found == tables_.end()) return nullptr;
    lastFound_ = found->second;
    return lastFound_;
}

std::unique_ptr<BaseOrm> GenerateTemplate::getParsedOrmDataMessagePack(std::string_view table,
                                                                       const msgpack::v1::object& row) const {
    const RecordTable* entry = findTable(table);
    if (entry == nullptr) return nullptr;
    std::unique_ptr<BaseOrm> record = entry->make();
    record->changeDataMessagePack(row);
    return record;
}

std::unique_ptr<BaseOrm>
GenerateTemplate::getParsedOrmData(std::string_view table, const std::map<std::string, picojson::value>& object) const {
    const RecordTable* entry = findTable(table);
    if (entry == nullptr) return nullptr;
    std::unique_ptr<BaseOrm> record = entry->make();
    // Columns missing from the object keep their defaults from make().
    record->changeDataJson(object);
    return record;
}

} // namespace lib::orm
