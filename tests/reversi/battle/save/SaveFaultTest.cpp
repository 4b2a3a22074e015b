// A kill or a full disk at any file of a turn's save leaves one whole turn or nothing, never a mixed set,
// and a full disk is reported as a failure.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "reversi/battle/save/FileSizeLimit.h"
#include "reversi/battle/save/SaveSetFixture.h"

namespace {

using namespace save_test;
using reversi::battle::save::Battle;

constexpr rlim_t FULL_DISK_BYTES = 8;

class SaveFaults : public SaveSetFixture {
protected:
    void SetUp() override {
        SaveSetFixture::SetUp();
        ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
    }
    // Writes turn 2 file by file with the disk full at file `failAt`; the list is file number BATTLE_SLOTS.
    static bool writeTurnTwo(AbstractManage& set, int failAt, bool keepGoing) {
        int file = 0;
        auto attempt = [&](auto write) {
            std::optional<FileSizeLimit> full;
            if (file++ == failAt) full.emplace(FULL_DISK_BYTES);
            return write();
        };
        bool all = true;
        for (const auto& [slot, info] : set.GetGeneralInformation().fileList) {
            all = attempt([&] { return set.Save(slot, slotBytes(2, slot)); }) && all;
            if (!all && !keepGoing) return false;
        }
        return attempt([&] { return set.SaveGeneralInformation(); }) && all;
    }
};

TEST_F(SaveFaults, AKillAtAnyFileOfATurnLeavesTheLastWholeTurnOrNothing) {
    for (int killAt = 0; killAt <= BATTLE_SLOTS + 1; ++killAt) {
        SCOPED_TRACE(killAt);
        ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child is killed outright after `killAt` files: nothing is closed or cleaned up.
            AbstractManage& set = load(Kind::Battle);
            int file = 0;
            for (const auto& [slot, info] : set.GetGeneralInformation().fileList) {
                if (file++ == killAt) ::_exit(0);
                set.Save(slot, slotBytes(2, slot));
            }
            if (file == killAt) ::_exit(0);
            set.SaveGeneralInformation();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const int turn = resumableTurn(load(Kind::Battle));
        const int expected = killAt == 0 ? 1 : killAt > BATTLE_SLOTS ? 2 : 0;
        EXPECT_EQ(turn, expected);
    }
}

TEST_F(SaveFaults, AFullDiskAtAnyFileIsReportedAndLeavesTheLastWholeTurnOrNothing) {
    for (bool keepGoing : {false, true}) {
        for (int failAt = 0; failAt <= BATTLE_SLOTS; ++failAt) {
            SCOPED_TRACE(std::to_string(failAt) + (keepGoing ? " the writer goes on" : " the writer stops"));
            ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
            AbstractManage& set = load(Kind::Battle);
            EXPECT_FALSE(writeTurnTwo(set, failAt, keepGoing));
            const int turn = resumableTurn(load(Kind::Battle));
            EXPECT_TRUE(turn == 0 || turn == 1) << turn;
            EXPECT_EQ(turn, failAt == 0 && !keepGoing ? 1 : 0);
        }
    }
}

TEST_F(SaveFaults, AFailedSlotKeepsItsOldFileAndDigestUntilItIsWrittenAgain) {
    AbstractManage& set = load(Kind::Battle);
    const std::string oldDigest = set.GetGeneralInformation().fileList.at(Battle::BoardCell).digest_;
    const std::string oldFile = contentOf(onDisk(Kind::Battle, "p_0301.dat"));
    {
        const FileSizeLimit full(FULL_DISK_BYTES);
        EXPECT_FALSE(set.Save(Battle::BoardCell, slotBytes(2, Battle::BoardCell)));
    }
    EXPECT_EQ(set.GetGeneralInformation().fileList.at(Battle::BoardCell).digest_, oldDigest);
    EXPECT_EQ(contentOf(onDisk(Kind::Battle, "p_0301.dat")), oldFile);
    EXPECT_FALSE(std::filesystem::exists(onDisk(Kind::Battle, "p_0301.dat").string() + ".tmp"));
    EXPECT_FALSE(set.SaveGeneralInformation()) << "no list pairs the old slot with newer ones";
    ASSERT_TRUE(set.Save(Battle::BoardCell, slotBytes(2, Battle::BoardCell)));
    EXPECT_TRUE(set.SaveGeneralInformation());

    const FileSizeLimit full(FULL_DISK_BYTES);
    ControllerSingleton::Destroy();
    setServerVersion(2);
    EXPECT_FALSE(ControllerSingleton::GetInstance()->Load(1, Kind::Battle)) << "the new list cannot be written";
}

// A turn's save handed to the worker writes the same whole set; what reads the set next waits for it. A full
// disk there keeps the last whole turn, is reported by the wait, and no later list pairs the old slot with
// newer ones. Bytes kept and then cancelled are never written.
TEST_F(SaveFaults, ADeferredTurnIsWrittenWholeBesideTheFrameOrLeavesTheLastWholeTurn) {
    {
        AbstractManage& set = load(Kind::Battle);
        set.DeferWrites();
        ASSERT_TRUE(saveTurn(set, 2));
        EXPECT_EQ(resumableTurn(set), 2) << "a read right after the save waits for the worker";
        EXPECT_TRUE(set.WaitForWrites());
    }
    EXPECT_EQ(resumableTurn(load(Kind::Battle)), 2) << "a new process finds the deferred turn whole";

    AbstractManage& full = load(Kind::Battle);
    {
        const FileSizeLimit limit(FULL_DISK_BYTES);
        full.DeferWrites();
        ASSERT_TRUE(saveTurn(full, 3)) << "handing over never waits for the disk";
        EXPECT_FALSE(full.WaitForWrites());
    }
    EXPECT_FALSE(full.SaveGeneralInformation()) << "the slot that failed was not written again";
    EXPECT_EQ(resumableTurn(load(Kind::Battle)), 2);

    AbstractManage& cancelled = load(Kind::Battle);
    cancelled.DeferWrites();
    for (const auto& [slot, info] : cancelled.GetGeneralInformation().fileList)
        ASSERT_TRUE(cancelled.Save(slot, slotBytes(4, slot)));
    cancelled.CancelDeferredWrites();
    EXPECT_TRUE(cancelled.SaveGeneralInformation());
    EXPECT_EQ(resumableTurn(load(Kind::Battle)), 2);
}

} // namespace

