/*
 * Builds a widget tree from a JSON layout, given as a file or as text. The document is parsed and
 * its root and sheet list are checked before any sprite sheet is loaded, then WidgetBuilder makes
 * the widgets. An error found on the way is logged with the source name and gives null. The sheet
 * loader is shared by the whole process, so setting it affects every later layout.
 */
#include "engine/layout/widgets/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/layout/widgets/WidgetBuilder.h"
#include "engine/widgets/Widget.h"

namespace engine::ui {

namespace {

// A static inside the function is constructed on first use, so a loader can be set even during
// static initialisation.
LayoutReader::SheetLoader& sheetLoader() {
    static LayoutReader::SheetLoader loader;
    return loader;
}

void loadSheet(const std::string& path) {
    // A loader that has been set replaces the frame cache's own loading entirely.
    if (sheetLoader()) {
        sheetLoader()(path);
        return;
    }
    // A sheet that fails is logged by the cache; its widgets then fall back to file paths.
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(path);
}

// The sheet paths of "texturesPng", or false when the member is not a list of texts.
bool readSheets(const rapidjson::Value& document, std::vector<std::string>& sheets, std::string& error) {
    const rapidjson::Value* found = memberOf(document, "texturesPng");
    // The list is optional; a layout without it loads no sheets.
    if (!found) return true;
    if (!found->IsArray()) {
        error = "\"texturesPng\" is not a list";
        return false;
    }
    for (const auto& entry : found->GetArray()) {
        if (!entry.IsString()) {
            // Paths gathered before the bad entry stay in the list, but the caller returns on the
            // error without loading them.
            error = "\"texturesPng\" holds a value that is not a text";
            return false;
        }
        // A sheet is named by its picture: its frames come from the property list of the same name.
        std::string sheet = entry.GetString();
        // "menu.png" becomes "menu.plist"; a name with another ending is kept as it is.
        if (sheet.ends_with(".png")) sheet.replace(sheet.size() - 4, 4, ".plist");
        sheets.push_back(std::string(LayoutReader::TEXTURE_ROOT) + sheet);
    }
    return true;
}

} // namespace

void LayoutReader::setSheetLoader(SheetLoader loader) { sheetLoader() = std::move(loader); }

Widget* LayoutReader::createWidgetFromFile(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(path)) {
        log::missing("layout", path);
        return nullptr;
    }
    return createWidgetFromString(files.getStringFromFile(path), path);
}

Widget* LayoutReader::createWidgetFromString(std::string_view json, const std::string& source) {
    rapidjson::Document document;
    // The length is passed because a string_view need not end in a null character.
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        log::error("layout {}: malformed JSON at byte {}: {}", source, document.GetErrorOffset(),
                   rapidjson::GetParseError_En(document.GetParseError()));
        return nullptr;
    }
    std::string error;
    std::vector<std::string> sheets;
    const rapidjson::Value* root = nullptr;
    if (!document.IsObject()) {
        error = "the document is not an object";
    } else if (const rapidjson::Value* found = memberOf(document, "root"); !found || !found->IsObject()) {
        error = "no \"root\" widget";
    } else {
        // Points into the document, which therefore has to outlive the build below.
        root = found;
        // The result can be ignored because each false return also sets the error text, which is
        // tested next.
        readSheets(document, sheets, error);
    }
    if (!error.empty()) {
        log::error("layout {}: {}", source, error);
        return nullptr;
    }
    // Sheets go first so that their frames are available when the builder makes the widgets.
    for (const std::string& sheet : sheets) loadSheet(sheet);
    WidgetBuilder builder(source);
    return builder.build(*root);
}

} // namespace engine::ui
