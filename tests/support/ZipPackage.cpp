/*
 * Creates the package with minizip, one entry at a time; a failed ASSERT returns from this
 * function only, so the calling test runs on.
 */
#include "support/ZipPackage.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace testing_support {

void writeZip(const std::string& path, const ZipEntries& entries) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr) << path;
    for (const auto& [name, bytes] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        // An entry without bytes is just opened and closed, which still records its name.
        if (!bytes.empty()) zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

} // namespace testing_support
