// morvenquil-server: the local game server alone, serving until it is killed.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "server/LocalServer.h"

namespace {

// Waits for SIGINT or SIGTERM, blocked first so that no handler runs inside the server's threads.
void waitForTermination(const sigset_t& signals) {
    // sigwait takes one pending signal of the set and needs the whole set blocked in the calling
    // thread, which main() sees to before it starts the server.
    int received = 0;
    sigwait(&signals, &received);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The local Morvenquil Reversi game server"};
    server::Settings settings;
    settings.contentDir = MQ_DEFAULT_ASSETS;
    app.add_option("--port", settings.port, "Port to listen on (0 picks a free one)")->required();
    app.add_option("--data-dir", settings.dataDir, "Folder of the server's database and key")->required();
    app.add_option("--api-key", settings.apiKey, "The pre-session key (default: the local key in the data folder)");
    app.add_option("--listen", settings.listen, "Address to listen on")->capture_default_str();
    app.add_option("--content-dir", settings.contentDir, "The packaged assets served below /contents/")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Threads inherit the signal mask of the thread that creates them, so the block has to come
    // before start(). A SIGTERM that arrives while the server starts stays pending and ends the
    // later wait at once.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    server::LocalServer localServer;
    if (!localServer.start(settings)) return 1;
    // Printed only after a successful start, so a reader of stdout can take the line as the sign
    // that the server is up. Without the flush, a piped stdout would keep the line in its buffer
    // for as long as the process waits.
    std::printf("%s\n", localServer.address().c_str());
    std::fflush(stdout);
    waitForTermination(signals);
    localServer.stop();
    return 0;
}
