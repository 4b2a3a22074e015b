// Unpacking a zip package into the storage path, each file with its ".key" sidecar.
#include <unzip.h>

#include <cstdio>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/FileFault.h"
#include "lib/extension/http/AssetsManager.h"

namespace lib::extension::http {

namespace {

constexpr std::size_t NAME_BUFFER = 512;
constexpr std::size_t FILE_BUFFER = 262144;
constexpr std::size_t COPY_BLOCK = 8192;

// Copies the open entry into `target`; true when every byte was written and the file closed.
bool copyEntry(unzFile zip, const std::string& target) {
    std::FILE* file = engine::filefault::fails() ? nullptr : std::fopen(target.c_str(), "wb");
    if (!file) return false;
    std::setvbuf(file, nullptr, _IOFBF, FILE_BUFFER);
    std::vector<char> block(COPY_BLOCK);
    bool copied = true;
    // The first block is the entry's one counted writing step.
    for (bool first = true;; first = false) {
        const int read = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(block.size()));
        if (read == 0) break;
        const auto length = static_cast<std::size_t>(read);
        if (read < 0 || !(first ? engine::filefault::write(file, block.data(), length)
                                : std::fwrite(block.data(), 1, length, file) == length)) {
            copied = false;
            break;
        }
    }
    return std::fclose(file) == 0 && !engine::filefault::fails() && copied;
}

} // namespace

bool AssetsManager::uncompress() {
    const std::string package = getOutFileName();
    unzFile zip = unzOpen(package.c_str());
    if (!zip) return false;
    unz_global_info global{};
    bool ok = unzGetGlobalInfo(zip, &global) == UNZ_OK;
    for (uLong index = 0; ok && index < global.number_entry; ++index) {
        unz_file_info info{};
        char name[NAME_BUFFER] = {};
        ok = unzGetCurrentFileInfo(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK &&
             info.size_filename < NAME_BUFFER;
        // The buffer holds an ended name only when the whole name fitted.
        const std::string entry = ok ? std::string(name) : std::string();
        // Entry names are relative to the storage path and may not climb out of it.
        ok = ok && !entry.empty() && entry.front() != '/' && !hasParentComponent(entry);
        if (!ok) {
            engine::log::error("package {}: entry {} refused or unreadable", package, entry);
            break;
        }
        const std::string target = storagePath_ + entry;
        if (entry.back() == '/') {
            ok = createDirectory(target.c_str());
        } else {
            ok = unzOpenCurrentFile(zip) == UNZ_OK;
            // Closing the entry checks its CRC, so a damaged entry fails before it gets a sidecar.
            ok = ok && copyEntry(zip, target) && unzCloseCurrentFile(zip) == UNZ_OK;
            const std::string digest = ok ? getHashForFile(target) : "";
            ok = !digest.empty() && saveMd5(target, digest);
        }
        if (!ok) engine::log::error("package {}: cannot unpack {}", package, entry);
        if (ok && index + 1 < global.number_entry) ok = unzGoToNextFile(zip) == UNZ_OK;
    }
    unzClose(zip);
    return ok;
}

} // namespace lib::extension::http
