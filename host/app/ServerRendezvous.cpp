/*
 * Passes the address, key and process id of a running server from one program to the next through
 * a text file of three lines. The writer fills a partial file beside the target and renames it
 * into place, so a reader finds either the old content or the new. The reader checks type, owner
 * and mode first, then takes the lines in the order in which the writer put them. Since a file can
 * outlast the program that wrote it, isServing() separately probes the process and the port.
 */
#include "app/ServerRendezvous.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* RENDEZVOUS_FOLDER = "morvenquil";
constexpr const char* RENDEZVOUS_FILE = "running-server";
constexpr const char* ADDRESS_SCHEME = "http://";
// Owner read and write only; the folder also owner-searchable.
constexpr mode_t FILE_MODE = 0600;
constexpr mode_t FOLDER_MODE = 0700;
constexpr mode_t OTHERS_BITS = 0077;
// A live server answers a connection on loopback at once; a dead port is refused at once too.
constexpr int CONNECT_TIMEOUT_MS = 500;

struct HostPort {
    std::string host;
    int port = 0;
};

// "http://127.0.0.1:8640" into its host and port.
std::optional<HostPort> splitAddress(const std::string& address) {
    const std::string scheme = ADDRESS_SCHEME;
    if (address.rfind(scheme, 0) != 0) return std::nullopt;
    const std::string rest = address.substr(scheme.size());
    const std::size_t colon = rest.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    HostPort result{rest.substr(0, colon), 0};
    const char* first = rest.data() + colon + 1;
    const char* last = rest.data() + rest.size();
    // The digits must reach the end of the text, so "8640/" fails at the slash and an empty port
    // fails outright. 70000 fits an int and is turned down only by the range check.
    const auto [end, error] = std::from_chars(first, last, result.port);
    if (error != std::errc() || end != last || result.port <= 0 || result.port > UINT16_MAX) return std::nullopt;
    return result;
}

bool isOwnPrivateFile(const fs::path& path) {
    struct stat status {};
    // lstat does not follow symbolic links, so a link fails the regular-file test even when its
    // target would pass. For the mode, 0640 & 0077 leaves 0040 and is refused, while 0600 leaves
    // 0.
    if (lstat(path.c_str(), &status) != 0) return false;
    return S_ISREG(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & OTHERS_BITS) == 0;
}

bool isAlive(long processId) {
    // kill() gives zero and negative ids a meaning of their own, namely process groups, so they
    // must not get through.
    if (processId <= 0) return false;
    // Signal 0 delivers nothing and only checks that the process exists. EPERM also means that it
    // exists, but under another user.
    return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

// Whether a TCP connection to the IPv4 `where` is accepted within the timeout.
bool accepts(const HostPort& where) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(where.port));
    // Only dotted IPv4 text converts; a name such as "localhost" makes this return false, as
    // nothing here resolves names.
    if (inet_pton(AF_INET, where.host.c_str(), &peer.sin_addr) != 1) return false;
    // Non-blocking, so that connect() returns at once with EINPROGRESS and poll() sets the limit
    // on the wait.
    const int socketFd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketFd < 0) return false;
    bool connected = connect(socketFd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{socketFd, POLLOUT, 0};
        int failure = 0;
        socklen_t length = sizeof failure;
        // A socket becomes writable when the connection fails as well as when it succeeds;
        // SO_ERROR tells the two apart.
        connected = poll(&waiting, 1, CONNECT_TIMEOUT_MS) == 1 &&
                    getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &failure, &length) == 0 && failure == 0;
    }
    close(socketFd);
    return connected;
}

} // namespace

fs::path defaultRendezvousPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative XDG_RUNTIME_DIR counts as unset. The fallback puts the file straight into the
    // data folder, without a folder of its own.
    const fs::path base = runtime && fs::path(runtime).is_absolute()
                              ? fs::path(runtime) / RENDEZVOUS_FOLDER
                              : fs::path(engine::FileUtils::defaultWritablePath());
    return base / RENDEZVOUS_FILE;
}

std::optional<ServerAccess> readRendezvous(const fs::path& path) {
    std::error_code ignored;
    // A missing file is the normal case of a first start, hence no log line.
    if (!fs::exists(path, ignored)) return std::nullopt;
    if (!isOwnPrivateFile(path)) {
        engine::log::warning("ignoring the server file {}: not private to this user", path.string());
        return std::nullopt;
    }
    std::ifstream in(path);
    ServerAccess access;
    std::string pid;
    if (!std::getline(in, access.address) || !std::getline(in, access.apiKey) || !std::getline(in, pid) ||
        access.apiKey.empty() || !splitAddress(access.address)) {
        engine::log::warning("ignoring the malformed server file {}", path.string());
        return std::nullopt;
    }
    // Text after the number makes the file malformed. The sign is not checked here: zero or a
    // negative id is read as it stands, and isAlive() later answers false for it.
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), access.processId);
    if (error != std::errc() || end != pid.data() + pid.size()) {
        engine::log::warning("ignoring the malformed server file {}", path.string());
        return std::nullopt;
    }
    return access;
}

bool writeRendezvous(const fs::path& path, const ServerAccess& access) {
    std::error_code failure;
    fs::create_directories(path.parent_path(), failure);
    // create_directories leaves the mode of an existing folder alone and applies the umask to a
    // new one, so the mode is set explicitly. With the fallback path this folder is the data
    // folder itself.
    if (failure || chmod(path.parent_path().c_str(), FOLDER_MODE) != 0) {
        engine::log::warning("cannot prepare the folder of the server file {}", path.string());
        return false;
    }
    // The process id keeps two programs from writing into the same partial file, for example
    // "running-server.4242". It lies in the target's folder because rename() works only within one
    // file system.
    const fs::path partial = path.string() + "." + std::to_string(getpid());
    const int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, FILE_MODE);
    if (fd < 0) {
        engine::log::warning("cannot write the server file {}", path.string());
        return false;
    }
    std::ostringstream text;
    text << access.address << '\n' << access.apiKey << '\n' << access.processId << '\n';
    const std::string bytes = text.str();
    // The mode given to open() counts only when the file is created; a partial file left by an
    // earlier run keeps its old mode until fchmod. This has to precede the write, which puts the
    // key into the file. A short write counts as a failure.
    const bool written = fchmod(fd, FILE_MODE) == 0 && write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    close(fd);
    if (!written || rename(partial.c_str(), path.c_str()) != 0) {
        unlink(partial.c_str());
        engine::log::warning("cannot write the server file {}", path.string());
        return false;
    }
    return true;
}

void removeRendezvous(const fs::path& path, const std::string& address) {
    // Reading through readRendezvous() means that a file which fails its checks is left in place
    // too.
    const std::optional<ServerAccess> current = readRendezvous(path);
    if (current && current->address == address) unlink(path.c_str());
}

bool isServing(const ServerAccess& access) {
    const std::optional<HostPort> where = splitAddress(access.address);
    // The tests run in order of cost: a malformed address or a dead process answers without
    // opening a socket.
    return where && isAlive(access.processId) && accepts(*where);
}

} // namespace app
