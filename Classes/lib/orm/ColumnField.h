#pragma once
// Typed access to the member behind a column, for the codec's files only.
#include "lib/orm/TableSchema.h"

#include <string>
#include <vector>

namespace lib::orm::codec {

template <class T>
T& field(BaseOrm& record, const Column& column) {
    return *static_cast<T*>(column.field(record));
}

// The codec only reads through this one; the cast never writes.
template <class T>
const T& field(const BaseOrm& record, const Column& column) {
    return *static_cast<const T*>(column.field(const_cast<BaseOrm&>(record)));
}

} // namespace lib::orm::codec
