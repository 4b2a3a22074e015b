// The whole ingestion of an answer, from its bytes to the table store, against a bare unpack of the
// same bytes: at most three times the unpack for 1,000 player units, and linear up to 10,000.
#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include "lib/orm/BareUnpack.h"

#include <chrono>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "lib/orm/GameDataManager.h"

namespace {

constexpr const char* UNIT_TABLE = "v_player_unit";
constexpr const char* SAMPLE_TIME = "2015-06-01 12:34:56";
constexpr int ID_BASE = 100000;
constexpr int DISTINCT_VALUES = 97;

// One cell of a column as the server sends it: numbers for numbers and flags (0/1), text for times.
void packCell(msgpack::packer<msgpack::sbuffer>& packer, lib::orm::ColumnType type, int row, std::size_t column) {
    switch (type) {
    case lib::orm::ColumnType::Text: packer.pack(std::string("unit")); break;
    case lib::orm::ColumnType::Time: packer.pack(std::string(SAMPLE_TIME)); break;
    case lib::orm::ColumnType::Flag: packer.pack(row % 2); break;
    case lib::orm::ColumnType::U32List: packer.pack_array(0); break;
    default: packer.pack(column == 0 ? ID_BASE + row : row % DISTINCT_VALUES + static_cast<int>(column)); break;
    }
}

// An answer as the server sends it: the error row, then `rows` player units.
std::string answerWithUnits(const lib::orm::GameDataManager& registry, int rows) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_map(2);
    packer.pack(std::string("v_exception_info"));
    packer.pack_array(1);
    packer.pack_array(4);
    packer.pack(0);
    packer.pack(0);
    packer.pack(std::string());
    packer.pack(std::string());
    packer.pack(std::string(UNIT_TABLE));
    packer.pack_array(static_cast<uint32_t>(rows));
    const auto& columns = registry.findTable(UNIT_TABLE)->schema().columns;
    for (int row = 0; row < rows; ++row) {
        packer.pack_array(static_cast<uint32_t>(columns.size()));
        for (std::size_t column = 0; column < columns.size(); ++column)
            packCell(packer, columns[column].type, row, column);
    }
    return std::string(buffer.data(), buffer.size());
}

// A signed 200 response carrying `bytes`, as the completion handler hands it over.
engine::RefPtr<engine::network::HttpResponse> signedAnswer(const std::string& bytes) {
    engine::RefPtr<engine::network::HttpResponse> response =
        engine::network::HttpResponse::create(lib::extension::http::HttpRequest::create("unit/list", "k", "k"));
    response->getResponseData()->assign(bytes.begin(), bytes.end());
    response->setResponseCode(lib::orm::HttpResponseData::OK_STATUS);
    response->setSignatureValid(true);
    return response;
}

void BareUnpackOfAnAnswer(benchmark::State& state) {
    const std::string bytes =
        answerWithUnits(*lib::orm::GameDataManager::GetInstance(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bench_orm::unpackOnce(bytes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Includes dropping the rows of the previous answer, as every real answer does.
void IngestAnAnswer(benchmark::State& state) {
    lib::orm::GameDataManager* manager = lib::orm::GameDataManager::GetInstance();
    const std::string bytes = answerWithUnits(*manager, static_cast<int>(state.range(0)));
    const engine::RefPtr<engine::network::HttpResponse> response = signedAnswer(bytes);
    for (auto _ : state) manager->SetGameData(nullptr, response.get());
    if (manager->GetTempOrmData(UNIT_TABLE).size() != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("the units were not ingested");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::AutoreleasePool::current().clear();
}

// Both, timed in turns within each iteration, so that a busy machine slows them alike: the counter
// "ingest_per_unpack" is the figure the limit of three applies to.
void IngestAgainstUnpackInTurns(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    lib::orm::GameDataManager* manager = lib::orm::GameDataManager::GetInstance();
    const std::string bytes = answerWithUnits(*manager, static_cast<int>(state.range(0)));
    const engine::RefPtr<engine::network::HttpResponse> response = signedAnswer(bytes);
    Clock::duration unpacking{};
    Clock::duration ingesting{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bench_orm::unpackOnce(bytes);
        const Clock::time_point unpacked = Clock::now();
        manager->SetGameData(nullptr, response.get());
        unpacking += unpacked - start;
        ingesting += Clock::now() - unpacked;
    }
    state.counters["ingest_per_unpack"] =
        std::chrono::duration<double>(ingesting).count() / std::chrono::duration<double>(unpacking).count();
    state.counters["ingest_us_per_unit"] = std::chrono::duration<double, std::micro>(ingesting).count() /
                                           static_cast<double>(state.iterations() * state.range(0));
    engine::AutoreleasePool::current().clear();
}

constexpr int FEW_UNITS = 1000;
constexpr int MANY_UNITS = 10000;
BENCHMARK(BareUnpackOfAnAnswer)->Arg(FEW_UNITS)->Arg(MANY_UNITS)->Unit(benchmark::kMicrosecond);
BENCHMARK(IngestAnAnswer)->Arg(FEW_UNITS)->Arg(MANY_UNITS)->Unit(benchmark::kMicrosecond);
BENCHMARK(IngestAgainstUnpackInTurns)->Arg(FEW_UNITS)->Arg(MANY_UNITS)->Unit(benchmark::kMicrosecond);

} // namespace
