#pragma once
// Master records on a temporary writable folder, written where the local record files are looked up, each with
// its digest, so that the battle's caches read them as they read downloaded master data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "support/TempFolder.h"

namespace reversi::battle::testing {

class MasterRecords : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        engine::FileUtils::getInstance().setSearchPaths({folder.path()});
    }
    void TearDown() override { engine::FileUtils::reset(); }

    // Writes the record of table `Record` as the local record file of row `id`.
    template <class Record>
    void WriteRecord(const Record& record, unsigned long long id) const {
        unsigned char* data = nullptr;
        unsigned size = 0;
        record.createMessagePack(&data, &size);
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        delete[] data;
        const std::filesystem::path path =
            folder.path() + "master_data/" + std::string(Record::TABLE_NAME) + "/" + std::to_string(id) + ".dat";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        std::ofstream(path.string() + ".key", std::ios::binary) << lib::extension::md5(bytes);
    }
    // Removes the local record file of row `id`, so that a second read would fail.
    template <class Record>
    void EraseRecord(unsigned long long id) const {
        std::filesystem::remove(folder.path() + "master_data/" + std::string(Record::TABLE_NAME) + "/" +
                                std::to_string(id) + ".dat");
    }

    testing_support::TempFolder folder;
};

} // namespace reversi::battle::testing
