// The desktop program: options, the data and asset folders, the run mode, then the game's frame loop.
#include <iostream>
#include <memory>

#include "app/Options.h"
#include "app/StartingDelegate.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

// The game's own start-up when its library has one, else the program's placeholder.
std::unique_ptr<engine::ApplicationDelegate> makeDelegate() {
    if (createApplicationDelegate)
        if (auto delegate = createApplicationDelegate()) return delegate;
    return std::make_unique<app::StartingDelegate>();
}

// Points the engine at the folders; one line on standard error and false when they are unusable.
bool prepareFolders(const app::Options& options) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(options.assetsDir)) {
        std::cerr << "morvenquil: no asset folder at " << options.assetsDir
                  << " (build it with ./play, or name one with --assets DIR)\n";
        return false;
    }
    if (!engine::FileUtils::createDirectory(options.dataDir)) {
        std::cerr << "morvenquil: cannot create the data folder " << options.dataDir << "\n";
        return false;
    }
    files.setWritablePath(options.dataDir);
    files.setSearchPaths({options.assetsDir});
    return true;
}

int runHeadless(const app::Options& options) {
    engine::Application application(makeDelegate(), engine::E_RunMode::Stepped);
    application.setServerUrl(options.serverUrl);
    if (!application.launch()) return app::EXIT_FAILURE_TO_START;
    application.run(options.frames);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseOptions(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    const app::Options& options = *parsed.options;
    if (options.verbose) engine::log::setLevel(engine::log::E_Level::Debug);
    if (!prepareFolders(options)) return app::EXIT_FAILURE_TO_START;
    if (options.headless) return runHeadless(options);
    // TODO(seam): the window and offscreen modes open once the GL context and renderer are in the engine.
    std::cerr << "morvenquil: drawing is not built yet; run with --headless\n";
    return app::EXIT_FAILURE_TO_START;
}
