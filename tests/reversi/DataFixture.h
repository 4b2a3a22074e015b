#pragma once
// A fresh writable folder and preference store for the data-service tests, and master records written
// into it as the download leaves them (the row's file and its digest sidecar).
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "lib/extension/MD5.h"
#include "lib/orm/ColumnField.h"
#include "lib/orm/TableSchema.h"
#include "support/TempFolder.h"

namespace reversi_test {

inline void packWireColumn(msgpack::packer<msgpack::sbuffer>& packer, const lib::orm::BaseOrm& record,
                           const lib::orm::Column& column) {
    using lib::orm::codec::field;
    switch (column.type) {
    case lib::orm::ColumnType::U32: packer.pack_uint32(field<unsigned>(record, column)); return;
    case lib::orm::ColumnType::S32: packer.pack_int32(field<int>(record, column)); return;
    case lib::orm::ColumnType::U64: packer.pack_uint64(field<unsigned long long>(record, column)); return;
    case lib::orm::ColumnType::S64: packer.pack_int64(field<long long>(record, column)); return;
    case lib::orm::ColumnType::Time: packer.pack(std::string("2015-06-01 00:00:00")); return;
    case lib::orm::ColumnType::Text: packer.pack(field<std::string>(record, column)); return;
    case lib::orm::ColumnType::Flag: packer.pack_int32(field<bool>(record, column) ? 1 : 0); return;
    case lib::orm::ColumnType::U32List: packer.pack(field<std::vector<unsigned>>(record, column)); return;
    }
}

// Writes `record` as the master record file of `id` below `root`/master_data, in the server's row form
// (flags as integers, times as text), with its digest sidecar.
template <class Record>
void writeMaster(const std::string& root, const Record& record, unsigned long long id) {
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    const lib::orm::TableSchema& schema = Record::schema();
    packer.pack_array(static_cast<uint32_t>(schema.columns.size()));
    for (const lib::orm::Column& column : schema.columns) packWireColumn(packer, record, column);
    const std::string bytes(buffer.data(), buffer.size());
    const std::filesystem::path dir = std::filesystem::path(root) / "master_data" / std::string(Record::TABLE_NAME);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / (std::to_string(id) + ".dat");
    std::ofstream(file, std::ios::binary) << bytes;
    std::ofstream(file.string() + ".key", std::ios::binary) << lib::extension::md5(bytes);
}

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(folder_.path());
        engine::UserDefault::reset();
    }
    void TearDown() override {
        engine::UserDefault::reset();
        engine::FileUtils::reset();
    }

    // Writes `record` as the local master record of `id` in the writable folder.
    template <class Record>
    void storeMaster(const Record& record, unsigned long long id) const {
        writeMaster(folder_.path(), record, id);
    }

    // Reads the preference store again from disk, as a new process would.
    static engine::UserDefault& restart() {
        engine::UserDefault::reset();
        return engine::UserDefault::getInstance();
    }

    const std::string& writable() const { return folder_.path(); }

private:
    testing_support::TempFolder folder_;
};

} // namespace reversi_test
