/*
 * Checks how command-line words become Options, and how the first window size follows from the
 * usable screen. The option tests go through parse(), which supplies the program's name and
 * collects both output streams beside the result. A result either holds options or has none and
 * carries an exit code, so tests check that the options exist before they read them. The window
 * tests call fitWindow directly with a table of screens.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/WindowFit.h"

namespace app {
namespace {

struct Outcome {
    ParsedOptions parsed;
    std::string out, err;
};

Outcome parse(std::vector<const char*> arguments) {
    // The parser gets a normal argument vector, in which element 0 is the program's name. The
    // vector has no null pointer at its end, so the count is what limits it.
    arguments.insert(arguments.begin(), "morvenquil");
    std::ostringstream out, err;
    Outcome outcome{parseOptions(int(arguments.size()), arguments.data(), out, err), "", ""};
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

TEST(OptionsTest, ReadsEveryOption) {
    const Outcome outcome = parse({"--size", "390x844", "--data-dir", "/tmp/d", "--assets", "/tmp/a", "--server",
                                   "http://127.0.0.1:8080/", "--api-key", "FEDCBA9876543210", "--verbose",
                                   "--offscreen", "--screenshot", "/tmp/s.png", "--frames", "30"});
    // The options are dereferenced next, so this has to be an ASSERT, which leaves the test. The
    // captured error text then tells why parsing failed.
    ASSERT_TRUE(outcome.parsed.options) << outcome.err;
    const Options& options = *outcome.parsed.options;
    ASSERT_TRUE(options.size);
    EXPECT_EQ(options.size->width, 390);
    EXPECT_EQ(options.size->height, 844);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.assetsDir, "/tmp/a");
    EXPECT_EQ(options.serverUrl, "http://127.0.0.1:8080/");
    EXPECT_EQ(options.apiKey, "FEDCBA9876543210");
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.offscreen);
    EXPECT_EQ(options.screenshot, "/tmp/s.png");
    EXPECT_EQ(options.frames, 30u);
    EXPECT_TRUE(outcome.err.empty());
}

TEST(OptionsTest, DefaultsFitTheScreenAndUseTheUsualFolders) {
    const Outcome outcome = parse({});
    ASSERT_TRUE(outcome.parsed.options);
    // An absent size is how the options say that the window should be fitted to the screen.
    EXPECT_FALSE(outcome.parsed.options->size);
    EXPECT_EQ(outcome.parsed.options->assetsDir, MQ_ASSETS_DIR);
    EXPECT_NE(outcome.parsed.options->dataDir.find("morvenquil/"), std::string::npos);
}

TEST(OptionsTest, TheServersKeyMayComeFromTheEnvironmentAndTheCommandLineWins) {
    ASSERT_EQ(setenv("MQ_API_KEY", "00112233445566AA", 1), 0);
    const Outcome fromEnvironment = parse({"--server", "http://127.0.0.1:8080"});
    const Outcome fromLine = parse({"--server", "http://127.0.0.1:8080", "--api-key", "FFEEDDCCBBAA9988"});
    // The variable belongs to the whole process. It is removed before the first ASSERT that reads
    // the results, since a failing ASSERT returns at once and would leave the key set for later
    // tests.
    unsetenv("MQ_API_KEY");
    ASSERT_TRUE(fromEnvironment.parsed.options && fromLine.parsed.options);
    EXPECT_EQ(fromEnvironment.parsed.options->apiKey, "00112233445566AA");
    EXPECT_EQ(fromLine.parsed.options->apiKey, "FFEEDDCCBBAA9988");
    // Parsed after the variable is gone, so neither source gives a key and the field stays empty.
    const Outcome unset = parse({"--server", "http://127.0.0.1:8080"});
    ASSERT_TRUE(unset.parsed.options);
    EXPECT_EQ(unset.parsed.options->apiKey, "") << "the game's own default applies";
}

TEST(OptionsTest, HelpAndVersionPrintAndLeave) {
    const Outcome help = parse({"--help"});
    EXPECT_FALSE(help.parsed.options);
    EXPECT_EQ(help.parsed.exitCode, 0);
    for (const char* option : {"--size", "--data-dir", "--assets", "--server", "--api-key", "--verbose", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    const Outcome version = parse({"--version"});
    EXPECT_EQ(version.parsed.exitCode, 0);
    // rfind with position 0 can match only at the start, so this means "begins with" and not
    // "contains".
    EXPECT_EQ(version.out.rfind("morvenquil ", 0), 0u) << version.out;
}

TEST(OptionsTest, AMistakeGetsOneLineAndAUsageExit) {
    // The size rows cover a missing value, a missing or empty height, a zero side, a third number
    // and a side that is too large. The last two rows hold words that are valid elsewhere: a
    // screenshot without offscreen drawing, and two modes that exclude each other.
    const std::vector<std::vector<const char*>> mistakes = {
        {"--bogus"},
        {"stray"},
        {"--size"},
        {"--size", "640"},
        {"--size", "640x"},
        {"--size", "0x960"},
        {"--size", "640x960x2"},
        {"--size", "99999x960"},
        {"--frames", "many"},
        {"--frames", "-3"},
        {"--server", "ftp://example.org"},
        {"--screenshot", "shot.png"},
        {"--offscreen", "--headless"},
    };
    for (const auto& arguments : mistakes) {
        const Outcome outcome = parse(arguments);
        // Only the first two words are joined for the failure message, which is enough since no
        // row has more.
        const std::string shown = arguments.size() > 1 ? std::string(arguments[0]) + " " + arguments[1] : arguments[0];
        EXPECT_FALSE(outcome.parsed.options) << shown;
        EXPECT_EQ(outcome.parsed.exitCode, EXIT_USAGE) << shown;
        EXPECT_EQ(outcome.err.rfind("morvenquil: ", 0), 0u) << shown << ": " << outcome.err;
        // Counting line ends checks two things at once: the message is a single line, and that
        // line is terminated.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << shown << ": " << outcome.err;
    }
}

TEST(WindowFitTest, APortraitWindowThatFitsTheScreen) {
    // The expected sizes have a 2:3 shape and take nine tenths of the side that decides. For
    // 1366x740 the height is 740 * 0.9 = 666 and the width 666 * 2 / 3 = 444. For 600x1900 the
    // width is 600 * 0.9 = 540 and the height 540 * 3 / 2 = 810. On the 100x100 screen both sides
    // are raised to 160, and the shape is given up.
    const struct {
        WindowSize usable;
        WindowSize expected;
    } cases[] = {
        {{1366, 740}, {444, 666}},  // a small laptop: the height decides
        {{1920, 1050}, {630, 945}}, // a common laptop
        {{600, 1900}, {540, 810}},  // a rotated screen: the width decides
        {{100, 100}, {160, 160}},   // never smaller than the smallest window
    };
    for (const auto& test : cases) {
        const WindowSize fitted = fitWindow(test.usable);
        EXPECT_EQ(fitted.width, test.expected.width) << test.usable.width << "x" << test.usable.height;
        EXPECT_EQ(fitted.height, test.expected.height) << test.usable.width << "x" << test.usable.height;
        // The height may pass the usable screen only when the smallest window side forces it to,
        // hence the larger of the two as the limit.
        EXPECT_LE(fitted.height, std::max(test.usable.height, MIN_WINDOW_SIDE));
    }
}

} // namespace
} // namespace app
