#pragma once
// What a widget layout needs before its screen opens: the texture sheets it lists under "texturesPng".
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace lib::extension::ui {

class UILoader {
public:
    // The sheets' folder; the layout names each sheet relative to it.
    static constexpr const char* TEXTURE_DIRECTORY = "ui/SYS_UI/";

    // The whole file at `path` (opened with `mode`) and its size, or null with size 0 when it cannot be
    // opened.
    static std::unique_ptr<unsigned char[]> GetFileData(const std::string& path, const char* mode, std::size_t* size);
    // The sheet paths of the layout `file` (found through the search paths), in the file's order. An
    // unreadable, empty or malformed layout gives an empty list and one log line.
    static std::vector<std::string> GetUITexturePaths(const std::string& file);
};

} // namespace lib::extension::ui
