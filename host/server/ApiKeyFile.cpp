/*
 * Keeps the pre-session key in a file of the data folder. `loadOrMakeApiKey` creates the file with
 * a random key when it is absent, then reads the key back from disk in either case, so a key just
 * made and one from an earlier start take the same path.
 */
#include "server/ApiKeyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "server/RandomText.h"

namespace server {

namespace {

constexpr const char* KEY_FILE = "api.key";
// The pre-session key is 16 characters, as the client reads it.
constexpr std::size_t KEY_LENGTH = 16;
constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

bool writeNewKey(const std::filesystem::path& path, const std::string& key) {
    // O_EXCL: two servers starting at once never overwrite each other's key.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY);
    if (file < 0) return false;
    // The umask can narrow the mode given to open, so fchmod sets it exactly. A short write counts
    // as a failure, and fsync puts the key on disk before success is reported.
    const bool written = ::fchmod(file, OWNER_ONLY) == 0 &&
                         ::write(file, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                         ::fsync(file) == 0;
    ::close(file);
    return written;
}

} // namespace

std::filesystem::path apiKeyPath(const std::filesystem::path& dataDir) { return dataDir / KEY_FILE; }

std::optional<std::string> loadOrMakeApiKey(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = apiKeyPath(dataDir);
    // When another server creates the file between the first check and the exclusive open, the
    // write fails but the file exists, and that server's key is the one read below.
    if (!std::filesystem::exists(path) && !writeNewKey(path, randomText(KEY_LENGTH)) &&
        !std::filesystem::exists(path)) {
        engine::log::error("server: cannot write the key file {}: {}", path.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    // The bytes are taken as they stand: a newline at the end of a hand-edited file would become
    // part of the key.
    std::string key{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) key.clear();
    if (key.empty()) {
        engine::log::error("server: the key file {} holds no key", path.string());
        return std::nullopt;
    }
    return key;
}

} // namespace server
