#pragma once
// A fresh writable folder and preference store for the data-service tests, and master records written
// into it as the download leaves them (the row's file and its digest sidecar).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "lib/extension/MD5.h"
#include "support/TempFolder.h"

namespace reversi_test {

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

    // Writes `record` as the local master record of `id` in its table's folder.
    template <class Record>
    void storeMaster(const Record& record, unsigned long long id) const {
        unsigned char* data = nullptr;
        unsigned size = 0;
        record.createMessagePack(&data, &size);
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        delete[] data;
        const std::filesystem::path dir =
            std::filesystem::path(folder_.path()) / "master_data" / std::string(Record::TABLE_NAME);
        std::filesystem::create_directories(dir);
        const std::filesystem::path file = dir / (std::to_string(id) + ".dat");
        std::ofstream(file, std::ios::binary) << bytes;
        std::ofstream(file.string() + ".key", std::ios::binary) << lib::extension::md5(bytes);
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
