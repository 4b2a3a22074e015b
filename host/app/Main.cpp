// The desktop program: options, the data and asset folders, the server, the run mode, then the game's
// frame loop.
#include <filesystem>
#include <iostream>
#include <memory>

#include "GameConstants.h"
#include "app/EmbeddedServer.h"
#include "device/Desktop.h"
#include "device/webview/DesktopWebView.h"
#include "app/FirstError.h"
#include "app/Options.h"
#include "app/WindowFit.h"
#include "app/WindowHost.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "lib/orm/GameDataManager.h"

namespace {

// Where the embedded server keeps its database and key, inside the game's data folder.
constexpr const char* SERVER_FOLDER = "local-server";

// Tells the game which server to call and which key signs its first calls: the one named on the command
// line, else the same user's running local server, else one started here. False (said on standard error)
// when no server can be had.
bool chooseServer(const app::Options& options, app::EmbeddedServer& embedded, std::string& url) {
    if (!options.serverUrl.empty()) {
        url = options.serverUrl;
        while (!url.empty() && url.back() == '/') url.pop_back();
        ConfigureProductionHosts(url + "/", url + "/contents/");
        lib::orm::ConfigurePreSessionKey(options.apiKey.empty() ? DEFAULT_PRE_SESSION_KEY : options.apiKey);
        return true;
    }
    server::Settings settings;
    settings.dataDir = std::filesystem::path(options.dataDir) / SERVER_FOLDER;
    settings.contentDir = options.assetsDir;
    if (!embedded.start(settings)) {
        std::cerr << "morvenquil: cannot start the local server (name one with --server URL)\n";
        return false;
    }
    url = embedded.access().address;
    std::cout << "morvenquil: " << (embedded.joined() ? "joined the local server at " : "local server at ") << url
              << std::endl;
    ConfigureProductionHosts(url + "/", url + "/contents/");
    lib::orm::ConfigurePreSessionKey(embedded.access().apiKey);
    return true;
}

// The display's size is known before the game chooses its design from it.
void showFrameSize(engine::Application& application, const app::Options& options) {
    if (engine::ApplicationHost* host = application.getHost()) {
        host->prepareFrame();
        return;
    }
    const app::WindowSize size = options.size.value_or(app::WindowSize{app::DESIGN_WIDTH, app::DESIGN_HEIGHT});
    application.setFrameSize({float(size.width), float(size.height)});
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

// The desktop's device side: device services over the in-process virtual machine, and the web view,
// which may load pages of the game's own server only.
void installDevice(const app::Options& options, const std::string& serverUrl) {
    device::DesktopSettings settings;
    settings.appVersion = MQ_VERSION;
    settings.dataDir = options.dataDir;
    device::Desktop::install(settings);
    device::webview::DesktopWebView::instance().setAllowedBase(serverUrl + "/");
}

// Runs the game in `mode` until it ends, the window closes or the frames asked for ran.
int runGame(const app::Options& options, engine::E_RunMode mode, std::unique_ptr<engine::ApplicationHost> host) {
    app::EmbeddedServer embedded(app::defaultRendezvousPath());
    std::string url;
    if (!chooseServer(options, embedded, url)) return app::EXIT_FAILURE_TO_START;
    installDevice(options, url);
    engine::Application application(createApplicationDelegate(), mode, std::move(host));
    application.setServerUrl(url);
    showFrameSize(application, options);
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
