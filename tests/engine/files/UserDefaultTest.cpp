/*
 * Checks the key-value store through its life: defaults for absent keys, values that survive a
 * flush and a restart, and what happens when the file is damaged, cannot be written or is being
 * replaced as the process dies. The fixture points the writable path at a temporary folder, and
 * restart() stands in for a new start of the game by dropping the singleton and fetching it again.
 * Setters change only memory; a flush is what brings the values to the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/UserDefault.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The writable path is set before a test first fetches the store, so that it reads and writes
    // in the temporary folder and not in the player's real data.
    void SetUp() override {
        FileUtils::reset();
        UserDefault::reset();
        FileUtils::getInstance().setWritablePath(folder_.path());
    }
    void TearDown() override {
        UserDefault::reset();
        FileUtils::reset();
    }
    // The store as the next start of the game finds it.
    static UserDefault& restart() {
        // References taken before this are dead afterwards, so tests go on with the returned one.
        // The reset does not flush, which is what lets a test lose its unsaved changes.
        UserDefault::reset();
        return UserDefault::getInstance();
    }
    std::string file() const { return folder_.path() + UserDefault::FILE_NAME; }

    testing_support::TempFolder folder_;
};

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaultOfEachCall) {
    UserDefault& store = UserDefault::getInstance();
    EXPECT_EQ(store.getStringForKey("service_uiid"), "");
    // The same key gives another default than a line earlier: a default is returned, not stored,
    // and hasKey below still says no.
    EXPECT_EQ(store.getStringForKey("service_uiid", "0"), "0");
    EXPECT_EQ(store.getIntegerForKey("last_area_count", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("tutorial_complete", true));
    EXPECT_FLOAT_EQ(store.getFloatForKey("bgm_volume", 1.0f), 1.0f);
    EXPECT_DOUBLE_EQ(store.getDoubleForKey("ratio", 2.5), 2.5);
    EXPECT_FALSE(store.hasKey("service_uiid"));
    // Zero is a stored value like others and must not be taken for an absent one.
    store.setIntegerForKey("last_area_count", 0);
    // Once stored, the value wins over any default.
    EXPECT_EQ(store.getIntegerForKey("last_area_count", 7), 0);
    store.deleteValueForKey("last_area_count");
    EXPECT_EQ(store.getIntegerForKey("last_area_count", 7), 7);
}

TEST_F(UserDefaultTest, EveryTypeSurvivesAFlushAndARestart) {
    UserDefault& store = UserDefault::getInstance();
    store.setStringForKey("service_uiid", "1234-abcd 日本");
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating it would not give an int constant.
    store.setIntegerForKey("last_area_count", -2147483647 - 1);
    store.setBoolForKey("player_initialize", true);
    store.setFloatForKey("se_volume", 0.1f);
    store.setDoubleForKey("precise", 0.1);
    store.setStringForKey("empty", "");
    ASSERT_TRUE(store.flush());

    UserDefault& again = restart();
    EXPECT_EQ(again.getStringForKey("service_uiid", "0"), "1234-abcd 日本");
    EXPECT_EQ(again.getIntegerForKey("last_area_count"), -2147483647 - 1);
    EXPECT_TRUE(again.getBoolForKey("player_initialize"));
    // Compared exactly, with no tolerance: the file must carry enough digits to give back the same
    // float and double. Nine and seventeen significant digits are enough for that.
    EXPECT_EQ(again.getFloatForKey("se_volume"), 0.1f);
    EXPECT_EQ(again.getDoubleForKey("precise"), 0.1);
    EXPECT_TRUE(again.hasKey("empty"));
    // A stored empty string counts as present, so it wins over the default.
    EXPECT_EQ(again.getStringForKey("empty", "default"), "");
}

TEST_F(UserDefaultTest, ChangesWithoutAFlushAreNotWritten) {
    UserDefault::getInstance().setStringForKey("service_uiid", "lost");
    EXPECT_EQ(restart().getStringForKey("service_uiid", "0"), "0");
    // Neither the restart nor the reads made a file; it first appears with a flush.
    EXPECT_FALSE(FileUtils::getInstance().isFileExist(file()));
}

TEST_F(UserDefaultTest, TheFileIsReadableByItsOwnerOnly) {
    UserDefault::getInstance().setStringForKey("service_uiid", "secret");
    ASSERT_TRUE(UserDefault::getInstance().flush());
    struct stat info {};
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(UserDefaultTest, ADamagedFileIsIgnoredWithOneLogLine) {
    // Three kinds of damage: a list cut off inside a value, bytes that are not XML, and a sound
    // list whose top is an array where the store needs a dictionary.
    for (const char* damage : {"<plist><dict><key>service_uiid</key><string>12", "garbage \x01\x02",
                               "<plist version=\"1.0\"><array><string>x</string></array></plist>"}) {
        // Truncating replaces the sound file that the previous round left. The stream is a
        // temporary, so it is closed, and the text written out, before the store restarts.
        std::ofstream(file(), std::ios::trunc) << damage;
        testing_support::LogCapture log;
        UserDefault& store = restart();
        EXPECT_EQ(log.problems(), 1u) << damage;
        EXPECT_EQ(store.getStringForKey("service_uiid", "0"), "0") << damage;
        // The next flush writes a sound file again.
        store.setIntegerForKey("last_area_count", 3);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(restart().getIntegerForKey("last_area_count"), 3);
    }
}

TEST_F(UserDefaultTest, AFlushThatCannotWriteSaysSo) {
    // These folders do not exist and nothing creates them, so the flush has nowhere to write.
    FileUtils::getInstance().setWritablePath(folder_.path() + "not/made/yet");
    UserDefault& store = restart();
    store.setBoolForKey("economy_mode", true);
    testing_support::LogCapture log;
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.problems(), 1u);
}

// A child process flushes a counter and its echo as fast as it can and is killed at random moments:
// each time, the file must hold one whole state, the counter matching its echo.
TEST_F(UserDefaultTest, AKillDuringFlushesLeavesAWholeFile) {
    constexpr int KILLS = 12;
    int checked = 0;
    for (int round = 0; round < KILLS; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not leave this block, or it would carry on running the tests as a second
        // process. The endless loop sees to that, and only a signal ends it.
        if (child == 0) {
            UserDefault& store = UserDefault::getInstance();
            for (int count = 0;; ++count) {
                // Two changes go into one flush. A file mixing two states would show a counter
                // that differs from the number at the end of the echo.
                store.setIntegerForKey("counter", count);
                store.setStringForKey("echo", std::string(200, 'x') + std::to_string(count));
                store.flush();
            }
        }
        // The delay grows from 5 ms in the first round to 5 + 7 x 11 = 82 ms in the last, so the
        // kills fall at different points of the flushing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
        ::kill(child, SIGKILL);
        // Waiting makes sure the child is gone before its file is read, and leaves no zombie. The
        // status must show death by a signal, not a normal exit.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!FileUtils::getInstance().isFileExist(file())) continue; // killed before its first flush
        ++checked;
        testing_support::LogCapture log;
        UserDefault& store = restart();
        EXPECT_EQ(log.problems(), 0u) << "round " << round;
        // The default of -1 cannot match an echo, since the child counts from 0, so a missing
        // counter fails as well.
        EXPECT_EQ(store.getStringForKey("echo"),
                  std::string(200, 'x') + std::to_string(store.getIntegerForKey("counter", -1)));
    }
    // Rounds without a file check nothing, so at least 7 of the 12 must have found one for the
    // test to mean something.
    EXPECT_GT(checked, KILLS / 2);
}

} // namespace
} // namespace engine
