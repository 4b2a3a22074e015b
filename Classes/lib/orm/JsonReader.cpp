// Reading a JSON object into a record. JSON numbers are doubles: integers are exact up to 2^53, and a
// number outside a column's range is clamped rather than converted with undefined behaviour.
#include "lib/orm/ColumnField.h"
#include "lib/orm/RecordCodec.h"
#include "lib/orm/Util.h"

#include <picojson.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace lib::orm::codec {

namespace {

// Truncates toward zero into [low, high]; NaN gives 0.
template <class Integer>
Integer truncated(double number) {
    if (std::isnan(number)) return 0;
    constexpr double low = static_cast<double>(std::numeric_limits<Integer>::min());
    // max() + 1 is a power of two and exact as a double, unlike max() itself for 64 bits: half of it (an
    // integer, exactly max() / 2 + 1) doubled.
    constexpr Integer halfOfTop = std::numeric_limits<Integer>::max() / 2 + 1;
    constexpr double highExclusive = static_cast<double>(halfOfTop) * 2.0;
    if (number <= low) return std::numeric_limits<Integer>::min();
    if (number >= highExclusive) return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(number);
}

// Negative numbers keep their 32-bit pattern, as in the row form; the positive ones are taken whole.
uint32_t unsigned32(double number) {
    if (number < 0) return static_cast<uint32_t>(truncated<int32_t>(number));
    return truncated<uint32_t>(number);
}

void readJsonColumn(BaseOrm& record, const Column& column, const picojson::value& value) {
    const bool isNumber = value.is<double>();
    const bool isText = value.is<std::string>();
    switch (column.type) {
    case ColumnType::U32:
        if (isNumber) field<unsigned int>(record, column) = unsigned32(value.get<double>());
        return;
    case ColumnType::S32:
        if (isNumber) field<int>(record, column) = truncated<int32_t>(value.get<double>());
        return;
    case ColumnType::Flag:
        if (isNumber) field<bool>(record, column) = truncated<int32_t>(value.get<double>()) != 0;
        return;
    case ColumnType::U64:
        if (isNumber)
            field<unsigned long long>(record, column) = static_cast<uint64_t>(truncated<int64_t>(value.get<double>()));
        return;
    case ColumnType::S64:
        if (isNumber) field<long long>(record, column) = truncated<int64_t>(value.get<double>());
        return;
    case ColumnType::Time:
        if (isText) field<long long>(record, column) = Util::getTimestampFromFormatString(value.get<std::string>());
        return;
    case ColumnType::Text:
        if (isText) field<std::string>(record, column) = value.get<std::string>();
        return;
    case ColumnType::U32List: return;
    }
}

} // namespace

bool readJson(BaseOrm& record, const TableSchema& schema, const std::map<std::string, picojson::value>& object) {
    if (!schema.hasJsonForm) return true;
    for (const Column& column : schema.columns) {
        const auto found = object.find(std::string(column.name));
        if (found != object.end()) readJsonColumn(record, column, found->second);
    }
    return true;
}

} // namespace lib::orm::codec
