/*
 * Checks file lookup, whole-file reading and atomic writing against real files in a temporary
 * folder. The fixture starts a test with a fresh FileUtils singleton and drops it afterwards, so
 * search paths and the writable path do not leak from one test to the next. Tests build small
 * folders, point the search paths at them and compare the full path or the content that comes
 * back. Since the same file name often holds different text in different folders, the content
 * alone tells which folder won.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// The reference in files_ is bound to the singleton made by fresh() and is dead once TearDown has
// reset it, so test code must not use it after that or after a reset of its own.
class FileUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { FileUtils::reset(); }
    static FileUtils& fresh() {
        FileUtils::reset();
        return FileUtils::getInstance();
    }

    // Returns the path with a closing slash, so callers append a file name directly.
    std::string folder(const std::string& name) {
        const std::string path = temp_.path() + name + "/";
        EXPECT_TRUE(FileUtils::createDirectory(path));
        return path;
    }
    static void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries,
    // so the result compares directly with a value such as 0600.
    static unsigned modeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }

    testing_support::TempFolder temp_;
    FileUtils& files_ = fresh();
};

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    // A null value unsets the variable for the scope. The name is kept as a bare pointer and must
    // outlive the object, which string literals do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, because the pointer from getenv
        // may no longer be valid after setenv or unsetenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_.empty())
            ::unsetenv(name_);
        else
            ::setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

TEST_F(FileUtilsTest, WritablePathIsAbsoluteAndEndsInASlash) {
    {
        ScopedEnv data("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(files_.getWritablePath(), "/xdg/data/morvenquil/");
    }
    {
        // A relative data home does not count.
        ScopedEnv data("XDG_DATA_HOME", "relative");
        // With the relative data home refused, the path is built from HOME, so this is pinned too
        // and the result does not depend on who runs the test.
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(files_.getWritablePath(), "/home/player/.local/share/morvenquil/");
    }
    // A relative path must come back absolute and with its dots folded: some/where/../data becomes
    // some/data/ below some absolute folder.
    files_.setWritablePath("some/where/../data");
    const std::string path = files_.getWritablePath();
    EXPECT_TRUE(FileUtils::isAbsolutePath(path)) << path;
    EXPECT_EQ(path.back(), '/');
    EXPECT_NE(path.find("some/data/"), std::string::npos) << path;
    files_.setWritablePath(temp_.path() + "data");
    EXPECT_EQ(files_.getWritablePath(), temp_.path() + "data/");
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    const std::string first = folder("first"), second = folder("second"), front = folder("front");
    write(first + "shared.txt", "first");
    write(second + "shared.txt", "second");
    write(second + "only-second.txt", "second");
    write(front + "shared.txt", "front");
    files_.setSearchPaths({first, second.substr(0, second.size() - 1)}); // with and without the slash
    EXPECT_EQ(files_.fullPathForFilename("shared.txt"), first + "shared.txt");
    EXPECT_EQ(files_.fullPathForFilename("only-second.txt"), second + "only-second.txt");
    EXPECT_EQ(files_.fullPathForFilename("absent.txt"), "");
    EXPECT_FALSE(files_.isFileExist("absent.txt"));
    // A folder is not a file.
    EXPECT_EQ(files_.fullPathForFilename("."), "");

    // The second argument puts the folder ahead of the others. The name was already resolved to
    // the first folder above, so this also shows that a new path affects names looked up earlier.
    files_.addSearchPath(front, true);
    EXPECT_EQ(files_.getStringFromFile("shared.txt"), "front");
    files_.addSearchPath(folder("last"));
    EXPECT_EQ(files_.getSearchPaths().back(), temp_.path() + "last/");

    // A file deleted after it was found is looked up afresh (downloads replace files).
    ASSERT_TRUE(FileUtils::removeFile(front + "shared.txt"));
    // Both remaining folders hold the name, and the earlier one in the list wins.
    EXPECT_EQ(files_.getStringFromFile("shared.txt"), "first");
}

TEST_F(FileUtilsTest, AbsoluteNamesAreTakenAsTheyAre) {
    const std::string outside = folder("outside"), searched = folder("searched");
    // The same name exists inside and outside the search path, so a lookup that ignored the folder
    // part would give the wrong one.
    write(outside + "file.txt", "outside");
    write(searched + "file.txt", "searched");
    files_.setSearchPaths({searched});
    EXPECT_EQ(files_.fullPathForFilename(outside + "file.txt"), outside + "file.txt");
    // An absolute name that is absent is not looked for in the search paths.
    EXPECT_EQ(files_.fullPathForFilename(outside + "none/file.txt"), "");
    EXPECT_TRUE(files_.isDirectoryExist(outside));
    EXPECT_FALSE(files_.isDirectoryExist(outside + "file.txt"));
}

TEST_F(FileUtilsTest, ReadsWholeFilesWithAnyBytes) {
    const std::string base = folder("bytes");
    // The length is needed: without it the string would end at the zero byte and hold only the
    // "a". The six bytes are a, zero, b, carriage return, line feed and 0xff, which would show a
    // reader that stops at a zero, changes line ends or expects valid UTF-8.
    const std::string bytes("a\0b\r\n\xff", 6);
    std::ofstream(base + "blob.bin", std::ios::binary) << bytes;
    files_.setSearchPaths({base});
    EXPECT_EQ(files_.getStringFromFile("blob.bin"), bytes);
    EXPECT_EQ(files_.getDataFromFile("blob.bin"), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(files_.getStringFromFile("missing.bin"), "");
}

TEST_F(FileUtilsTest, LookupsFromSeveralThreadsAgree) {
    constexpr int THREADS = 8;
    constexpr int LOOKUPS = 500;
    const std::string first = folder("a"), second = folder("b");
    write(first + "book.txt", "x");
    write(second + "map.tmx", "y");
    files_.setSearchPaths({first, second});
    // Atomic because eight workers may add to it at once. Together they make 8 x 500 x 3 = 12000
    // comparisons.
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < THREADS; ++worker)
        workers.emplace_back([&] {
            for (int lookup = 0; lookup < LOOKUPS; ++lookup) {
                // The three names take different routes: a hit in the first folder, a miss there
                // followed by a hit in the second, and a miss in both.
                if (files_.fullPathForFilename("book.txt") != first + "book.txt") ++wrong;
                if (files_.fullPathForFilename("map.tmx") != second + "map.tmx") ++wrong;
                if (!files_.fullPathForFilename("none.txt").empty()) ++wrong;
            }
        });
    // The workers hold references to locals of this test, so they must finish before it returns.
    // Destroying a thread that was not joined would also end the process.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(FileUtilsTest, AtomicWritesReplaceTheFileWithTheWantedMode) {
    const std::string base = folder("atomic");
    const std::string path = base + "state.txt";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old"));
    // The third argument asks for a file private to its owner. It must hold even though the file
    // being replaced was written without it.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "new", true));
    EXPECT_EQ(files_.getStringFromFile(path), "new");
    EXPECT_EQ(modeOf(path), 0600u);
    // A temporary that a killed run left behind, readable by all, does not lend its mode to the next file.
    const std::string stale = path + ".tmp" + std::to_string(::getpid());
    // The name has to match the writer's own temporary, the target plus ".tmp" and the process id;
    // with any other name the stale file would still be there at the end. The mode is set by chmod
    // because the umask can narrow what a newly created file gets.
    write(stale, "stale");
    ::chmod(stale.c_str(), 0666);
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "newer", true));
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(files_.getStringFromFile(path), "newer");
    EXPECT_FALSE(files_.isFileExist(stale));
}

TEST_F(FileUtilsTest, AFailedWriteSaysSoOnceAndLeavesNothing) {
    testing_support::LogCapture log;
    // The writer does not create missing parent folders: it returns false and logs one problem.
    // createDirectory, below, does make the whole chain.
    EXPECT_FALSE(FileUtils::writeFileAtomically(temp_.path() + "no/such/folder/file.txt", "data"));
    EXPECT_EQ(log.problems(), 1u);
    EXPECT_TRUE(FileUtils::createDirectory(temp_.path() + "deep/er/folder"));
    EXPECT_TRUE(files_.isDirectoryExist(temp_.path() + "deep/er/folder"));
}

} // namespace
} // namespace engine
