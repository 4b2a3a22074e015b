#pragma once
// The program's command line.
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    std::optional<WindowSize> size; // none: fit the display
    std::string dataDir;            // absolute or relative; the default below the user's data directory
    std::string assetsDir;
    std::string serverUrl;
    // The key that signs the first calls of each start to the server named by --server; the local server
    // hands its own to the game.
    std::string apiKey;
    bool verbose = false;
    // Checks without a display: offscreen (GL, screenshots) or headless (no GL, stepped clock).
    bool offscreen = false;
    bool headless = false;
    std::string screenshot;
    unsigned frames = 0; // 0: until the game ends
};

// What parsing decided: run with `options`, or leave at once with `exitCode` (after --help, --version or a
// mistake, which gets one line on `err`).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
};

// Exit codes of the program.
inline constexpr int EXIT_USAGE = 2;
inline constexpr int EXIT_FAILURE_TO_START = 1;

// Smallest and largest window sides that --size accepts, in points.
inline constexpr int MIN_WINDOW_SIDE = 160;
inline constexpr int MAX_WINDOW_SIDE = 16384;

ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// "640x960" into a size within the limits above, or none.
std::optional<WindowSize> parseWindowSize(const std::string& text);

} // namespace app
