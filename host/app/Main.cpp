// The desktop program: options, the data and asset folders, the run mode, then the game's frame loop.
#include <iostream>
#include <memory>

#include "app/FirstError.h"
#include "app/Options.h"
#include "app/StartingDelegate.h"
#include "app/WindowFit.h"
#include "app/WindowHost.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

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

// Runs the game in `mode` until it ends, the window closes or the frames asked for ran.
int runGame(const app::Options& options, engine::E_RunMode mode, std::unique_ptr<engine::ApplicationHost> host) {
    engine::Application application(makeDelegate(), mode, std::move(host));
    application.setServerUrl(options.serverUrl);
    if (!application.launch()) return app::EXIT_FAILURE_TO_START;
    application.run(options.frames);
    if (!options.screenshot.empty() && !application.saveScreenshot(options.screenshot)) {
        std::cerr << "morvenquil: cannot save the screenshot " << options.screenshot << "\n";
        return app::EXIT_FAILURE_TO_START;
    }
    return 0;
}

int runOffscreen(const app::Options& options) {
    const app::WindowSize size = options.size.value_or(app::WindowSize{app::DESIGN_WIDTH, app::DESIGN_HEIGHT});
    std::unique_ptr<engine::DisplayHost> host;
    std::string problem;
    {
        app::FirstError collected;
        host = engine::DisplayHost::createOffscreen({float(size.width), float(size.height)});
        problem = collected.text();
    }
    if (!host) {
        std::cerr << "morvenquil: cannot draw off-screen: " << problem << "\n";
        return app::EXIT_FAILURE_TO_START;
    }
    return runGame(options, engine::E_RunMode::Offscreen, std::move(host));
}

int runWindow(const app::Options& options) {
    std::string problem;
    auto host = app::WindowHost::open(options.size, problem);
    if (!host) {
        std::cerr << "morvenquil: " << problem << "\n";
        return app::EXIT_FAILURE_TO_START;
    }
    return runGame(options, engine::E_RunMode::Window, std::move(host));
}

} // namespace

int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseOptions(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    const app::Options& options = *parsed.options;
    if (options.verbose) engine::log::setLevel(engine::log::E_Level::Debug);
    if (!prepareFolders(options)) return app::EXIT_FAILURE_TO_START;
    if (options.headless) return runGame(options, engine::E_RunMode::Stepped, nullptr);
    if (options.offscreen) return runOffscreen(options);
    return runWindow(options);
}
