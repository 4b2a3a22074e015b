// The files of a download: digests, ".key" sidecars and directories.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/files/FileFault.h"
#include "lib/extension/MD5.h"
#include "lib/extension/http/AssetsManager.h"

namespace lib::extension::http {

namespace {

constexpr std::size_t DIGEST_BLOCK = 131072;
constexpr std::size_t DIGEST_LENGTH = 32;
constexpr const char* SIDECAR_SUFFIX = ".key";
constexpr mode_t DIRECTORY_MODE = 0777;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool isDirectory(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::string AssetsManager::getHashForFile(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return "";
    MD5 digest;
    std::vector<char> block(DIGEST_BLOCK);
    std::size_t read = 0;
    while ((read = std::fread(block.data(), 1, block.size(), file.get())) > 0)
        digest.update(block.data(), static_cast<unsigned>(read));
    if (std::ferror(file.get())) return "";
    return digest.finalize().hexdigest();
}

std::string AssetsManager::getSavedMd5() const {
    File file(std::fopen((getOutFileName() + SIDECAR_SUFFIX).c_str(), "rb"));
    if (!file) return "";
    char text[DIGEST_LENGTH] = {};
    const std::size_t read = std::fread(text, 1, sizeof text, file.get());
    return std::string(text, read);
}

bool AssetsManager::saveMd5(const std::string& path, const std::string& md5) {
    std::FILE* file = engine::filefault::fails() ? nullptr : std::fopen((path + SIDECAR_SUFFIX).c_str(), "wb");
    if (!file) return false;
    const bool written = engine::filefault::write(file, md5.data(), md5.size());
    // The close flushes: a full disk shows only here.
    return std::fclose(file) == 0 && !engine::filefault::fails() && written;
}

bool AssetsManager::createDirectory(const char* path) {
    if (isDirectory(path)) return true;
    // The creation mask applies; it is never changed, as several downloads run at once.
    if (!engine::filefault::fails() && ::mkdir(path, DIRECTORY_MODE) == 0) return true;
    return errno == EEXIST && isDirectory(path);
}

bool AssetsManager::createDirectoryRecursive(std::string path) {
    if (createDirectory(path.c_str())) return true;
    std::string parent;
    if (!path.empty() && path.back() == '/') {
        parent = path.substr(0, path.size() - 1);
    } else {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) return false;
        parent = path.substr(0, slash);
    }
    if (parent.empty() || !createDirectoryRecursive(parent)) return false;
    return createDirectory(path.c_str());
}

bool AssetsManager::hasParentComponent(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

} // namespace lib::extension::http
