/*
 * Reads a layout file as raw bytes, parses it as JSON and collects the texture sheets it names.
 * The reader is general and reports failure through its return value; the layout method adds the
 * path search, the logging and the checks on the document's shape.
 */
#include "lib/extension/ui/UILoader.h"

#include <rapidjson/document.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace lib::extension::ui {

namespace {

const char* const TEXTURES_KEY = "texturesPng";

struct FileCloser {
    // The unique pointer calls this on every return path, and not at all when the file failed to
    // open.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::unique_ptr<unsigned char[]> UILoader::GetFileData(const std::string& path, const char* mode, std::size_t* size) {
    *size = 0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), mode));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return nullptr;
    const long length = std::ftell(file.get());
    if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) return nullptr;
    // One byte more than the file's length, for the terminating zero written below; that zero is
    // not counted in the size.
    auto buffer = std::make_unique<unsigned char[]>(static_cast<std::size_t>(length) + 1);
    *size = std::fread(buffer.get(), 1, static_cast<std::size_t>(length), file.get());
    // Placed by the count actually read, which can be smaller than the measured length, for
    // example when text mode translates line ends.
    buffer[*size] = 0;
    return buffer;
}

std::vector<std::string> UILoader::GetUITexturePaths(const std::string& file) {
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename(file);
    std::size_t size = 0;
    const std::unique_ptr<unsigned char[]> data = path.empty() ? nullptr : GetFileData(path, "r", &size);
    // A file that starts with a zero byte is treated like an empty one.
    if (!data || size == 0 || data[0] == 0) {
        engine::log::missing("widget layout", file);
        return {};
    }
    rapidjson::Document document;
    document.Parse(reinterpret_cast<const char*>(data.get()), size);
    if (document.HasParseError() || !document.IsObject()) {
        engine::log::error("widget layout {} is malformed", file);
        return {};
    }
    std::vector<std::string> paths;
    // The member is tested before it is indexed, since rapidjson asserts on a missing key. A
    // layout without the array is valid and gives an empty list with no log line.
    if (!document.HasMember(TEXTURES_KEY) || !document[TEXTURES_KEY].IsArray()) return paths;
    for (const auto& entry : document[TEXTURES_KEY].GetArray()) {
        // Entries that are not strings are skipped, and the rest keep their order.
        if (entry.IsString()) paths.push_back(std::string(TEXTURE_DIRECTORY) + entry.GetString());
    }
    return paths;
}

} // namespace lib::extension::ui
