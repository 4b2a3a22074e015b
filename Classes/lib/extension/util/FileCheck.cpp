/*
 * Compares a file's MD5 with the text stored beside it, reading both into memory in full.
 */
#include "lib/extension/util/FileCheck.h"

#include <fstream>
#include <iterator>
#include <optional>

#include "lib/extension/MD5.h"

namespace lib::extension::util {

namespace {
std::optional<std::string> readWhole(const std::string& path) {
    // Binary mode keeps line ends untouched, so the hash covers the exact bytes.
    std::ifstream in(path, std::ios::binary);
    // Null means not opened; an empty file gives an empty string and is still hashed.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

bool CheckFileMD5(const std::string& path) {
    const std::optional<std::string> content = readWhole(path);
    if (!content) return false;
    const std::optional<std::string> sidecar = readWhole(path + ".key");
    return sidecar && *sidecar == md5(*content);
}

} // namespace lib::extension::util
