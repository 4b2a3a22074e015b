/*
 * Finds files by name along a list of search paths, and writes whole files so that a reader sees
 * the old content or the new, not a mixture. Lookups go through a cache of resolved paths; the
 * paths and the cache share one mutex, held shared for reading and exclusively for changes. A
 * failed lookup comes back as an empty path, a failed write as false with a line in the log.
 */
#include "engine/files/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/files/FileFault.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::unique_ptr<FileUtils>& slot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

// An empty path stays empty rather than becoming the root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Makes a rename inside the directory of `path` durable; a failure only weakens that guarantee.
void syncDirectoryOf(const std::string& path) {
    const std::string directory = fs::path(path).parent_path().string();
    const int descriptor = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

FileUtils& FileUtils::getInstance() {
    auto& instance = slot();
    if (!instance) instance.reset(new FileUtils());
    return *instance;
}

void FileUtils::reset() { slot().reset(); }

std::string FileUtils::defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // XDG data homes count only when absolute.
    if (dataHome && isAbsolutePath(dataHome)) return withSlash(dataHome) + APPLICATION_FOLDER;
    const char* home = std::getenv("HOME");
    // With HOME set to /home/me the result starts with /home/me/.local/share/; a relative or unset
    // HOME falls back to the temporary directory.
    const std::string base = home && isAbsolutePath(home) ? withSlash(home) : fs::temp_directory_path().string() + "/";
    return base + ".local/share/" + APPLICATION_FOLDER;
}

std::string FileUtils::getWritablePath() const {
    {
        std::shared_lock lock(mutex_);
        if (!writablePath_.empty()) return writablePath_;
    }
    return defaultWritablePath();
}

void FileUtils::setWritablePath(const std::string& path) {
    std::unique_lock lock(mutex_);
    // Made absolute now, so that a later change of working directory does not move it:
    // save/../data under /tmp becomes /tmp/data/.
    writablePath_ = withSlash(fs::absolute(path).lexically_normal().string());
    cache_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::unique_lock lock(mutex_);
    searchPaths_.clear();
    for (const std::string& path : paths) searchPaths_.push_back(withSlash(path));
    // Names already resolved may now be found in another folder.
    cache_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::shared_lock lock(mutex_);
    return searchPaths_;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::unique_lock lock(mutex_);
    const std::string normal = withSlash(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), normal);
    else
        searchPaths_.push_back(normal);
    cache_.clear();
}

// The caller holds `mutex_`, since this reads the search paths without locking. The first path
// that has the file wins.
std::string FileUtils::resolve(const std::string& name) const {
    if (name.empty()) return "";
    if (isAbsolutePath(name)) return isRegularFile(name) ? name : "";
    for (const std::string& base : searchPaths_) {
        std::string candidate = base + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    {
        std::shared_lock lock(mutex_);
        auto found = cache_.find(name);
        if (found != cache_.end()) {
            // A cached path may have been deleted since (downloads replace files).
            if (isRegularFile(found->second)) return found->second;
        }
    }
    // The shared lock has to be gone by here, since it cannot be upgraded and holding both would
    // deadlock. Another thread may have changed the paths in between, so the name is resolved
    // anew.
    std::unique_lock lock(mutex_);
    std::string path = resolve(name);
    // Misses are not kept, so a file created later is found.
    if (path.empty())
        cache_.erase(name);
    else
        cache_[name] = path;
    return path;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // A missing file and an empty one look the same to the caller.
    if (path.empty()) return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    const std::string text = getStringFromFile(name);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// Fills a temporary file, syncs it and renames it over `path`, so a failure before the rename
// leaves the old file as it was. The counted steps are open 0, write 1, sync 2, close 3 and rename
// 4: with step 4 armed to fail, the temporary is complete but is removed again.
bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data, bool ownerOnly) {
    // In the same folder, as a rename cannot cross filesystems; the process id keeps two processes
    // apart.
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    const mode_t mode = ownerOnly ? 0600 : 0644;
    // A temporary left by a killed run may carry other permissions: start from a fresh file.
    ::unlink(temporary.c_str());
    const int descriptor =
        filefault::fails() ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        log::error("cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    const filefault::E_Fault writing = filefault::take(true);
    // An armed write stops halfway: 5 of 10 bytes.
    const std::size_t length = writing == filefault::E_Fault::None ? data.size() : data.size() / 2;
    std::size_t written = 0;
    while (written < length) {
        const ssize_t count = ::write(descriptor, data.data() + written, length - written);
        // An interrupted write is tried again; other errors leave `written` short, which fails the
        // check below.
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    if (writing == filefault::E_Fault::Kill) filefault::kill();
    // Synced before the rename, or a power cut could leave the new name on missing data.
    const bool complete =
        written == data.size() && !filefault::failed(writing) && !filefault::fails() && ::fsync(descriptor) == 0;
    // Closed even when the write failed, so the descriptor does not leak.
    const bool closed = ::close(descriptor) == 0 && !filefault::fails();
    if (!complete || !closed || filefault::fails() || ::rename(temporary.c_str(), path.c_str()) != 0) {
        log::error("cannot write {}: {}", path, std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` returns false for a directory that already exists, so the error code is
    // tested instead.
    if (error) {
        log::error("cannot create directory {}: {}", path, error.message());
        return false;
    }
    return true;
}

bool FileUtils::removeFile(const std::string& path) { return !filefault::fails() && ::unlink(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace engine
