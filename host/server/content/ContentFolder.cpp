/*
 * Turns request paths into regular files below one root folder and lists the zip packages found in
 * its download folder. A path is refused first by its text, then by where it really lies on disk.
 * The package list is built by walking the tree, sorting the paths and deriving the fields from
 * each path and the file's bytes. The object holds nothing but the root path, so each call reads
 * the disk afresh.
 */
#include "server/content/ContentFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "lib/extension/MD5.h"

namespace server::content {

namespace fs = std::filesystem;

namespace {

constexpr const char* PACKAGE_FOLDER = "download";
constexpr const char* ZIP_EXTENSION = ".zip";
constexpr const char* TUTORIAL_FOLDER = "download/tutorial/";

// Where a package family unpacks, by the start of its file name: the builder writes each family's entries
// relative to that folder. Others unpack at the top of the writable folder.
struct PackagePlace {
    std::string_view prefix;
    std::string_view saveDir;
};
constexpr PackagePlace PACKAGE_PLACES[] = {
    {"quest_", "tilemap/quest/"},
};

// "quest_01.zip" gives "tilemap/quest/"; a name with no listed prefix gives an empty string.
std::string saveDirFor(const std::string& fileName) {
    for (const PackagePlace& place : PACKAGE_PLACES)
        if (fileName.starts_with(place.prefix)) return std::string(place.saveDir);
    return "";
}

std::string fileMd5(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The braces keep this from being parsed as a function declaration.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return lib::extension::md5(bytes);
}

// Compares whole path components, so /srv/data2/a is not inside /srv/data although the text begins
// alike. Both paths must already be canonical.
bool isInside(const fs::path& path, const fs::path& root) {
    return std::mismatch(root.begin(), root.end(), path.begin(), path.end()).first == root.end();
}

} // namespace

ContentFolder::ContentFolder(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> ContentFolder::resolve(std::string_view relative) const {
    const fs::path asked(relative);
    if (relative.empty() || asked.is_absolute()) return std::nullopt;
    for (const fs::path& part : asked)
        if (part == "..") return std::nullopt;
    std::error_code error;
    // The root is made canonical too; if it passed through a link itself, no resolved file would
    // compare as inside it.
    const fs::path root = fs::canonical(root_, error);
    if (error) return std::nullopt;
    // canonical follows links, so a link that points outside the folder is refused too.
    const fs::path file = fs::canonical(root / asked, error);
    if (error || !isInside(file, root) || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::vector<Package> ContentFolder::packages() const {
    std::vector<fs::path> files;
    std::error_code error;
    // A missing download folder sets the error at once, so the loop is skipped and the list is
    // empty.
    for (fs::recursive_directory_iterator it(root_ / PACKAGE_FOLDER, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ZIP_EXTENSION) files.push_back(it->path());
    // Directory iteration has no defined order; sorting keeps the ids the same for the same set of
    // files.
    std::sort(files.begin(), files.end());

    std::vector<Package> packages;
    for (const fs::path& file : files) {
        // An id is the sorted position plus one, so a new file that sorts earlier shifts the ids
        // after it.
        Package package;
        package.id = static_cast<std::uint32_t>(packages.size() + 1);
        package.filePath = fs::relative(file, root_).generic_string();
        package.saveDir = saveDirFor(file.filename().string());
        package.fileSize = static_cast<std::uint32_t>(fs::file_size(file, error));
        package.md5 = fileMd5(file);
        package.zip = true;
        package.tutorial = package.filePath.starts_with(TUTORIAL_FOLDER);
        packages.push_back(std::move(package));
    }
    return packages;
}

} // namespace server::content
