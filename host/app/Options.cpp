/*
 * Turns the command line into Options in three steps: describe binds the options to variables,
 * CLI11 parses into them, and validate checks how they fit together. Each way out without options
 * carries an exit code instead, 0 for help and version and EXIT_USAGE for a mistake, so the caller
 * needs to look only at whether options is set.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <ostream>

#include "engine/files/FileUtils.h"

namespace app {

namespace {

constexpr const char* PROGRAM = "morvenquil";
// The environment variable that may carry the server's key, which a command line would show to other users.
constexpr const char* API_KEY_VARIABLE = "MQ_API_KEY";

// Accepts a whole decimal number within the window limits and nothing else; a number too large for
// int comes back from from_chars as an error.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so "640px" reads 640 but ends early and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < MIN_WINDOW_SIDE || value > MAX_WINDOW_SIDE) return std::nullopt;
    return value;
}

// The first line of a CLI11 message: the program promises one line per mistake.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// CLI11 keeps references to options and size and writes through them during parse, so both must
// still be alive and in place then.
void describe(CLI::App& cli, Options& options, std::string& size) {
    cli.description("Morvenquil Reversi: a role-playing game whose battles are games of reversi.");
    cli.set_version_flag("--version", std::string(PROGRAM) + " " + MQ_VERSION);
    cli.add_option("--size", size, "Window size in points (default: fits the screen)")->type_name("WxH");
    cli.add_option("--data-dir", options.dataDir, "Where the game keeps its files")
        ->type_name("DIR")
        ->default_str(engine::FileUtils::defaultWritablePath());
    cli.add_option("--assets", options.assetsDir, "The packaged assets")
        ->type_name("DIR")
        ->default_str(MQ_DEFAULT_ASSETS);
    cli.add_option("--server", options.serverUrl, "The game server's URL (default: a local server inside the program)")
        ->type_name("URL");
    // The command line wins: CLI11 reads the variable only when the option is absent.
    cli.add_option("--api-key", options.apiKey,
                   "The key that signs the first calls to the server named by --server; also read from MQ_API_KEY "
                   "(default: the sample servers' key)")
        ->type_name("KEY")
        ->envname(API_KEY_VARIABLE);
    cli.add_flag("--verbose", options.verbose, "Log debugging detail");
    cli.add_flag("--offscreen", options.offscreen, "Draw without a window (for checks)");
    cli.add_flag("--headless", options.headless, "Run without drawing, on a stepped clock (for checks)");
    cli.add_option("--screenshot", options.screenshot, "After the last frame, save it as this PNG (--offscreen)")
        ->type_name("FILE");
    cli.add_option("--frames", options.frames, "Stop after this many frames (0: when the game ends)")->type_name("N");
}

// The checks that CLI11 cannot express; "" when the options fit together.
std::string validate(Options& options, const std::string& size) {
    // Without --size, options.size stays as it was and the run mode chooses the size.
    if (!size.empty()) {
        options.size = parseWindowSize(size);
        if (!options.size)
            return "--size " + size + ": expected WxH with sides from " + std::to_string(MIN_WINDOW_SIDE) + " to " +
                   std::to_string(MAX_WINDOW_SIDE) + ", such as 640x960";
    }
    // main tests headless first, so the pair would otherwise run without drawing and say nothing.
    if (options.offscreen && options.headless) return "--offscreen and --headless exclude each other";
    if (!options.screenshot.empty() && !options.offscreen) return "--screenshot needs --offscreen";
    if (!options.serverUrl.empty() && options.serverUrl.rfind("http://", 0) != 0 &&
        options.serverUrl.rfind("https://", 0) != 0)
        return "--server " + options.serverUrl + ": expected an http:// or https:// URL";
    return "";
}

} // namespace

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    // Splits at the first lowercase x: "640x960" gives 640 and 960, while "640x960x2" leaves
    // "960x2" as the height, which parseSide refuses. "x960" fails on its empty width.
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    const auto width = parseSide(std::string_view(text).substr(0, cross));
    const auto height = parseSide(std::string_view(text).substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App cli(PROGRAM, PROGRAM);
    Options options;
    // default_str in describe only feeds the help text, so the real default is set here, before
    // parse may overwrite it.
    options.assetsDir = MQ_DEFAULT_ASSETS;
    std::string size;
    describe(cli, options, size);
    // Help and version requests are subclasses of ParseError in CLI11, so their handlers must come
    // before the general one, or they would be reported as mistakes.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        err << PROGRAM << ": " << firstLine(error.what()) << " (see --help)\n";
        return {std::nullopt, EXIT_USAGE};
    }
    if (const std::string problem = validate(options, size); !problem.empty()) {
        err << PROGRAM << ": " << problem << "\n";
        return {std::nullopt, EXIT_USAGE};
    }
    // Covers both a missing --data-dir and an empty one.
    if (options.dataDir.empty()) options.dataDir = engine::FileUtils::defaultWritablePath();
    return {std::move(options), 0};
}

} // namespace app
