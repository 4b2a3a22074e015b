#pragma once
// Every record class, in the registry's order; the list is generated from Tables.def.
#include "lib/orm/BaseOrm.h"

#include <memory>
#include <span>

namespace lib::orm {

struct RecordTable {
    const TableSchema& (*schema)();
    // A record of the table holding its defaults.
    std::unique_ptr<BaseOrm> (*make)();
};

std::span<const RecordTable> recordTables();

} // namespace lib::orm
