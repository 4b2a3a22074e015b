#pragma once
// The yardstick of the ingestion benches: one unpack of an answer into a fresh zone, as the manager does.
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include <string>

namespace bench_orm {

inline constexpr std::size_t ZONE_CHUNK_SIZE = 8192;

inline void unpackOnce(const std::string& bytes) {
    msgpack::zone zone(ZONE_CHUNK_SIZE);
    std::size_t offset = 0;
    msgpack::object root = msgpack::unpack(zone, bytes.data(), bytes.size(), offset);
    benchmark::DoNotOptimize(root);
}

} // namespace bench_orm
