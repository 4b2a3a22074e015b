/*
 * Writes single table rows to a temporary master_data folder and checks when a record class
 * accepts them. A row lies in a file named by its id in its table's folder, with a second file
 * beside it holding the MD5 of the bytes. Loading has to pass two hurdles, the exact digest and
 * then a readable row, and the cases fail at one or the other. The fixture must set the writable
 * path before any record loads, because records look for their files beneath it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/orm/MConstMain.h"
#include "lib/orm/MUnitMain.h"
#include "lib/orm/Util.h"
#include "RowElements.h"
#include "support/LogCapture.h"

namespace {

using namespace lib::orm;
using namespace orm_test;
namespace fs = std::filesystem;

class LocalRecordFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        root_ = fs::temp_directory_path() / ("orm-records-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "master_data" / "m_const_main");
        engine::FileUtils::getInstance().setWritablePath(root_.string());
    }
    void TearDown() override {
        engine::FileUtils::reset();
        fs::remove_all(root_);
    }

    fs::path dat(unsigned long long id) const {
        return root_ / "master_data" / "m_const_main" / (std::to_string(id) + ".dat");
    }
    static void write(const fs::path& path, const std::string& bytes) {
        // The stream is a temporary, so it is closed and its bytes are written when the statement
        // ends. Former content is replaced.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // A file of row `id` with its sidecar, as the download leaves it.
    void store(unsigned long long id, const std::string& bytes) {
        write(dat(id), bytes);
        // The name is added to the whole file name, giving 44.dat.key, and the digest stands there
        // without a line end.
        write(dat(id).string() + ".key", lib::extension::md5(bytes));
    }
    // The values are read by position, so their order here must match the columns of the table.
    static std::string constantRow(const std::string& key, int value) {
        return packed(list({integer(44), text("switch"), text(key), integer(value), text(""),
                            text("2015-06-01 00:00:00"), text("2000-01-01 00:00:00")}));
    }

    fs::path root_;
};

TEST_F(LocalRecordFile, LoadsOnlyWithAnExactSidecar) {
    const std::string bytes = constantRow("signature", 1);
    store(44, bytes);
    MConstMain loaded(44);
    EXPECT_EQ(loaded.getConstKey(), "signature");
    EXPECT_EQ(loaded.getConstIntValue(), 1);
    // Midnight on 2015-06-01 would be 1433116800 in UTC; the expected value is 32400 seconds less,
    // so the text is read as a time nine hours ahead of UTC.
    EXPECT_EQ(loaded.getUpdatedAt(), 1433084400);

    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> sidecar;
    };
    std::string flipped = bytes;
    // Changes one bit in the middle and keeps the length, so the digest alone can reveal it.
    flipped[flipped.size() / 2] ^= 1;
    std::string upper = lib::extension::md5(bytes);
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    // The first five cases fail on the sidecar. From the truncated row on, the digest matches the
    // bad bytes, so reading the row itself must refuse them.
    const Case refused[] = {
        {"flipped byte", flipped, lib::extension::md5(bytes)},
        {"digest and a line end", bytes, lib::extension::md5(bytes) + "\n"},
        {"upper-case digest", bytes, upper},
        {"no sidecar", bytes, std::nullopt},
        {"empty sidecar", bytes, ""},
        {"empty file", "", lib::extension::md5("")},
        {"truncated row", bytes.substr(0, bytes.size() - 3), lib::extension::md5(bytes.substr(0, bytes.size() - 3))},
        {"foreign text", "not a record", lib::extension::md5("not a record")},
        {"short row", packed(list({integer(44)})), lib::extension::md5(packed(list({integer(44)})))},
        // An array header announcing four billion elements in five bytes.
        {"huge header", "\xdd\xff\xff\xff\xff", lib::extension::md5("\xdd\xff\xff\xff\xff")},
    };
    for (const Case& c : refused) {
        // Removes the sidecar of the previous case, which the case without one would otherwise
        // find.
        fs::remove(dat(45).string() + ".key");
        write(dat(45), c.file);
        if (c.sidecar) write(dat(45).string() + ".key", *c.sidecar);
        testing_support::LogCapture log;
        MConstMain record;
        EXPECT_FALSE(record.changeDataFromLocalData(45)) << c.what;
        // An empty file is refused silently, like a missing one; the other refusals log one
        // problem.
        EXPECT_EQ(log.problems(), c.file.empty() ? 0u : 1u) << c.what;
    }
    testing_support::LogCapture log;
    MConstMain missing(46);
    EXPECT_EQ(missing.getConstKey(), "");
    EXPECT_EQ(log.problems(), 0u);
}

TEST_F(LocalRecordFile, TrailingBytesAreIgnoredAndAPipeDoesNotBlock) {
    // The digest covers the added bytes too, so the file passes that check and reading stops after
    // the first value.
    store(44, constantRow("tail", 2) + "trailing bytes");
    MConstMain loaded;
    EXPECT_TRUE(loaded.changeDataFromLocalData(44));
    EXPECT_EQ(loaded.getConstKey(), "tail");

    // Opening a pipe for reading normally waits for a writer, and there is none, so a careless
    // read would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(dat(47).c_str(), 0600), 0);
    write(dat(47).string() + ".key", lib::extension::md5(""));
    EXPECT_FALSE(MConstMain().changeDataFromLocalData(47));
    // A pipe has size 0 here, while a regular file gives its real length.
    EXPECT_EQ(Util::getFileSize(dat(47).c_str()), 0);
    EXPECT_EQ(Util::getFileSize(dat(44).c_str()), static_cast<long long>(fs::file_size(dat(44))));
}

TEST_F(LocalRecordFile, EachTableReadsItsOwnFolder) {
    // The unit folder exists but stays empty, so the refusal comes from the missing file and not
    // from a missing folder.
    fs::create_directories(root_ / "master_data" / "m_unit_main");
    store(44, constantRow("const", 3));
    EXPECT_FALSE(MUnitMain().changeDataFromLocalData(44));
    EXPECT_TRUE(MConstMain().changeDataFromLocalData(44));
}

} // namespace
