#pragma once
// Answers of the game's server made in a test: tables of rows packed in the server's wire form, each row in
// its table's column order, every column its default unless the test names it.
#include <msgpack.hpp>

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "lib/orm/GameDataManager.h"

namespace testing_support {

using AnswerCell = std::variant<long long, std::string>;
using AnswerCells = std::map<std::string, AnswerCell>;
// An answer's tables in the order they are packed; a table of no rows is an empty array.
using AnswerTables = std::vector<std::pair<std::string, std::vector<AnswerCells>>>;

inline constexpr const char* SAMPLE_ANSWER_TIME = "2015-06-01 12:00:00";

// One row of `table` (which `manager` knows) in wire order.
inline void packAnswerRow(msgpack::packer<msgpack::sbuffer>& packer, const lib::orm::GameDataManager& manager,
                          const std::string& table, const AnswerCells& cells) {
    const auto& columns = manager.findTable(table)->schema().columns;
    packer.pack_array(static_cast<uint32_t>(columns.size()));
    for (const lib::orm::Column& column : columns) {
        const auto given = cells.find(std::string(column.name));
        if (given != cells.end()) {
            std::visit([&](const auto& value) { packer.pack(value); }, given->second);
        } else if (column.type == lib::orm::ColumnType::Text) {
            packer.pack(std::string());
        } else if (column.type == lib::orm::ColumnType::Time) {
            packer.pack(std::string(SAMPLE_ANSWER_TIME));
        } else {
            packer.pack(0);
        }
    }
}

// The bytes of `answer`; a row of a table `manager` does not know is packed as an empty array.
inline std::string packAnswer(const lib::orm::GameDataManager& manager, const AnswerTables& answer) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(static_cast<uint32_t>(answer.size()));
    for (const auto& [table, rows] : answer) {
        packer.pack(table);
        packer.pack_array(static_cast<uint32_t>(rows.size()));
        for (const AnswerCells& cells : rows) {
            if (manager.findTable(table))
                packAnswerRow(packer, manager, table, cells);
            else
                packer.pack_array(0);
        }
    }
    return std::string(buffer.data(), buffer.size());
}

} // namespace testing_support
