#pragma once
// Reading the columns of a row: SQLite hands back 64-bit integers, most of our fields hold 32 bits.
#include <SQLiteCpp/Statement.h>

#include <cstdint>

namespace server::store {

inline std::uint32_t u32At(SQLite::Statement& row, int column) {
    return static_cast<std::uint32_t>(row.getColumn(column).getInt64());
}

} // namespace server::store
