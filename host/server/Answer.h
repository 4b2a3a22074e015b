#pragma once
// The body of an API answer: a MessagePack map from table name to an array of rows, each row an array of
// its columns in wire order. Cells are integers, text or lists of ids: flags travel as 0/1, times as
// Japan-time text, and nothing is nil.
#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace server {

using Cell = std::variant<std::int64_t, std::string, std::vector<std::int64_t>>;
using Row = std::vector<Cell>;

// An unsigned 32-bit column: values from 2^31 up travel as the negative number of the same bits.
Cell u32(std::uint32_t value);
Cell flag(bool value);
// A list of unsigned 32-bit ids, each as `u32` writes it.
Cell u32List(const std::vector<std::uint32_t>& values);
// A time column: "%Y-%m-%d %H:%M:%S" in Japan time (UTC+9).
Cell japanTime(std::time_t seconds);

class Answer {
public:
    // Adds `row` to `table`, creating the table.
    void addRow(const std::string& table, Row row);
    // Makes `table` present, empty when nothing is added: an empty table clears it in the client.
    void touch(const std::string& table);
    bool has(const std::string& table) const { return tables_.count(table) != 0; }

    std::string pack() const;

private:
    std::map<std::string, std::vector<Row>> tables_;
};

} // namespace server
