// The program as a player starts it: its exit codes and its one-line complaints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

namespace {

// An exit code of -1 means that the command did not end by a normal exit, so it can't be mistaken
// for a code of the program.
struct Outcome {
    int exitCode = -1;
    std::string out, err;
};

// A file that can't be opened reads as an empty string, so a missing output shows up as a failed
// comparison. The bytes are kept as they are, which also suits the PNG.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts line ends, so a last line without one is not counted and an unterminated complaint gives
// 0.
std::size_t lines(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

class ProgramTest : public ::testing::Test {
protected:
    // Runs the program from a folder of its own with `arguments` (shell words) after `environment`.
    Outcome run(const std::string& arguments, const std::string& environment = "") {
        // The path is joined to the names without a separator, so it has to end in one. The shell
        // splits the finished command at spaces, so neither the folder nor the arguments may
        // contain any that are not meant to separate words.
        const std::string out = folder_.path() + "out.txt", err = folder_.path() + "err.txt";
        // The program's announcement of its local server stays in the test's folder.
        const std::string command = "cd " + folder_.path() + " && env " + environment +
                                    " XDG_RUNTIME_DIR=" + folder_.path() + " " + MQ_PROGRAM + " " + arguments + " >" +
                                    out + " 2>" + err;
        // std::system waits for the program to end, so each run needs options that make it stop by
        // itself. It returns a wait status, from which the macros on the next line take the exit
        // code.
        const int status = std::system(command.c_str());
        return Outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
    }
    // An asset folder and a data folder below the test's own.
    std::string folders() {
        // Only the asset folder is made here. The data folder is left out on purpose, since a test
        // checks that the program creates it.
        engine::FileUtils::createDirectory(folder_.path() + "assets");
        return "--assets " + folder_.path() + "assets --data-dir " + folder_.path() + "data";
    }
    testing_support::TempFolder folder_;
};

TEST_F(ProgramTest, HelpAndVersionSucceed) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--data-dir"), std::string::npos);
    EXPECT_EQ(help.err, "");
    const Outcome version = run("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("morvenquil ", 0), 0u) << version.out;
}

TEST_F(ProgramTest, ProblemsGetOneLineAndAFailingExit) {
    // Mistakes on the command line exit with 2, and problems met while starting exit with 1. The
    // "-u" words are options of env that remove variables. They work because run() puts the
    // environment text directly after env, ahead of its own assignment.
    const struct {
        std::string arguments, environment, said;
        int exitCode;
    } cases[] = {
        {"--no-such-option", "", "--no-such-option", 2},
        {"--size huge", "", "--size huge", 2},
        {"--assets " + folder_.path() + "none --headless", "", "no asset folder", 1},
        {folders(), "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "no display", 1},
        {folders(), "SDL_VIDEODRIVER=no-such-driver", "no display", 1},
    };
    for (const auto& problem : cases) {
        const Outcome result = run(problem.arguments, problem.environment);
        EXPECT_EQ(result.exitCode, problem.exitCode) << problem.arguments << ": " << result.err;
        EXPECT_EQ(lines(result.err), 1u) << problem.arguments << ": " << result.err;
        EXPECT_EQ(result.err.rfind("morvenquil: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(problem.said), std::string::npos) << result.err;
    }
}

TEST_F(ProgramTest, RunsWithoutDrawingAndMakesItsDataFolder) {
    // The frame limit ends the run. Without it the test would wait for a program that has no
    // window to close.
    const Outcome result = run(folders() + " --headless --frames 3");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(engine::FileUtils::getInstance().isDirectoryExist(folder_.path() + "data"));
    EXPECT_EQ(result.out.rfind("morvenquil: local server at http://127.0.0.1:", 0), 0u) << result.out;
    // Its announcement goes when it ends.
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(folder_.path() + "morvenquil/running-server"));
}

TEST_F(ProgramTest, ANamedServerReplacesTheEmbeddedOne) {
    // The test starts no server at this address. The run must still succeed, and neither the
    // announcement nor the embedded server's folder may appear.
    const Outcome result = run(folders() + " --headless --frames 3 --server http://127.0.0.1:1/");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out.find("local server"), std::string::npos) << result.out;
    EXPECT_FALSE(engine::FileUtils::getInstance().isDirectoryExist(folder_.path() + "data/local-server"));
}

TEST_F(ProgramTest, DrawsOffscreenAndSavesTheLastFrame) {
    const std::string shot = folder_.path() + "shot.png";
    const Outcome result = run(folders() + " --offscreen --size 320x480 --frames 2 --screenshot " + shot);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string png = slurp(shot);
    // The later reads reach byte 23, so the size is checked first, and by an ASSERT, to keep them
    // inside the string.
    ASSERT_GT(png.size(), 24u);
    // Byte 0 of a PNG is a non-text marker, and the three letters follow it.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The PNG header holds the width and height, big-endian, from byte 16.
    const auto word = [&](std::size_t at) {
        // Each char becomes unsigned before the shift, otherwise a byte above 127 would spread its
        // sign bit. The height 480 is stored as 00 00 01 E0, so 1 * 256 + 224 = 480.
        return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
               uint8_t(png[at + 3]);
    };
    EXPECT_EQ(word(16), 320u);
    EXPECT_EQ(word(20), 480u);
}

TEST_F(ProgramTest, OpensAWindowOnTheOffscreenDriverAndStops) {
    // No --offscreen here: the program takes its ordinary window path, and SDL's offscreen driver
    // makes that possible without a display.
    const Outcome result = run(folders() + " --size 320x480 --frames 3", "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(result.exitCode, 0) << result.err;
}

} // namespace
