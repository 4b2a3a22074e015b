// Battles whose process really dies: killed on its second floor between two frames, or at any step of a turn's
// save, and resumed by a process of its own. A new process started after the kill must find either the last
// whole turn, as it stood, or nothing to resume; never a mixed set and never a crash.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <sstream>

#include "HeadlessStage.h"
#include "engine/files/FileFault.h"
#include "support/ChildTest.h"

namespace reversi::battle::testing {
namespace {

using engine::filefault::E_Fault;
using testing_support::ChildTest;
namespace fault = engine::filefault;

// A save step count no turn's save comes near: the loops below end long before.
constexpr int kMostSteps = 400;
// A forked resume's exit codes.
constexpr int kResumed = 0;
constexpr int kNothingOffered = 2;
constexpr int kRefused = 3;

// The whole snapshot as one line, so that processes can hand it over and a difference shows where it is.
std::string Describe(const BattleSnapshot& shot) {
    std::ostringstream out;
    out << "floor " << shot.floor << " move " << shot.moveIndex << " side " << shot.side << " sheets "
        << shot.sheetChanges << " enemy " << shot.comMain << " treasures " << shot.treasuresToPlace << " hp";
    for (const int32_t hp : shot.hitPoints) out << ' ' << hp;
    out << " buffs";
    for (const auto& [id, turns] : shot.manEffects) out << ' ' << id << '/' << turns;
    out << " bag";
    for (const uint32_t pattern : shot.patternBag) out << ' ' << pattern;
    out << " legal";
    for (const auto& point : shot.legal) out << ' ' << std::string(point);
    out << " squares";
    for (const BattleSnapshot::Square& square : shot.squares) {
        out << " [" << square.state << ' ' << square.unitMaster << ' ' << square.slot << ' ' << square.owner;
        for (const auto& [layer, id] : square.gimmicks) out << " g" << layer << ':' << id;
        for (const auto& [id, turns] : square.effects) out << " e" << id << ':' << turns;
        out << ']';
    }
    return out.str();
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class KilledProcess : public HeadlessBattleTest {
protected:
    // The battle after its kill point, played on as the scene plays a resumed one: its turn start, then turns
    // on a new seed to the end. Reports "end <won> <snapshot>".
    static std::string PlayOnToTheEnd(HeadlessBattle& play, bool resumed) {
        if (resumed) {
            EXPECT_TRUE(play.TurnStart());
        }
        Reseed(kSeed + 1);
        play.PlayTurn();
        play.Run(1000);
        EXPECT_TRUE(play.Finished());
        return std::string(play.Won() ? "won " : "lost ") + Describe(play.Snapshot());
    }
    // In a forked process: what the title finds on disk now and, when it offers the battle, what the battle
    // resumes as. Nothing of this process's own battle is touched.
    std::pair<int, std::string> ResumeInAFork() const {
        const std::string out = writable() + "resumed.txt";
        std::filesystem::remove(out);
        const pid_t child = ::fork();
        if (child == 0) {
            ForgetProcess();
            save::ControllerSingleton::Destroy();
            save::ControllerSingleton* saves = save::ControllerSingleton::GetInstance();
            // The title's rule: a battle set is offered when every listed file matches its digest.
            if (!saves->Load(1, save::ControllerSingleton::E_Type::Battle) ||
                !saves->GetCurrent()->HasInterruptionFileExist())
                ::_exit(kNothingOffered);
            saves->GetBattle()->restoreFlag = true;
            Manage resumed;
            if (!Start(resumed)) ::_exit(kRefused);
            std::ofstream(out) << Describe(HeadlessBattle(resumed).Snapshot());
            ::_exit(kResumed);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        if (!WIFEXITED(status)) return {-WTERMSIG(status), ""};
        return {WEXITSTATUS(status), ReadAll(out)};
    }
    // In a forked process: the next turn start with step `step` of its save armed; the exit code of the child,
    // or minus the signal that ended it. A child that lives reports whether the save was reported done.
    static int TurnStartInAFork(HeadlessBattle& play, int step, E_Fault armed) {
        const pid_t child = ::fork();
        if (child == 0) {
            const unsigned before = play.Saves();
            fault::arm(step, armed);
            const bool going = play.TurnStart();
            ::_exit(going && play.Saves() == before + 1 ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    // The set's folder back as it was: the same files, none added.
    static void Restore(const std::map<std::filesystem::path, std::string>& files) {
        const std::filesystem::path folder = files.begin()->first.parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (!files.contains(entry.path())) std::filesystem::remove(entry.path());
        PutBack(files);
    }
};

// The two processes of the first test: the one that is killed, and the one that resumes.
class KilledProcessChild : public KilledProcess {
protected:
    void SetUp() override {
        if (!ChildTest::isChild()) GTEST_SKIP() << "run by KilledProcess as a process of its own";
        KilledProcess::SetUp();
    }
};

TEST_F(KilledProcessChild, DISABLED_PlaysToTheKillAndWaits) {
    Manage battle;
    ASSERT_TRUE(Start(battle));
    HeadlessBattle play(battle);
    ReachTheKillOnFloorTwo(battle, play);
    ASSERT_FALSE(HasFatalFailure());
    ChildTest::tell("kill " + Describe(play.Snapshot()));
    ChildTest::tell("ready");
    // Between two frames, with the turn's save done: the parent kills the process here.
    for (;;) ::pause();
}

TEST_F(KilledProcessChild, DISABLED_Resumes) {
    OpenSave(true);
    Manage resumed;
    ASSERT_TRUE(Start(resumed));
    HeadlessBattle play(resumed);
    ChildTest::tell("resumed " + Describe(play.Snapshot()));
    ChildTest::tell("end " + PlayOnToTheEnd(play, true));
}

TEST_F(KilledProcess, ABattleKilledOnItsSecondFloorResumesInANewProcessAsItStoodAndPlaysOnAlike) {
    // The battle as it goes unkilled, here.
    std::string atKill;
    std::string atEnd;
    {
        Manage battle;
        ASSERT_TRUE(Start(battle));
        HeadlessBattle play(battle);
        ReachTheKillOnFloorTwo(battle, play);
        ASSERT_FALSE(HasFatalFailure());
        ExpectTheShapeOfTheKill(play.Snapshot());
        atKill = Describe(play.Snapshot());
        atEnd = PlayOnToTheEnd(play, false);
    }

    const testing_support::TempFolder shared;
    {
        ChildTest killed("KilledProcessChild.DISABLED_PlaysToTheKillAndWaits", shared.path());
        ASSERT_TRUE(killed.waitForReport("ready")) << "the first process ended before its kill";
        EXPECT_EQ(killed.reported("kill "), atKill);
        ASSERT_TRUE(killed.kill());
    }
    ChildTest resumed("KilledProcessChild.DISABLED_Resumes", shared.path());
    EXPECT_EQ(resumed.finish(), 0);
    EXPECT_EQ(resumed.reported("resumed "), atKill);
    EXPECT_EQ(resumed.reported("end "), atEnd);
}

TEST_F(KilledProcess, AKillOrAFailureAtAnyStepOfATurnsSaveLeavesTheLastWholeTurnOrNothing) {
    Manage battle;
    ASSERT_TRUE(Start(battle));
    HeadlessBattle play(battle);
    ReachTheKillOnFloorTwo(battle, play);
    ASSERT_FALSE(HasFatalFailure());
    const std::string lastTurn = Describe(play.Snapshot());
    play.PlayTurn();
    const std::map<std::filesystem::path, std::string> lastSet = SetOnDisk();

    for (const E_Fault armed : {E_Fault::Kill, E_Fault::Fail}) {
        const char* what = armed == E_Fault::Kill ? "killed at step " : "failed at step ";
        int steps = 0;
        int mixed = 0;
        for (; steps < kMostSteps; ++steps) {
            SCOPED_TRACE(what + std::to_string(steps));
            const int ended = TurnStartInAFork(play, steps, armed);
            if (ended == 0) {
                // The save has fewer steps: it ran whole.
                Restore(lastSet);
                break;
            }
            EXPECT_EQ(ended, armed == E_Fault::Kill ? -SIGKILL : 1) << "a failed save is reported as such";
            const auto [found, resumedAs] = ResumeInAFork();
            ASSERT_TRUE(found == kResumed || found == kNothingOffered) << "the resume ended with " << found;
            if (found == kResumed) {
                EXPECT_EQ(resumedAs, lastTurn);
            }
            if (found == kNothingOffered) ++mixed;
            // The first file's steps all come before anything of the old set is replaced.
            if (steps < 4) {
                EXPECT_EQ(found, kResumed);
            }
            Restore(lastSet);
        }
        RecordProperty(armed == E_Fault::Kill ? "steps" : "steps_failed", steps);
        RecordProperty(armed == E_Fault::Kill ? "not_offered" : "not_offered_failed", mixed);
        EXPECT_GT(steps, 4 * 8) << what << "every slot and the list count their steps";
        EXPECT_LT(steps, kMostSteps);
        EXPECT_GT(mixed, 0) << "some kills leave a set that is not whole, and it is not offered";
    }

    // Unharmed, the same turn start saves the new turn whole.
    fault::disarm();
    ASSERT_TRUE(play.TurnStart());
    const std::string thisTurn = Describe(play.Snapshot());
    ASSERT_NE(thisTurn, lastTurn);
    const auto [found, resumedAs] = ResumeInAFork();
    EXPECT_EQ(found, kResumed);
    EXPECT_EQ(resumedAs, thisTurn);
}

} // namespace
} // namespace reversi::battle::testing
