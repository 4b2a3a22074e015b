/*
 * Turns small descriptions of values into unpacked MessagePack objects for the record tests. An
 * Element is a deferred write: it captures its value and packs it when it is handed a packer, so
 * elements can be copied, swapped within a row and nested in lists before any bytes exist. row
 * wraps them in an array, packs that and unpacks it again, and distinctRow derives such a list of
 * elements from a schema.
 */
#pragma once
// Builds MessagePack rows element by element, unpacked as the ingestion would see them.
#include <msgpack.hpp>

#include <functional>
#include <string>
#include <vector>

#include "lib/orm/TableSchema.h"

namespace orm_test {

using Packer = msgpack::packer<msgpack::sbuffer>;
using Element = std::function<void(Packer&)>;

inline Element integer(long long value) {
    return [value](Packer& p) { p.pack_int64(value); };
}
// Needed for values above the signed 64-bit maximum, such as 9223372036854775808. A smaller value
// unpacks as the same positive integer that integer gives.
inline Element positive(unsigned long long value) {
    return [value](Packer& p) { p.pack_uint64(value); };
}
inline Element text(std::string value) {
    return [value](Packer& p) { p.pack(value); };
}
// Binary is a different MessagePack type from text. The length is written before the body, so zero
// bytes inside the value are kept.
inline Element bytes(std::string value) {
    return [value](Packer& p) {
        p.pack_bin(static_cast<uint32_t>(value.size()));
        p.pack_bin_body(value.data(), static_cast<uint32_t>(value.size()));
    };
}
inline Element nil() {
    return [](Packer& p) { p.pack_nil(); };
}
inline Element boolean(bool value) {
    return [value](Packer& p) { p.pack(value); };
}
// The library packs an integral double as an integer: give a fraction to send a real.
inline Element real(double value) {
    return [value](Packer& p) { p.pack_double(value); };
}
inline Element extension() {
    return [](Packer& p) {
        p.pack_ext(1, 1);
        p.pack_ext_body("x", 1);
    };
}
// The array header promises items.size() objects, so each element must write exactly one; a nested
// list counts as one.
inline Element list(std::vector<Element> items) {
    return [items](Packer& p) {
        p.pack_array(static_cast<uint32_t>(items.size()));
        for (const Element& item : items) item(p);
    };
}

inline std::string packed(const Element& element) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    element(packer);
    return std::string(buffer.data(), buffer.size());
}

// The handle owns the memory its object points into and must outlive every use of that object.
// Texts are copied into it, so the packed string may be a temporary, as it is in row.
inline msgpack::object_handle unpacked(const std::string& bytes) { return msgpack::unpack(bytes.data(), bytes.size()); }

inline msgpack::object_handle row(std::vector<Element> elements) { return unpacked(packed(list(std::move(elements)))); }

// One element per column, each value distinct, in the server's row form.
inline std::vector<Element> distinctRow(const lib::orm::TableSchema& schema) {
    std::vector<Element> elements;
    for (std::size_t i = 0; i < schema.columns.size(); ++i) {
        // Counting from 1 keeps the first column's value away from zero, the default that an
        // unread field could hold.
        const long long n = static_cast<long long>(i) + 1;
        switch (schema.columns[i].type) {
        // The first column gets 1007 and the third 3007, so a value read into the wrong column
        // gives itself away.
        case lib::orm::ColumnType::U32: elements.push_back(integer(n * 1000 + 7)); break;
        case lib::orm::ColumnType::S32: elements.push_back(integer(-n)); break;
        case lib::orm::ColumnType::U64:
        // Lies above 2^40, so a field narrowed to 32 bits cannot hold it.
        case lib::orm::ColumnType::S64: elements.push_back(integer((1LL << 40) + n)); break;
        // The seconds are not padded: the fifth column sends "2015-06-01 00:00:5".
        case lib::orm::ColumnType::Time: elements.push_back(text("2015-06-01 00:00:" + std::to_string(n % 60))); break;
        case lib::orm::ColumnType::Text: elements.push_back(text("text " + std::to_string(n))); break;
        // Odd positions send -3 and even ones 0, so flags take both states and true does not
        // depend on the value 1.
        case lib::orm::ColumnType::Flag: elements.push_back(integer(n % 2 ? -3 : 0)); break;
        case lib::orm::ColumnType::U32List: elements.push_back(list({integer(n), integer(n), integer(0)})); break;
        }
    }
    return elements;
}

} // namespace orm_test
