// Turning an answer's rows into records, against a bare unpack of the same bytes: the record side
// must stay within twice the unpack, so that ingestion as a whole stays within three times it.
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include "lib/orm/BareUnpack.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lib/orm/GenerateTemplate.h"

namespace {

using bench_orm::ZONE_CHUNK_SIZE;
constexpr const char* TABLE = "v_player_unit";

// An answer holding `rows` player units as the server sends them: flags as 0/1, times as text.
std::string answerWithUnits(int rows) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(1);
    packer.pack(std::string(TABLE));
    packer.pack_array(static_cast<uint32_t>(rows));
    for (int i = 0; i < rows; ++i) {
        packer.pack_array(29);
        packer.pack(100000 + i);       // t_player_unit_id
        packer.pack(int64_t{5000123}); // t_player_main_id
        packer.pack(1000 + i % 300);   // m_unit_main_id
        for (int column = 3; column < 21; ++column) packer.pack(i % 97 + column);
        packer.pack(i % 2);              // is_favorite
        packer.pack(i % 3 == 0 ? 1 : 0); // is_new
        for (int column = 23; column < 27; ++column) packer.pack(i % 50);
        packer.pack(std::string("2015-06-01 12:34:56"));
        packer.pack(std::string("2014-11-30 01:02:03"));
    }
    return std::string(buffer.data(), buffer.size());
}

void BareUnpack(benchmark::State& state) {
    const std::string bytes = answerWithUnits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench_orm::unpackOnce(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void UnpackIntoRecords(benchmark::State& state) {
    const std::string bytes = answerWithUnits(static_cast<int>(state.range(0)));
    const lib::orm::GenerateTemplate registry;
    for (auto _ : state) {
        msgpack::zone zone(ZONE_CHUNK_SIZE);
        std::size_t offset = 0;
        const msgpack::object root = msgpack::unpack(zone, bytes.data(), bytes.size(), offset);
        const msgpack::object_array& rows = root.via.map.ptr[0].val.via.array;
        std::vector<std::unique_ptr<lib::orm::BaseOrm>> records;
        records.reserve(rows.size);
        for (const msgpack::object& row : rows) records.push_back(registry.getParsedOrmDataMessagePack(TABLE, row));
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The record side alone, on rows unpacked once.
void RowsIntoRecords(benchmark::State& state) {
    const std::string bytes = answerWithUnits(static_cast<int>(state.range(0)));
    const lib::orm::GenerateTemplate registry;
    msgpack::zone zone(ZONE_CHUNK_SIZE);
    std::size_t offset = 0;
    const msgpack::object root = msgpack::unpack(zone, bytes.data(), bytes.size(), offset);
    const msgpack::object_array& rows = root.via.map.ptr[0].val.via.array;
    for (auto _ : state) {
        std::vector<std::unique_ptr<lib::orm::BaseOrm>> records;
        records.reserve(rows.size);
        for (const msgpack::object& row : rows) records.push_back(registry.getParsedOrmDataMessagePack(TABLE, row));
        benchmark::DoNotOptimize(records.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The machine is shared: the fastest repetition is the one least disturbed.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

BENCHMARK(BareUnpack)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK(UnpackIntoRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);
BENCHMARK(RowsIntoRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace
