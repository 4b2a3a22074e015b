#pragma once
// What the shared codec knows of a table: its name, its columns in wire order and its forms. Each
// generated record class holds one of these as a constant.
#include <cstdint>
#include <span>
#include <string_view>

namespace lib::orm {

class BaseOrm;

// Held as: U32 unsigned int, S32 int, U64 unsigned long long, S64 and Time long long (seconds since
// the epoch), Text std::string, Flag bool, U32List std::vector<unsigned int>.
enum class ColumnType : uint8_t { U32, S32, U64, S64, Time, Text, Flag, U32List };

struct Column {
    std::string_view name;
    ColumnType type;
    // The member that holds this column in a record of the table.
    void* (*field)(BaseOrm& record);
};

struct TableSchema {
    std::string_view table;
    std::span<const Column> columns;
    bool hasJsonForm;
    bool hasSaveForm;
};

} // namespace lib::orm
