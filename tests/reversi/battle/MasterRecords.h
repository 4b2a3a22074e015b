#pragma once
// Master records on a temporary writable folder, written where the local record files are looked up, so that
// the battle's caches read them as they read downloaded master data.
#include "reversi/DataFixture.h"

#include <filesystem>
#include <string>

namespace reversi::battle::testing {

class MasterRecords : public reversi_test::DataFixture {
protected:
    // Writes the record of table `Record` as the local record file of row `id`.
    template <class Record>
    void WriteRecord(const Record& record, unsigned long long id) const {
        storeMaster(record, id);
    }
    // Removes the local record file of row `id`, so that a second read would fail.
    template <class Record>
    void EraseRecord(unsigned long long id) const {
        std::filesystem::remove(writable() + "master_data/" + std::string(Record::TABLE_NAME) + "/" +
                                std::to_string(id) + ".dat");
    }
};

} // namespace reversi::battle::testing
