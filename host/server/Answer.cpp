/*
 * Builds an answer table by table and packs it as MessagePack. The free functions turn server
 * values into the forms a cell can hold, rows gather under their table's name, and `pack` writes
 * everything in one pass, with a visitor picking the encoding from what each cell holds. The map
 * keeps tables sorted by name, so equal answers pack to equal bytes whatever order the tables were
 * filled in.
 */
#include "server/Answer.h"

#include <fmt/format.h>

#include <msgpack.hpp>

namespace server {

namespace {

constexpr std::time_t JAPAN_OFFSET_SECONDS = 9 * 60 * 60;

struct CellPacker {
    msgpack::packer<msgpack::sbuffer>& packer;
    void operator()(std::int64_t value) const { packer.pack_int64(value); }
    void operator()(const std::string& text) const { packer.pack(text); }
    void operator()(const std::vector<std::int64_t>& values) const {
        packer.pack_array(static_cast<std::uint32_t>(values.size()));
        for (std::int64_t value : values) packer.pack_int64(value);
    }
};

} // namespace

// The cast through int32 keeps the bits and changes the sign: 4294967295 becomes -1 and 3000000000
// becomes -1294967296.
Cell u32(std::uint32_t value) { return std::int64_t{static_cast<std::int32_t>(value)}; }

Cell flag(bool value) { return std::int64_t{value ? 1 : 0}; }

Cell u32List(const std::vector<std::uint32_t>& values) {
    std::vector<std::int64_t> cells;
    for (std::uint32_t value : values) cells.push_back(std::int64_t{static_cast<std::int32_t>(value)});
    return cells;
}

Cell japanTime(std::time_t seconds) {
    // Shifting first lets gmtime_r read out Japan time whatever the host's time zone: 0 gives
    // "1970-01-01 09:00:00".
    const std::time_t shifted = seconds + JAPAN_OFFSET_SECONDS;
    std::tm parts{};
    gmtime_r(&shifted, &parts);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

void Answer::addRow(const std::string& table, Row row) { tables_[table].push_back(std::move(row)); }

// Indexing the map inserts an empty table when there is none; rows already added stay.
void Answer::touch(const std::string& table) { tables_[table]; }

std::string Answer::pack() const {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(&buffer);
    packer.pack_map(static_cast<std::uint32_t>(tables_.size()));
    for (const auto& [name, rows] : tables_) {
        packer.pack(name);
        packer.pack_array(static_cast<std::uint32_t>(rows.size()));
        for (const Row& row : rows) {
            packer.pack_array(static_cast<std::uint32_t>(row.size()));
            for (const Cell& cell : row) std::visit(CellPacker{packer}, cell);
        }
    }
    return std::string(buffer.data(), buffer.size());
}

} // namespace server
