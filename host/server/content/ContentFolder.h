#pragma once
// The content files the server hands out below "/contents/": a folder (the packaged assets) whose
// "download/" packages make the list of "service/contents".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server::content {

// One downloadable package as the content list names it.
struct Package {
    std::uint32_t id = 0;
    std::string saveDir;  // below the client's writable folder, where the package is unpacked
    std::string filePath; // below the content base address ("/contents/")
    std::uint32_t fileSize = 0;
    std::string md5;
    bool zip = false;
    // Below "download/tutorial/": what the tutorial needs before anything else.
    bool tutorial = false;
};

class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }

    // The file that `relative` (the decoded request path below "/contents/") names, or nothing when it
    // leaves the folder by "..", an absolute path or a link, or names no regular file.
    std::optional<std::filesystem::path> resolve(std::string_view relative) const;
    // Every package below "download/", ordered by path; ids count from 1 in that order. Those below
    // "download/tutorial/" make the tutorial's list, the others the list for after it.
    std::vector<Package> packages() const;

private:
    std::filesystem::path root_;
};

} // namespace server::content