namespace {

TEST_F(SaveFaults, TheEndOfABattleStoresTheResultBeforeTheBattleGoes) {
    // A new process may come between any two steps: the controller is asked for each time.
    auto controller = [] { return ControllerSingleton::GetInstance(); };
    {
        const FileSizeLimit full(FULL_DISK_BYTES);
        EXPECT_FALSE(controller()->StoreResultThenDropBattle(1, slotBytes(9, 1), true));
    }
    EXPECT_FALSE(controller()->GetCurrent()->HasInterruptionFileExist()) << "no result was stored";
    EXPECT_EQ(resumableTurn(load(Kind::Battle)), 0) << "the finished battle is not offered again";

    ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
    ASSERT_TRUE(controller()->StoreResultThenDropBattle(1, slotBytes(9, 1), true));
    EXPECT_NE(controller()->GetResult(), nullptr) << "the result set stays loaded";
    EXPECT_EQ(resumableTurn(load(Kind::Result)), 9);
    EXPECT_EQ(resumableTurn(load(Kind::Battle)), 0);

    ASSERT_TRUE(load(Kind::Result).Delete());
    ASSERT_TRUE(saveTurn(load(Kind::Battle), 1));
    ASSERT_TRUE(controller()->StoreResultThenDropBattle(1, slotBytes(9, 1), false)) << "the tutorial keeps no result";
    EXPECT_EQ(resumableTurn(load(Kind::Result)), 0);
    EXPECT_EQ(resumableTurn(load(Kind::Battle)), 0);
}

} // namespace
