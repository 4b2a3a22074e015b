/*
 * Reads, replaces and removes whole files, with failure points from engine::filefault between the
 * steps. A write fills a temporary file first and renames it over the target as its last step, so
 * a failure before that leaves the target as it was.
 */
#include "reversi/battle/save/SaveFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileFault.h"

namespace reversi::battle::save::savefile {

namespace {

namespace fault = engine::filefault;

// One fwrite through a buffer that holds most slots whole.
constexpr std::size_t STDIO_BUFFER_SIZE = 262144;
constexpr const char* TEMPORARY_SUFFIX = ".tmp";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Each step's result is kept rather than returned at once, so the stream is closed even after a
// failed write or flush.
bool writeAll(const std::string& path, const std::string& bytes) {
    if (fault::fails()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::vector<char> buffer(STDIO_BUFFER_SIZE);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    const bool written = fault::write(file, bytes.data(), bytes.size());
    const bool flushed = std::fflush(file) == 0;
    // The buffer must outlive the stream, so the file is closed here and not by a guard.
    const bool closed = std::fclose(file) == 0 && !fault::fails();
    return written && flushed && closed;
}

} // namespace

std::string temporaryPath(const std::string& path) { return path + TEMPORARY_SUFFIX; }

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// Collects the content in 8192-byte chunks and hands it over only after ferror shows no error; on
// failure `bytes` keeps its old value. An empty file reads as true with empty `bytes`.
bool read(const std::string& path, std::string& bytes) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::string content;
    char chunk[8192];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) content.append(chunk, got);
    if (std::ferror(file.get()) != 0) return false;
    bytes = std::move(content);
    return true;
}

bool write(const std::string& path, const std::string& bytes) {
    const std::string temporary = temporaryPath(path);
    // The order matters: the rename is tried only after writeAll has closed the file with no
    // error.
    if (writeAll(temporary, bytes) && !fault::fails() && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    engine::log::warning("save: {} could not be written ({})", path, std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
}

bool remove(const std::string& path) {
    if (fault::fails()) return false;
    std::remove(temporaryPath(path).c_str());
    // ENOENT means there was nothing to remove, which counts as success.
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace reversi::battle::save::savefile
