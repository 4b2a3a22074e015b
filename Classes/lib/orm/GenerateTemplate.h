#pragma once
// Makes a record from a table name and a row: the response ingestion turns every row of an answer
// into a record through this. The game-data manager derives from it. Main thread only, like every
// record.
#include "lib/orm/RecordTables.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lib::orm {

class GenerateTemplate {
public:
    GenerateTemplate();
    virtual ~GenerateTemplate();

    // A new record of `table` filled from a MessagePack row; null when the table is unknown. A row
    // that does not convert throws msgpack::type_error and leaves no record behind.
    std::unique_ptr<BaseOrm> getParsedOrmDataMessagePack(std::string_view table, const msgpack::v1::object& row) const;
    // The same for a JSON object keyed by column names.
    std::unique_ptr<BaseOrm> getParsedOrmData(std::string_view table,
                                              const std::map<std::string, picojson::value>& object) const;
    // The table's entry, for reading many rows of one table without a lookup each; null when unknown.
    const RecordTable* findTable(std::string_view table) const;

private:
    // Looked up once for every row of an answer, so hashed, and without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, const RecordTable*, NameHash, std::equal_to<>> tables_;
    // The rows of one table come one after another: the last table found is tried first.
    mutable const RecordTable* lastFound_ = nullptr;
};

} // namespace lib::orm
