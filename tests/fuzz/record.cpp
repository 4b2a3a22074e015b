// Master records kept on the device: any bytes in a record file whose sidecar matches give a record or
// nothing: each file is read as the game reads it, as a row of every table in turn.
#include "FuzzSupport.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/orm/RecordCodec.h"
#include "lib/orm/RecordTables.h"

namespace {

constexpr unsigned long long RECORD_ID = 1;
// One folder for every table: the reader takes the table's columns from its schema, not from the path.
constexpr const char* FOLDER = "fuzz";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startInFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::text(data, size);
    const std::string path = fuzz::folder() + "master_data/" + FOLDER + "/" + std::to_string(RECORD_ID) + ".dat";
    fuzz::writeFile(path, bytes);
    fuzz::writeFile(path + ".key", lib::extension::md5(bytes));
    for (const lib::orm::RecordTable& table : lib::orm::recordTables()) {
        const std::unique_ptr<lib::orm::BaseOrm> record = table.make();
        lib::orm::codec::readLocalRecord(*record, table.schema(), FOLDER, RECORD_ID);
    }
    return 0;
}
