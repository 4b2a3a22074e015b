// Reading MessagePack into records: the server's row form and the battle save's array form. The two
// differ on purpose: the server sends flags as integers, times as text and unsigned 32-bit values
// above 2^31 as negative numbers, while the save form holds booleans, integer times and unsigned
// integers. The library's own conversions do not match either form, so the ranges are checked here.
#include "lib/orm/ColumnField.h"
#include "lib/orm/RecordCodec.h"
#include "lib/orm/Util.h"

#include <msgpack.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lib::orm::codec {

namespace {

constexpr uint64_t INT32_HIGH = std::numeric_limits<int32_t>::max();
constexpr int64_t INT32_LOW = std::numeric_limits<int32_t>::min();
constexpr uint64_t INT64_HIGH = std::numeric_limits<int64_t>::max();
constexpr uint64_t UINT32_HIGH = std::numeric_limits<uint32_t>::max();

[[noreturn]] void refuse() { throw msgpack::type_error(); }

// Any integer from -2^31 to 2^31-1.
int32_t signed32(const msgpack::object& element) {
    if (element.type == msgpack::type::POSITIVE_INTEGER && element.via.u64 <= INT32_HIGH)
        return static_cast<int32_t>(element.via.u64);
    if (element.type == msgpack::type::NEGATIVE_INTEGER && element.via.i64 >= INT32_LOW)
        return static_cast<int32_t>(element.via.i64);
    refuse();
}

// A positive integer up to 2^63-1, or any negative one.
int64_t signed64(const msgpack::object& element) {
    if (element.type == msgpack::type::POSITIVE_INTEGER && element.via.u64 <= INT64_HIGH)
        return static_cast<int64_t>(element.via.u64);
    if (element.type == msgpack::type::NEGATIVE_INTEGER) return element.via.i64;
    refuse();
}

uint32_t unsigned32(const msgpack::object& element) {
    if (element.type == msgpack::type::POSITIVE_INTEGER && element.via.u64 <= UINT32_HIGH)
        return static_cast<uint32_t>(element.via.u64);
    refuse();
}

// Text travels as a byte string of either kind.
std::string_view raw(const msgpack::object& element) {
    if (element.type == msgpack::type::STR) return {element.via.str.ptr, element.via.str.size};
    if (element.type == msgpack::type::BIN) return {element.via.bin.ptr, element.via.bin.size};
    refuse();
}

void readList(std::vector<unsigned int>& list, const msgpack::object& element) {
    if (element.type != msgpack::type::ARRAY) refuse();
    std::vector<unsigned int> values;
    values.reserve(element.via.array.size);
    for (const msgpack::object& item : element.via.array) values.push_back(unsigned32(item));
    list = std::move(values);
}

bool boolean(const msgpack::object& element) {
    if (element.type != msgpack::type::BOOLEAN) refuse();
    return element.via.boolean;
}

void readSaveColumn(BaseOrm& record, const Column& column, const msgpack::object& element) {
    switch (column.type) {
    case ColumnType::U32: field<unsigned int>(record, column) = unsigned32(element); return;
    case ColumnType::S32: field<int>(record, column) = signed32(element); return;
    case ColumnType::U64: field<unsigned long long>(record, column) = static_cast<uint64_t>(signed64(element)); return;
    case ColumnType::S64:
    case ColumnType::Time: field<long long>(record, column) = signed64(element); return;
    case ColumnType::Text: field<std::string>(record, column).assign(raw(element)); return;
    case ColumnType::Flag: field<bool>(record, column) = boolean(element); return;
    case ColumnType::U32List: readList(field<std::vector<unsigned int>>(record, column), element); return;
    }
}

} // namespace

const msgpack::v1::object_array& rowElements(const msgpack::v1::object& row) {
    if (row.type != msgpack::type::ARRAY) refuse();
    return row.via.array;
}

RowCursor::RowCursor(const msgpack::v1::object_array& elements)
    : next_(elements.ptr), end_(elements.ptr + elements.size) {}

// Called for every column of every row: kept inline in this file, its only user.
inline const msgpack::v1::object& RowCursor::next() {
    if (next_ == end_) refuse();
    return *next_++;
}

void RowCursor::u32(unsigned int& column) { column = static_cast<uint32_t>(signed32(next())); }
void RowCursor::s32(int& column) { column = signed32(next()); }
void RowCursor::u64(unsigned long long& column) { column = static_cast<uint64_t>(signed64(next())); }
void RowCursor::s64(long long& column) { column = signed64(next()); }
void RowCursor::time(long long& column) { column = Util::getTimestampFromFormatString(raw(next())); }
void RowCursor::text(std::string& column) { column.assign(raw(next())); }
void RowCursor::flag(bool& column) { column = signed32(next()) != 0; }
void RowCursor::u32list(std::vector<unsigned int>& column) { readList(column, next()); }

void unpackSave(BaseOrm& record, const TableSchema& schema, const msgpack::v2::object& object) {
    if (object.type != msgpack::type::ARRAY) refuse();
    const std::size_t present = std::min<std::size_t>(object.via.array.size, schema.columns.size());
    for (std::size_t i = 0; i < present; ++i) readSaveColumn(record, schema.columns[i], object.via.array.ptr[i]);
}

} // namespace lib::orm::codec
